/*
 * Writes cards as JSON text with Element and Card, then checks them in two ways: drawn full screen
 * by the viewer, and loaded into a TextCard and taken out again for saving. Anchors count upwards
 * from the lower left, while the points given to Shows count downwards from the top, so a height
 * of 0.15 on the card is looked for at 0.85.
 */
#include "media/cards/TextCard.h"
#include "MediaFixture.h"

namespace Dravik::VelantoConnect {

using namespace Testing;
using TextCards = MediaFixture;

namespace {

/// An element with its anchors at the given fractions, from the lower left.
QString Element(const QString& members, const QRectF& anchors, const QString& placement = {})
{
    // QRectF takes a width and height, so {0.5, 0.1, 0.2, 0.3} gives anchors from (0.5, 0.1) to
    // (0.7, 0.4). The placement must bring its own leading comma, and the members may hold no %
    // before a digit, since a later arg would fill it in.
    return QString(
               R"({%1, "RectTransformData": {"AnchorMin": {"x": %2, "y": %3}, "AnchorMax": {"x": %4, "y": %5},
                       "Scale": {"x": 1, "y": 1, "z": 0} %6}})")
        .arg(members)
        .arg(anchors.left())
        .arg(anchors.top())
        .arg(anchors.right())
        .arg(anchors.bottom())
        .arg(placement);
}

QString Card(const QStringList& elements)
{
    return R"({"BackgroundColor": {"r": 1, "g": 1, "b": 1, "a": 1}, "List": [)" + elements.join(',') + "]}";
}

} // namespace

TEST_F(TextCards, AreDrawnTheRightWayUpAndStacked)
{
    const auto picture = [](QColor color, int order) {
        return QString(R"("ElementType": 2, "OrderIndex": %1, "DFile": %2)")
            .arg(order)
            .arg(Json::ToText(Picture(color)));
    };
    const QString card = Card({
        Element(picture(Qt::red, 5), {0, 0, 0.2, 0.2}),
        Element(picture(Qt::green, 1), {0.1, 0.1, 0.2, 0.2}),
        Element(picture(Qt::blue, 1), {0.2, 0.2, 0.2, 0.2}),
        Element(R"("ElementType": 7)", {0, 0, 1, 1}),
        // A flat bar, turned anticlockwise about its lower left until it stands.
        Element(picture(Qt::cyan, 0), {0.9, 0.1, 0.2, 0.1}, R"(, "Rotation": {"z": 0.70711, "w": 0.70711})"),
        Element(
            R"("ElementType": 1, "ShapeAssetIndex": 0, "PreserveAspect": true, "Color": {"r": 1, "b": 1, "a": 1})",
            {0.5, 0.1, 0.2, 0.3}),
        Element(R"("Text": "Yük <b>hattı</b> İstanbul'dan Bursa'ya dört durakla uzanır", "TextAlign": 514,
                   "FontAssetIndex": 6, "Color": {"a": 1})",
                {0.1, 0.6, 0.8, 0.3}),
    });
    ShowFullScreen(MakeBox(MediaType::Text, {LocalFile(FileFormat::txt, card.toUtf8())}));

    // Red and green both cover this point, and the higher OrderIndex, 5 against 1, wins.
    EXPECT_TRUE(Shows(Qt::red, 0.15, 0.85));
    EXPECT_TRUE(Shows(Qt::blue, 0.35, 0.65));
    // Green and blue overlap here with the same OrderIndex; the one listed first lies on top.
    EXPECT_TRUE(Shows(Qt::green, 0.25, 0.75));
    // On a card of 1920 by 1080 the bar measures 384 by 108. Upright it spans about 0.84 to 0.9
    // across and 0.1 to 0.46 up, so it covers this point, which the flat bar, starting at 0.9,
    // would miss.
    EXPECT_TRUE(Shows(Qt::cyan, 0.87, 0.6));
    // The shape's colour names no g, which therefore has to read as 0.
    EXPECT_TRUE(Shows(Qt::magenta, 0.6, 0.75));
    // The element of type 7 spans the whole card, so white here also shows that it draws nothing.
    EXPECT_TRUE(Shows(Qt::white, 0.02, 0.02));
    EXPECT_TRUE(LogContains("unknown type 7"));
    window.Screenshot("card");

    const QQuickItem* text = window.WaitFor("Yük <b>hattı</b> İstanbul'dan Bursa'ya dört durakla uzanır");
    // Filling between half and all of its box, the text is fitted to it: neither spilling over nor
    // left tiny.
    EXPECT_LE(text->property("contentHeight").toDouble(), text->height());
    EXPECT_GT(text->property("contentHeight").toDouble(), text->height() / 2);
}

TEST(TextCard, SavesInCreationOrderAnchoredToTheCornersWithNewIds)
{
    TextCard card;
    EXPECT_FALSE(card.Load(""));
    ASSERT_TRUE(card.Load(Card({
        Element(
            R"("Id": "old", "Text": "a", "OrderIndex": 9)", {0.5, 0.5, 0, 0},
            R"(, "Pivot": {"x": 0.5, "y": 1}, "SizeDelta": {"x": 960, "y": 270}, "AnchoredPosition": {"x": 192})"),
        Element(R"("Text": "b", "OrderIndex": 2)", {0, 0, 1, 1}),
    })));
    card.SendToBack(card.CreateNew({.Text = "c"}));

    const ElementList saved = card.GetForSave();
    QString order;
    for (const ElementData& element : saved.List)
        order += element.Text + QString::number(element.OrderIndex);
    // The list keeps the order of creation, while the indices are dealt anew from 0 at the back: c
    // was sent there, b had 2 and a had 9.
    EXPECT_EQ(order, "a2b1c0");
    // A UUID without braces has 36 characters, so "old" was not kept.
    EXPECT_EQ(saved.List[0].Id.size(), 36);

    const RectTransformData& placement = saved.List[0].RectTransformData;
    // 960 by 270 is 0.5 by 0.25 of the card, and 192 moves the pivot from 0.5 to 0.6 across. With
    // the pivot at the middle of the top edge, the element spans 0.6 ± 0.25 across and 0.25 to 0.5
    // up.
    EXPECT_LT(Distance(placement.AnchorMin, {0.35f, 0.25f}) + Distance(placement.AnchorMax, {0.85f, 0.5f}),
              1e-5);
    EXPECT_TRUE(placement.SizeDelta.IsZero() && placement.AnchoredPosition.IsZero());
}

} // namespace Dravik::VelantoConnect
