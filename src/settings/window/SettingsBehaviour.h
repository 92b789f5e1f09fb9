#pragma once

#include "settings/rows/SettingInputs.h"
#include "ui/inspector/InspectContainer.h"

namespace Dravik::VelantoConnect {

/// What the window needs to know of a page in order to list it.
class ISettingModel
{
public:
    virtual ~ISettingModel() = default;
    virtual QString GetTitle() const = 0;
    virtual QString GetButtonTitle() const = 0;
    virtual Sprite GetIcon() const = 0;
};

/// One page of the settings window. Its rows live from `OnStart` to `OnExit`.
class SettingsBehaviour : public QObject, public ISettingModel
{
public:
    /// Choosing a link runs `OnMenuClick`, and never shows the page.
    bool IsLinkButton = false;

    Sprite GetIcon() const override { return m_icon; }

    /// Builds the page's rows in the window's content area.
    void Enter(InspectContainer& content);
    virtual void OnExit();
    virtual void OnMenuClick() {}
    /// Once per frame while the window is on top. True keeps this frame's keys from the window.
    virtual bool TakeInput() { return false; }
    /// Builds the rows anew, if the page is shown.
    void Refresh();

protected:
    explicit SettingsBehaviour(Sprite icon)
        : m_icon(std::move(icon))
    {}

    virtual void OnAwake() {}
    virtual void OnStart() = 0;

    template <std::derived_from<InspectElement> T>
    T* Add()
    {
        return m_content->Add<T>();
    }
    IN_OnlyButton* AddButton(const QString& text, Action action);
    IN_OnlyText* AddText(const QString& text, Color color);
    IN_Toggle* AddToggle(const QString& text, bool isOn, std::function<void(bool)> onChanged);
    /// For a page that only the desktop edition has. True when the notice was added.
    bool AddNoticeIfMobile();
    static Sprite GetSprite(const QString& name);

private:
    Sprite m_icon;
    /// Null while the page is not shown.
    InspectContainer* m_content = nullptr;
};

} // namespace Dravik::VelantoConnect
