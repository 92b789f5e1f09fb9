/*
 * Offers the icon catalogue both by lookup and as a picker window. Each drawer holds one category:
 * GetSprite() reads its icons by position, and Draw() lays out the same icons as a clickable grid.
 * A click passes category and position to the drawer's callback, which raises OnIconSelected, so
 * the IconData a listener receives can be given back to GetSprite().
 */
#include "ui/registry/IconLoader.h"

#include "core/text/STR.h"
#include "platform/system/Log.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/inspector/layouts/InspectLayouts.h"
#include "ui/inspector/pictures/InspectImage.h"
#include "ui/inspector/windows/RuntimeInspectEditor.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double WindowWidth = 850;
constexpr QSizeF CellSize(80, 80);
constexpr double IconScale = 0.8;

} // namespace

IconNavigationDrawer::IconNavigationDrawer(IconCategory category, const QString& path, QString (*title)(),
                                           IconClickedDelegate onIconClicked)
    : m_category(category)
    , m_icons(path)
    , m_title(title)
    , m_onIconClicked(std::move(onIconClicked))
{}

void IconNavigationDrawer::Draw(InspectContainer& target)
{
    auto* grid = target.Add<InspectScrollView>()->Add<InspectGridLayout>();
    grid->SetCellSize(CellSize);
    for (int index = 0; index < std::ssize(Icons()); ++index) {
        // The position in the pack becomes the stored CategoryIndex, so a reordered pack would
        // change what saved icons show.
        const IconData icon{m_category, index, Icons()[index].Name};
        auto* image = grid->Add<InspectImage>()->Set(Icons()[index]);
        image->Scale(IconScale);
        // The icon is captured by value, as the loop variable is gone by the time of the click.
        // The drawer is captured as a bare pointer and has to outlive the image; m_drawers keeps
        // it alive.
        image->OnClick.Attach(image, [this, icon] { Invoke(m_onIconClicked, icon); });
    }
}

IconLoader::IconLoader()
{
    // Takes the title as a function, not as text, so GetTitle() asks for the wording each time it
    // is called.
    const auto add = [this](IconCategory category, const QString& path, QString (*title)()) {
        const auto report = [this](IconData icon) { OnIconSelected.Raise(icon); };
        m_drawers.push_back(std::make_shared<IconNavigationDrawer>(category, path, title, report));
    };
    // The order of these calls is the order in which CreateInspectNavigationData() lists the
    // pages.
    add(IconCategory::Shapes, "Icons/Shapes/", STR::Shapes);
    add(IconCategory::Vehicles, "Icons/Vehicles/", STR::Transport);
    add(IconCategory::Humans, "Icons/Humans/", STR::Humans);
    add(IconCategory::Markers, "Icons/Pin/", STR::Pin_);
    add(IconCategory::Environment, "Icons/Env/", STR::Environment);
    add(IconCategory::Buildings, "Icons/Buildings/", STR::Buildings);
}

Sprite IconLoader::GetSprite(const IconData& data)
{
    // An unknown category ends here without a log line; just a bad index within a known category
    // is logged below.
    const auto drawer = std::ranges::find(m_drawers, data.Category, &IconNavigationDrawer::GetCategory);
    if (drawer == m_drawers.end())
        return RuntimeAssets::Transparent1X1;

    const auto& icons = (*drawer)->Icons();
    // With 5 icons, 0 to 4 are valid; -1 and 5 fall through to the log line and the transparent
    // sprite.
    if (data.CategoryIndex >= 0 && data.CategoryIndex < std::ssize(icons))
        return icons[data.CategoryIndex];
    Log::Error("<b><color=red>Something wen't wrong while loading icon.</color></b> " + data.ToString());
    return RuntimeAssets::Transparent1X1;
}

bool IconLoader::IsOn() const
{
    // m_window becomes null when the window is destroyed, but a window may also still exist after
    // it has left the canvas, so both are checked.
    return m_window && GeneralCanvas::Contains(m_window);
}

void IconLoader::Show()
{
    m_window = RuntimeInspectEditor::DrawWindow(STR::Icon());
    m_window->SetWidth(WindowWidth);
    m_window->Add<InspectNavigation>()->ApplyData(CreateInspectNavigationData());
}

void IconLoader::Hide()
{
    if (m_window)
        m_window->Exit();
}

InspectNavigationData IconLoader::CreateInspectNavigationData() const
{
    return {{m_drawers.begin(), m_drawers.end()}};
}

} // namespace Dravik::VelantoConnect
