/*
 * Loads a picture, lays it on the ground in the current view and lets two corner handles reshape
 * it. Start launches the loading task, which sets the image only after a successful decode; until
 * then Update, the drawings and the help text do nothing, as they all test for a null image.
 * Afterwards Update reads the wheel and then the drags. Centre and half sides are ground vectors,
 * and Stretch transforms all three alike to keep the picture's shape.
 */
#include "map/editing/ReferansDuzlemi.h"

#include "core/text/STR.h"
#include "map/markers/MarkerPictures.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/system/Files.h"
#include "ui/Araclar.h"
#include "ui/help/FareMetni.h"

#include <QBuffer>
#include <QImageReader>

#include <complex>

namespace Dravik::VelantoConnect {

namespace {

constexpr float OpacityStep = 0.05f;
constexpr float LeastOpacity = 0.01f;
constexpr double DownloadTimeoutSeconds = 60;
constexpr int LargestSidePixels = 4096;
/// In marker units. A handle shrinks while it is dragged, so that it does not hide its target.
constexpr float PivotSize = 1.5f;
constexpr float DraggedPivotSize = 0.3f;
// Twice the size of the resting dot, so a press just beside it still takes hold.
constexpr float PivotGripSize = 3;

Task<QByteArray> Fetch(QString address)
{
    const QUrl url(address);
    // Anything but a web address is read from disk: a file URL is turned into a path first, other
    // text is taken as a path. A failed read or request gives empty bytes, which Decode turns into
    // a null image.
    if (url.scheme() != "http" && url.scheme() != "https")
        co_return ReadWholeFile(url.isLocalFile() ? url.toLocalFile() : address).value_or(QByteArray());

    const HttpReply reply = co_await Http::Send(HttpRequest::Get(address, DownloadTimeoutSeconds));
    co_return reply.IsSuccess() ? reply.Body : QByteArray();
}

QImage Decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Larger pictures are scaled while being read: 8192 by 2048 becomes 4096 by 1024. A size the
    // reader cannot tell is -1 by -1 and passes without scaling.
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > LargestSidePixels)
        reader.setScaledSize(size.scaled(LargestSidePixels, LargestSidePixels, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

void ReferansResmi::ReadWheel()
{
    // Only the wheel's direction counts, not its amount: 0.25 goes to 0.30 or 0.20. The lower
    // limit keeps the picture from fading out completely.
    if (Input::GetKey(KeyCode::LeftAlt) && Input::MouseScroll() != 0)
        Opacity =
            std::clamp(Opacity + std::copysign(OpacityStep, float(Input::MouseScroll())), LeastOpacity, 1.0f);
}

void ReferansResmi::Stretch(Vector2d fixedPoint, Vector2d from, Vector2d to)
{
    // Scaling and turning at once is one multiplication of complex numbers.
    const auto toComplex = [](Vector2d vector) { return std::complex(vector.x, vector.y); };
    // About (0, 0), going from (1, 0) to (0, 2) gives the factor 2i, a quarter turn and a
    // doubling, so a half width of (1, 0) becomes (0, 2). `from` must differ from `fixedPoint`, or
    // this divides by zero.
    const std::complex factor = toComplex(to - fixedPoint) / toComplex(from - fixedPoint);
    const auto stretched = [&](Vector2d vector) {
        const std::complex product = toComplex(vector) * factor;
        return Vector2d{product.real(), product.imag()};
    };

    Center = fixedPoint + stretched(Center - fixedPoint);
    HalfWidth = stretched(HalfWidth);
    HalfHeight = stretched(HalfHeight);
}

ReferansDuzlemi::ReferansDuzlemi(QObject* parent)
    : Behaviour(parent)
    , m_pictureDrawing(MapLayer::ReferencePictures,
                       [this](MapPainter& painter) {
                           if (!referans_resmi.Image.isNull())
                               painter.DrawPicture(referans_resmi);
                       })
    , m_pivotDrawing(MapLayer::Moving, [this](MapPainter& painter) { Draw(painter); })
{
    // The handles answer only to held keys, which nothing on them would show otherwise.
    FareMetni::OnWorldHelpWanted.Attach(this, [this](QPointF, QString& help) {
        if (referans_resmi.Image.isNull())
            return;
        if (DragHandle::IsUnderPointer(bot_left_pivot.Position, PivotGripSize)
            || DragHandle::IsUnderPointer(top_right_pivot.Position, PivotGripSize))
            help = STR::Pick(
                "Ctrl ile sürükleyin: resmi büyütür ve döndürür. Shift ile sürükleyin: yalnız bu köşeyi "
                "taşır. Alt ile tekerlek: saydamlığı değiştirir.",
                "Drag with Ctrl to scale and turn the picture, with Shift to move only this corner. "
                "Alt with the wheel fades it.");
    });
}

void ReferansDuzlemi::Start()
{
    Tasks().Run(Yukleyici());
}

Task<> ReferansDuzlemi::Yukleyici()
{
    const QImage image = Decode(co_await Fetch(m_imageUrl));
    if (image.isNull()) {
        Araclar::uyariPenceresi(STR::Format(STR::AnErrorOccuredWhileLoadingImage(), m_imageUrl));
        co_return;
    }
    // Loading takes time, so the camera and the zone are looked up only now and may be absent.
    if (!Harita::ActiveCamera || !MapMarkerZone::Instance())
        co_return;

    referans_resmi.Image = image;
    FitIntoView(*Harita::ActiveCamera, *MapMarkerZone::Instance());
    m_pictureDrawing.Invalidate();
    m_pivotDrawing.Invalidate();
}

/// The anchors are the edges of the zone. The picture stands upright on the screen, whatever the heading.
void ReferansDuzlemi::FitIntoView(const MapCamera& camera, const MapMarkerZone& zone)
{
    const QRectF anchors = zone.gorunur_bolge.translated(-camera.Viewport.topLeft());
    const QSizeF picture = referans_resmi.Image.size();
    // The longer side decides: a picture of 2000 by 1000 in a zone 1000 wide gets the scale 0.5
    // and covers 1000 by 500 pixels.
    const double scale = picture.width() > picture.height() ? anchors.width() / picture.width()
                                                            : anchors.height() / picture.height();
    const QSizeF half = picture * scale / 2;

    ReferansResmi& plane = referans_resmi;
    plane.Center = camera.GroundAt(anchors.center());
    // The difference of two ground points carries the camera's heading and scale, so no angle has
    // to be worked out.
    plane.HalfWidth = camera.GroundAt(anchors.center() + QPointF(half.width(), 0)) - plane.Center;
    // Screen y grows downwards, so subtracting gives the vector to the picture's upper edge.
    plane.HalfHeight = camera.GroundAt(anchors.center() - QPointF(0, half.height())) - plane.Center;
    bot_left_pivot.Position = plane.Center - plane.HalfWidth - plane.HalfHeight;
    top_right_pivot.Position = plane.Center + plane.HalfWidth + plane.HalfHeight;
}

void ReferansDuzlemi::Update()
{
    if (referans_resmi.Image.isNull())
        return;

    const float opacity = referans_resmi.Opacity;
    referans_resmi.ReadWheel();
    if (referans_resmi.Opacity != opacity)
        m_pictureDrawing.Invalidate();

    // When both handles lie under the pointer, this order gives the press to the lower left one.
    FollowDrag(bot_left_pivot, top_right_pivot);
    FollowDrag(top_right_pivot, bot_left_pivot);
}

void ReferansDuzlemi::FollowDrag(TransformPivot& pivot, const TransformPivot& other)
{
    const bool isScaling = Input::GetKey(KeyCode::LeftControl);
    // The keys matter only at the press: the mode is stored with the handle, so letting go of the
    // key midway does not change it. Control wins if both are held. The test of the other handle
    // keeps one press from grabbing both.
    if (Input::GetMouseButtonDown(MouseButton::Left) && (isScaling || Input::GetKey(KeyCode::LeftShift))
        && !other.Drag.IsHeld() && DragHandle::IsUnderPointer(pivot.Position, PivotGripSize)) {
        pivot.Drag.Grab(pivot.Position);
        pivot.IsScaling = isScaling;
    }
    if (!pivot.Drag.IsHeld())
        return;

    // Two handles at one place would shrink the picture to nothing, for good.
    const Vector2d target = pivot.Drag.Position();
    if (Distance(target, other.Position) > Harita::ActiveCamera->UnitsPerPixel()) {
        // Needs the handle's old position as its starting point, so it has to come before the
        // assignment below.
        if (pivot.IsScaling)
            referans_resmi.Stretch(other.Position, pivot.Position, target);
        pivot.Position = target;
    }
    if (!Input::GetMouseButton(MouseButton::Left))
        pivot.Drag.Release();
    m_pictureDrawing.Invalidate();
    m_pivotDrawing.Invalidate();
}

void ReferansDuzlemi::Draw(MapPainter& painter) const
{
    if (referans_resmi.Image.isNull())
        return;
    // Both dots shrink while either one is dragged.
    const bool isDragged = bot_left_pivot.Drag.IsHeld() || top_right_pivot.Drag.IsHeld();
    for (const TransformPivot* pivot : {&bot_left_pivot, &top_right_pivot})
        MarkerPictures::DrawDot(painter, Vector2(pivot->Position), isDragged ? DraggedPivotSize : PivotSize,
                                MarkerPictures::SelectionColor);
}

} // namespace Dravik::VelantoConnect
