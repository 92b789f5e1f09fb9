/*
 * Shows a point marker either as a row for a QML card or as a pin painted on the map. SetContext
 * picks the form from the title, icon and marker flags, and SetTitle splits numbers from words. A
 * pin first grows in the moving layer; once OnUpdate finds its time is up, it changes to the still
 * layer for good. Each such change has to be followed by RedrawPin, as the layers repaint on
 * request.
 */
#include "map/elements/MapPointElement.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "core/text/StringExtensions.h"
#include "map/markers/MarkerPictures.h"
#include "map/render/MapDrawing.h"
#include "model/tree/MapMarkerData.h"
#include "platform/motion/Ease.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double PinGrowSeconds = 0.5;
/// In marker units.
constexpr float PinSize = 2.8f;
constexpr float PinDarkening = 0.3f;
constexpr int BadgeDigits = 15;

std::optional<double> ParseNumber(const QString& text, const QLocale& locale)
{
    bool isNumber = false;
    const double number = locale.toDouble(text, &isNumber);
    // Infinite and undefined values count as no number.
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

QString BadgeText(double number)
{
    // Fifteen significant digits hide binary rounding, so 0.1 stays 0.1. Without group separators
    // 12500 has no mark after the 12.
    QLocale locale = STR::CurrentCulture();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number, 'g', BadgeDigits);
}

} // namespace

MapPointElement::MapPointElement()
    : MapElement({.View = ElementView::PointCard, .OnCameraStop = true})
{}

void MapPointElement::SetContext(const MapElementData& data)
{
    // The marker must not be null here.
    const MapMarkerData& marker = *data.MapMarkerData;
    m_color = data.Color;
    m_look.Tint = data.Color.WithAlpha(1).ToQColor();
    // A text marker's name is on the ground already, and a named shape has no room for a picture.
    SetTitle(marker.IsTextElement ? QString() : data.Title);
    LoadPicture(marker.IsShapeElement && !data.Title.isEmpty() ? nullptr : marker.Icon);

    // This asks for the title as given, so a text marker with a name gets no pin although its card
    // title is empty.
    m_showsPin = data.Title.isEmpty() && !IsValid(marker.Icon) && !marker.IsShapeElement;
    RedrawPin();
}

void MapPointElement::SetTitle(const QString& title)
{
    const QStringList parts = title.split(' ');
    if (const auto number = StringExtensions::ParseDecimal(title)) {
        m_look.Number = BadgeText(*number);
        // The look is reused on a refill, so each branch sets both fields to leave nothing of the
        // former title.
        m_look.Title.clear();
    } else if (parts.size() == 2 && ParseNumber(parts[0], STR::CurrentCulture())) {
        // "20 km" becomes the number 20 with the title km, in its own case, while "Old Bridge"
        // falls through to OLD BRIDGE.
        m_look.Number = parts[0];
        m_look.Title = parts[1];
    } else {
        m_look.Number.clear();
        m_look.Title = StringExtensions::ToUpperLocal(title);
    }
}

std::optional<OverlayRow> MapPointElement::OnUpdate(const MapCamera& camera)
{
    // This comes before the test for a card, because a pin has no card and would otherwise never
    // settle.
    if (m_showsPin && !m_hasPinSettled && Age() >= PinGrowSeconds) {
        m_hasPinSettled = true;
        RedrawPin();
    }

    const bool hasCard = !m_look.Title.isEmpty() || !m_look.Number.isEmpty() || !m_look.Picture.isNull();
    return hasCard ? MapElement::OnUpdate(camera) : std::nullopt;
}

void MapPointElement::OnCameraCloseToMarkers()
{
    // SetContext leaves the icon name alone, so the star survives a refill.
    if (IsStar)
        m_look.IconName = "star";
}

void MapPointElement::SwitchOn()
{
    // The base goes first, since RedrawPin does nothing while the element is off.
    MapElement::SwitchOn();
    RedrawPin();
}

void MapPointElement::RedrawPin() const
{
    if (m_showsPin && IsOn())
        MapDrawing::Invalidate(m_hasPinSettled ? MapLayer::Points : MapLayer::Moving);
}

void MapPointElement::Draw(MapPainter& painter, bool isMovingLayer) const
{
    // The last test leaves a growing pin to the moving layer and a settled one to the still layer,
    // so it is not drawn in both.
    if (!m_showsPin || !IsOn() || isMovingLayer == m_hasPinSettled)
        return;
    if (isMovingLayer)
        painter.DrawAgainNextFrame();

    // From half a second on, the share is 1 and the pin has its full size of 2.8.
    const float size = PinSize * float(Eased(Ease::OutBounce, std::min(Age() / PinGrowSeconds, 1.0)));
    if (!Static::IsMobile)
        painter.DrawSprite(MarkerPictures::Dot(), Target,
                           {.Size = size / 3, .Tint = Color::Black().WithAlpha(0.3f), .Softness = 0.4f});
    MarkerPictures::DrawPin(painter, Target,
                            {.Size = size,
                             .Tint = m_color.WithAlpha(1),
                             .RimTint = MarkerPictures::Darkened(m_color, PinDarkening),
                             .RimWidth = 0.04f,
                             .Tilt = 90 - MapCamera::PresenterPitchDegrees});
}

} // namespace Dravik::VelantoConnect
