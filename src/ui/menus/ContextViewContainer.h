#pragma once

#include "ui/canvas/Visual.h"
#include "ui/registry/Sprite.h"

#include <QColor>

namespace Dravik::VelantoConnect {

/// One line of an open menu.
struct ContextView
{
    Q_GADGET
    Q_PROPERTY(QString text MEMBER Text)
    Q_PROPERTY(Dravik::VelantoConnect::Sprite icon MEMBER Icon)
    Q_PROPERTY(QColor color MEMBER Color)
    Q_PROPERTY(bool enabled MEMBER Enabled)
    Q_PROPERTY(QString help MEMBER Help)

public:
    QString Text;
    Sprite Icon;
    QColor Color;
    bool Enabled = true;
    Action OnClick;
    bool StaysOpen = false;
    QString Help = {};
};

/// An open menu. It goes with a choice, Escape, a press beside it, a screen change or the loss of focus.
class ContextViewContainer : public Visual
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QVariantList lines READ Lines CONSTANT)
    Q_PROPERTY(QPointF position MEMBER m_position NOTIFY changed)

public:
    explicit ContextViewContainer(std::vector<ContextView> views);

    void Show(QPointF position);
    void Hide();
    bool IsOpen() const;
    Q_INVOKABLE void choose(int index);

    const std::vector<ContextView>& Views() const { return m_views; }
    QVariantList Lines() const;
    void PollInput() override;

    /// Raised after the menu has gone, and after the chosen command has run.
    Event<> OnHidden;

private:
    std::vector<ContextView> m_views;
    QPointF m_position;
};

} // namespace Dravik::VelantoConnect
