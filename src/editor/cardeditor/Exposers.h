#pragma once

#include "model/media/ElementList.h"

#include <QRectF>

namespace Dravik::VelantoConnect {

class EditorElement;
class InspectContainer;

/// One titled group of controls in the properties window of an element. Each control acts at once.
class RuntimeExposer
{
public:
    virtual ~RuntimeExposer() = default;
    virtual QString GetTitle() const = 0;
    virtual void OnDraw(EditorElement& element, InspectContainer& editorToDraw) const = 0;
};

/// Text, padding, font, alignment and colour.
class RichTextExposer : public RuntimeExposer
{
public:
    QString GetTitle() const override;
    void OnDraw(EditorElement& element, InspectContainer& editorToDraw) const override;
};

/// Ready sizes and positions.
class RectTransformExposer : public RuntimeExposer
{
public:
    QString GetTitle() const override;
    void OnDraw(EditorElement& element, InspectContainer& editorToDraw) const override;
};

/// A shape's colour, icon and aspect.
class ImageExposer : public RuntimeExposer
{
public:
    QString GetTitle() const override;
    void OnDraw(EditorElement& element, InspectContainer& editorToDraw) const override;
};

/// The groups that an element of that kind shows, in their order.
std::vector<const RuntimeExposer*> ExposersOf(ElementType type);

enum class RectSize { TopThird, MiddleThird, BottomThird, FullCard };
enum class RectPosition { Left, TopCenter, Right, BotCenter, Center };

/// The frames that the size and position buttons give, with y pointing down.
QRectF FrameFor(RectSize size, QSizeF card);
QRectF FrameFor(RectPosition position, QSizeF element, QSizeF card);

} // namespace Dravik::VelantoConnect
