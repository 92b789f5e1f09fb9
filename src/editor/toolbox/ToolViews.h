#pragma once

#include "editor/toolbox/WrapperInterfaces.h"
#include "ui/canvas/Visual.h"
#include "ui/registry/Sprite.h"

namespace Dravik::VelantoConnect {

/// A tool's place in the toolbox.
class ToolView : public Visual
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its tool")
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString help MEMBER m_help NOTIFY changed)
    Q_PROPERTY(QString iconName MEMBER m_iconName NOTIFY changed)
    Q_PROPERTY(bool on READ IsOn NOTIFY changed)

public:
    explicit ToolView(const QString& view = "ToolboxButton")
        : Visual(view, "Editor")
    {}

    void Describe(const QString& name, const QString& usage, const Sprite& icon)
    {
        Change(m_name, name);
        Change(m_help, name + '\n' + usage);
        Change(m_iconName, icon.Name);
    }

    /// Only a selectable tool is ever on.
    bool IsOn() const { return m_isOn; }
    void SetOn(bool isOn) { Change(m_isOn, isOn); }

    Event<> OnClick;
    Q_INVOKABLE void click() { OnClick.Raise(); }

private:
    QString m_name;
    QString m_help;
    QString m_iconName;
    bool m_isOn = false;
};

/// A button with a swatch. The swatch shows the colour opaque, and keeps its alpha.
class ColorBucketToolView : public ToolView, public IColorable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its tool")
    Q_PROPERTY(QColor swatch READ Swatch NOTIFY swatchChanged)

public:
    ColorBucketToolView()
        : ToolView("ColorToolButton")
    {}

    void SetColor(Color color) override
    {
        m_color = color;
        emit swatchChanged();
    }
    Color GetColor() const override { return m_color; }
    QColor Swatch() const { return m_color.WithAlpha(1).ToQColor(); }

signals:
    void swatchChanged();

private:
    Color m_color;
};

/// Two buttons; `OnClick` is the one that zooms in.
class ZoomToolView : public ToolView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its tool")

public:
    ZoomToolView()
        : ToolView("ZoomToolButtons")
    {}

    Event<> OnZoomOut;
    Q_INVOKABLE void zoomOut() { OnZoomOut.Raise(); }
};

} // namespace Dravik::VelantoConnect
