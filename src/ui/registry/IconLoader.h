#pragma once

#include "model/tree/IconData.h"
#include "ui/canvas/RunLong.h"
#include "ui/inspector/sections/InspectNavigation.h"
#include "ui/registry/AssetManifest.h"

namespace Dravik::VelantoConnect {

class InspectWindow;

using IconClickedDelegate = std::function<void(IconData)>;
using IconDataEvent = Event<IconData>;

/// One category of the catalogue, and its page in the picker window.
class IconNavigationDrawer : public INavigationMenuDrawer
{
public:
    IconNavigationDrawer(IconCategory category, const QString& path, QString (*title)(),
                         IconClickedDelegate onIconClicked);

    IconCategory GetCategory() const { return m_category; }
    const std::vector<Sprite>& Icons() { return m_icons.GetAssets(); }
    QString GetTitle() const override { return m_title(); }
    void Draw(InspectContainer& target) override;

private:
    IconCategory m_category;
    SpriteAssetPack m_icons;
    QString (*m_title)();
    IconClickedDelegate m_onIconClicked;
};

/// The built-in catalogue of icons in six categories, and the window in which the user picks one.
class IconLoader : public QObject, public RunLong<IconLoader>
{
public:
    /// Transparent for an unknown category, and, with a log line, for an index outside its category.
    Sprite GetSprite(const IconData& data);

    bool IsOn() const;
    /// The window stays open after a choice.
    void Show();
    void Hide();
    InspectNavigationData CreateInspectNavigationData() const;

    IconDataEvent OnIconSelected;

private:
    friend RunLong;
    IconLoader();

    std::vector<std::shared_ptr<IconNavigationDrawer>> m_drawers;
    QPointer<InspectWindow> m_window;
};

} // namespace Dravik::VelantoConnect
