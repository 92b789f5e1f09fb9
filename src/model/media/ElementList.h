#pragma once

#include "model/media/DFile.h"
#include "model/tree/IconData.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <vector>

namespace Dravik::VelantoConnect {

enum class ElementType { Text, Shape, Image };

struct Quaternion
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    JSON_FIELDS(x, y, z, w)
};

/// Where an element lies in its card, measured from the card's lower left with y pointing up.
struct RectTransformData
{
    Vector3 LocalPosition;
    /// The pivot's offset from its place among the anchors.
    Vector2 AnchoredPosition;
    /// The size beyond the span of the anchors.
    Vector2 SizeDelta;
    /// Fractions of the card.
    Vector2 AnchorMin;
    Vector2 AnchorMax;
    /// Fractions of the element.
    Vector2 Pivot;
    Vector3 Scale;
    Quaternion Rotation;

    JSON_FIELDS(LocalPosition, AnchoredPosition, SizeDelta, AnchorMin, AnchorMax, Pivot, Scale, Rotation)
};

/// One text, shape or picture of a text card.
struct ElementData
{
    QString Id;
    QString Text;
    VelantoConnect::Color Color = VelantoConnect::Color::Clear();
    VelantoConnect::ElementType ElementType = VelantoConnect::ElementType::Text;
    /// The sum of a vertical and a horizontal alignment code.
    int TextAlign = 0;
    int FontAssetIndex = 0;
    /// -1 shows `IconData` instead.
    int ShapeAssetIndex = -1;
    VelantoConnect::IconData IconData;
    /// The place in the stack; 0 is the back.
    int OrderIndex = 0;
    bool PreserveAspect = false;
    VelantoConnect::RectTransformData RectTransformData;
    DFilePtr DFile = std::make_shared<VelantoConnect::DFile>();

    JSON_FIELDS(Id, Text, Color, ElementType, TextAlign, FontAssetIndex, ShapeAssetIndex, IconData,
                OrderIndex, PreserveAspect, RectTransformData, DFile)
};

/// A text card: the content of a text box's media file.
struct ElementList
{
    Color BackgroundColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<ElementData> List;

    JSON_FIELDS(BackgroundColor, List)

    /// The media files of the image elements, valid or not.
    std::vector<DFilePtr> GetDFiles() const
    {
        std::vector<DFilePtr> files;
        for (const ElementData& element : List) {
            if (element.ElementType == ElementType::Image)
                files.push_back(element.DFile);
        }
        return files;
    }
};

} // namespace Dravik::VelantoConnect
