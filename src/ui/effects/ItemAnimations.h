#pragma once

#include "ui/effects/AnimationBehaviour.h"

namespace Dravik::VelantoConnect {

/// Moves an item along x and then along y, each in the full time. Unless it plays by itself, it plays on
/// the first change of the scene.
class MoveUIXYAnimation : public AnimationBehaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool moveX MEMBER m_moveX NOTIFY changed)
    Q_PROPERTY(bool moveY MEMBER m_moveY NOTIFY changed)
    Q_PROPERTY(QPointF begin MEMBER m_begin NOTIFY changed)
    Q_PROPERTY(QPointF end MEMBER m_end NOTIFY changed)

public:
    explicit MoveUIXYAnimation(QObject* parent = nullptr);

private:
    Tween RunAnimation(QQuickItem* target, double time) override;
    void ResetAnimation(QQuickItem* target) override { target->setPosition(m_begin); }

    bool m_moveX = true;
    bool m_moveY = false;
    QPointF m_begin;
    QPointF m_end;
};

/// Fades an item in.
class TextOptionAnimation : public AnimationBehaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using AnimationBehaviour::AnimationBehaviour;

private:
    Tween RunAnimation(QQuickItem* target, double time) override;
    void ResetAnimation(QQuickItem* target) override { target->setOpacity(0); }
};

/// Types a text into a label.
class TextOptionTextAnimation : public AnimationBehaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString finalText MEMBER m_finalText NOTIFY changed)

public:
    using AnimationBehaviour::AnimationBehaviour;

private:
    Tween RunAnimation(QQuickItem* target, double time) override;
    void ResetAnimation(QQuickItem* target) override { target->setProperty("text", QString()); }

    QString m_finalText;
};

struct RichTextExtensions
{
    /// Types over the `text` of a label, letter by letter. What is not typed yet shows the old text or, when
    /// there are scramble characters, random ones of those.
    static Tween TweenText(QObject* target, const QString& endValue, double duration,
                           const QString& scrambleChars = {});
};

} // namespace Dravik::VelantoConnect
