/*
 * Turns a marker's name into glyph pictures from the shared atlas and draws them around one
 * anchor. The text is laid out in pixels at a fixed font size and its letter offsets are stored in
 * ems, so the marker's font size and rotation go into the style alone. Moving or recolouring
 * therefore needs no new layout, but a new text, size or rotation needs UpdateView.
 */
#include "map/markers/PointTextHandler.h"

#include "map/render/DistanceField.h"
#include "model/tree/MapMarkerData.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>

namespace Dravik::VelantoConnect {

namespace {

constexpr int TexelsPerEm = 72;
constexpr int PixelsPerEm = TexelsPerEm * DistanceField::Oversampling;
constexpr float MapUnitsPerEmAtSizeOne = 0.25f;
constexpr float HaloEms = 0.045f;

QFont LetterFont()
{
    QFont font("Inter");
    font.setPixelSize(PixelsPerEm);
    font.setWeight(QFont::DemiBold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

AtlasPicture PictureOf(const QRawFont& font, quint32 glyph)
{
    // Glyph numbers mean something only within one font, and the layout may fall back to another
    // for some letters, so the family is part of the name.
    const QString name = QString("glyph %1 of %2").arg(QString::number(glyph), font.familyName());
    return SpriteAtlas::Shared().Picture(
        name, TexelsPerEm, [&](int) { return SpriteAtlas::Mask::Of(font.pathForGlyph(glyph)); });
}

/// Stacks the lines, each centred on x = 0, and gives their size.
QSizeF BreakIntoLines(QTextLayout& layout)
{
    QSizeF size(0, 0);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Room for the whole text in columns keeps a line from wrapping; line separators alone end
        // it.
        line.setNumColumns(int(layout.text().size()));
        line.setPosition({-line.naturalTextWidth() / 2, size.height()});
        size = {std::max(size.width(), line.naturalTextWidth()), size.height() + line.height()};
    }
    layout.endLayout();
    return size;
}

} // namespace

void PointTextHandler::UpdateView(const MapMarkerData& marker, Vector2 position)
{
    // LayOut appends, so the old letters must go first.
    Destroy();
    if (!marker.IsTextElement)
        return;

    LayOut(marker.Name);
    m_position = position;
    m_style = {.Size = marker.TextFontSize * MapUnitsPerEmAtSizeOne,
               .SizeUnit = SpriteStyle::Unit::Map,
               .RimWidth = HaloEms,
               .Rotation = marker.TextRotationZ};
    UpdateColor(marker.Color);
}

void PointTextHandler::LayOut(const QString& text)
{
    // A text layout does not break lines at a plain newline.
    QTextLayout layout(QString(text).replace('\n', QChar::LineSeparator), LetterFont());
    const QSizeF size = BreakIntoLines(layout);
    m_sizeInEms = Vector2{float(size.width()), float(size.height())} / PixelsPerEm;

    for (const QGlyphRun& run : layout.glyphRuns()) {
        const auto glyphs = run.glyphIndexes();
        const auto places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            // Layout y runs down and offsets run up: in a text 200 pixels high, a baseline at 50
            // lies 50 above the centre.
            const Vector2 pixels{float(places[i].x()), float(size.height() / 2 - places[i].y())};
            m_letters.push_back({PictureOf(run.rawFont(), glyphs[i]), pixels / PixelsPerEm});
        }
    }
}

void PointTextHandler::UpdateColor(Color color)
{
    // A thin halo keeps the text readable on any base map.
    const bool isLight = qGray(color.ToQColor().rgb()) > 170;
    // Pure red has a grey value of 87 and gets a white halo; pure yellow has 215 and gets a black
    // one.
    m_style.Tint = color.WithAlpha(1);
    m_style.RimTint = isLight ? Color::Black().WithAlpha(0.55f) : Color::White().WithAlpha(0.85f);
}

std::vector<Vector2> PointTextHandler::GetBounds() const
{
    // A text 8 ems wide at 2 map units per em spans 16, so this is 4, half of the way from the
    // centre to the edge.
    const Vector2 east{m_sizeInEms.x * m_style.Size / 4, 0};
    const Vector2 north{0, m_sizeInEms.y * m_style.Size / 4};
    return {m_position + east, m_position - east, m_position + north, m_position - north};
}

void PointTextHandler::Draw(MapPainter& painter) const
{
    for (const Letter& letter : m_letters) {
        SpriteStyle style = m_style;
        style.Offset = letter.Offset;
        painter.DrawSprite(letter.Picture, m_position, style);
    }
}

} // namespace Dravik::VelantoConnect
