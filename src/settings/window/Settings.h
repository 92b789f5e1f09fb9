#pragma once

#include "settings/window/SettingsBehaviour.h"
#include "ui/dialogs/RayBlocker.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// One entry of the window's menu.
class SettingsMenuItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::Sprite icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)

public:
    SettingsMenuItem* Set(const QString& text, const Sprite& icon, bool active);
    SettingsMenuItem* OnClick(Action action);
    bool IsActive() const { return m_active; }
    void SetToggle(bool on);

    Q_INVOKABLE void click() { m_onClick.Raise(); }

signals:
    void changed();

private:
    QString m_text;
    Sprite m_icon;
    bool m_active = false;
    Event<> m_onClick;
};

/// The settings window: a menu of pages, and the rows of the active one. However it goes (by its button,
/// with its screen or with the application), that page is left once and the preferences are flushed.
class Settings : public Visual
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsWindow)
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* menu READ Menu CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::InspectContainer* content READ BehaviourContent CONSTANT)
    /// Signing in and out are offered only there.
    Q_PROPERTY(bool onHomeScreen MEMBER m_isOnHomeScreen CONSTANT)

public:
    /// Replaces the open window, if there is one.
    static void ShowSettings();
    static void CloseSettings();
    /// Null while none is open.
    static Settings* GetSettings() { return s_open; }

    /// In menu order.
    const std::vector<SettingsBehaviour*>& Items() const { return m_items; }
    /// True when the shown page changed.
    bool SetBehaviour(SettingsBehaviour* page);
    InspectContainer* BehaviourContent() const { return m_content; }
    ObjectListModel* Menu() { return &m_menu; }

    Q_INVOKABLE static void close_EventHandler() { CloseSettings(); }
    void PollInput() override;

private:
    Settings();
    void AddPage(SettingsBehaviour* page);
    void Close();

    static inline Settings* s_open = nullptr;

    std::vector<SettingsBehaviour*> m_items;
    SettingsBehaviour* m_activeBehaviour = nullptr;
    ObjectList<SettingsMenuItem> m_menu;
    InspectContainer* m_content = new InspectContainer;
    QString m_title;
    bool m_isOnHomeScreen;
    std::optional<RayBlocker> m_blocker{std::in_place};
};

} // namespace Dravik::VelantoConnect
