/*
 * Holds one element's record and turns it into what a view reads; each way of changing it ends in
 * `changed`, on which the view reads the properties again. LoadDataSetViews renders a shape at
 * once but hands a picture's file to the progressive loader, whose own signal is passed on as
 * `changed`. GetForSave goes the other way and trims a copy.
 */
#include "media/cards/EditorElement.h"

#include "media/cards/TextAlign.h"
#include "platform/system/Log.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int ShapePixels = 768;

} // namespace

EditorElement::EditorElement()
{
    connect(&m_picture, &ProgressivePicture::changed, this, &EditorElement::changed);
    m_picture.OnPreviewMissing.Attach(this, [] { Log::Error("hasTexture is false for preview"); });
    m_picture.OnPictureMissing.Attach(this, [] { Log::Error("hasTexture is false"); });
}

void EditorElement::LoadDataSetViews(ElementData data)
{
    // Compared before the move below overwrites the old record. A picture that is only moved or
    // turned keeps its image.
    const bool isAnotherFile = data.DFile != m_data.DFile;
    m_data = std::move(data);
    if (IsShape())
        RenderShape();
    else if (!IsText() && isAnotherFile)
        m_picture.SetData(m_data.DFile);
    emit changed();
}

void EditorElement::Change(const std::function<void(ElementData&)>& edit)
{
    // The edit works on a copy, so that LoadDataSetViews can still compare the old file with the
    // new one.
    ElementData data = m_data;
    edit(data);
    LoadDataSetViews(std::move(data));
}

ElementData EditorElement::GetForSave() const
{
    const ElementData blank;
    ElementData saved = m_data;
    AnchorToFrame(saved.RectTransformData, Frame());
    if (!IsText()) {
        saved.Text = blank.Text;
        saved.TextAlign = blank.TextAlign;
    }
    // False for a text or a picture, whatever was loaded.
    saved.PreserveAspect = KeepsAspect();
    if (saved.ElementType == ElementType::Image)
        saved.Color = Color::White();
    else
        saved.DFile = blank.DFile;
    return saved;
}

void EditorElement::SetFrame(const QRectF& frame)
{
    AnchorToFrame(m_data.RectTransformData, frame);
    emit changed();
}

void EditorElement::SetPadding(QMarginsF padding)
{
    m_padding = padding;
    emit changed();
}

QString EditorElement::FontFamily() const
{
    return RuntimeAssets::GetFont(m_data.FontAssetIndex);
}

int EditorElement::HorizontalAlignment() const
{
    return TextAlignConverter::ToQtAlignment(m_data.TextAlign) & Qt::AlignHorizontal_Mask;
}

int EditorElement::VerticalAlignment() const
{
    return TextAlignConverter::ToQtAlignment(m_data.TextAlign) & Qt::AlignVertical_Mask;
}

QColor EditorElement::DisplayColor() const
{
    // A picture keeps its own colours.
    return m_data.ElementType == ElementType::Image ? Qt::white : m_data.Color.ToQColor();
}

void EditorElement::RenderShape()
{
    // A negative index means that the shape is drawn from IconData.
    const Sprite sprite = m_data.ShapeAssetIndex < 0 ? RuntimeAssets::IconLoader().GetSprite(m_data.IconData)
                                                     : RuntimeAssets::GetShape(m_data.ShapeAssetIndex);
    m_shapeImage = sprite.Render(ShapePixels);
}

} // namespace Dravik::VelantoConnect
