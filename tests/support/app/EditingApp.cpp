/*
 * Puts a small tree of groups and scenes on the server, opens it in the editor through the clicks
 * a user would make, and reads back the state of the open presentation. The constructor starts
 * from a signed-in home screen, saves the tree, refreshes the list and enters the editor. The
 * lookups and the outline read Static::ActivePresent, so they need an open presentation.
 */
#include "support/app/EditingApp.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "server/session/ApplicationContainer.h"
#include "storage/presents/PresentSync.h"
#include "support/TestEnvironment.h"
#include "support/home/HomeSteps.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

// The first record of that name wins when several share it.
template <typename Record>
Record Named(const std::vector<Record>& records, const QString& name)
{
    const auto found =
        std::ranges::find_if(records, [&](const Record& record) { return record->Name == name; });
    if (found == records.end())
        throw std::runtime_error("The presentation has no " + name.toStdString());
    return *found;
}

// Scenes come before subgroups. A group with the scene Freight and the subgroup Yards, which holds
// Depot, gives "Freight Yards[Depot]"; the name of the outermost group is left out.
QString OutlineOf(const GroupData& group)
{
    QStringList parts;
    for (const ScenePtr& scene : group.Scenes)
        parts << scene->Name;
    for (const GroupPtr& subgroup : group.Groups)
        parts << subgroup->Name + '[' + OutlineOf(*subgroup) + ']';
    return parts.join(' ');
}

} // namespace

EditingApp::EditingApp(const LocalServerFixture& server, const AppSetup& setup,
                       const std::function<void(PresentData&)>& prepare, const TestUser& user)
    : SignedInApp(server, setup, user)
{
    const auto present = std::make_shared<PresentData>();
    present->Name = "Tour";
    // The base constructor has signed in by now, so the presentation can be given its owner.
    present->UserId = ApplicationContainer::UserId();
    present->RootGroup->Groups = {
        MakeGroup("Transport", {"Roads", "Bridges", "Tunnels"},
                  {MakeGroup("Rail", {"Freight"}, {MakeGroup("Yards", {"Depot"})})}),
        MakeGroup("Housing", {"Blocks"}),
    };
    // Runs before the linking and the save, so that groups it adds are linked and sent too.
    if (prepare)
        prepare(*present);
    present->RootGroup->LinkChildren();
    if (!RunTask(SaveToServerCoroutine(present)))
        throw std::runtime_error("The server refused the presentation.");

    // The home list was loaded before the save and needs a refresh to show the new row.
    Click(STR::Pick("Yenile", "Refresh"));
    WaitFor("presentation:" + present->Name);
    WaitForHome();
    OpenInEditor(*this, present->Name);
}

void EditingApp::ChooseFromMenu(const QString& row, const QString& entry) const
{
    Click(row, Qt::RightButton);
    Click(entry);
}

void EditingApp::OpenScene(const QString& group, const QString& scene) const
{
    // The group is clicked only while the scene has no row to click.
    if (!Find("scene:" + scene))
        Click("group:" + group);
    Click("scene:" + scene);
}

void OpenInEditor(const AppDriver& app, const QString& presentName)
{
    app.Click("presentation:" + presentName);
    app.WaitForScreen(STR::SceneEditor());
    WaitForOverlayToEnd();
}

GroupPtr MakeGroup(const QString& name, const QStringList& sceneNames, std::vector<GroupPtr> subgroups)
{
    const auto group = std::make_shared<GroupData>();
    group->Name = name;
    group->Groups = std::move(subgroups);
    for (const QString& sceneName : sceneNames)
        group->Scenes.push_back(ToSceneData({}, sceneName, ApplicationContainer::UserId()));
    return group;
}

GroupPtr GroupNamed(const QString& name)
{
    return Named(Static::ActivePresent->GetGroups(), name);
}

ScenePtr SceneNamed(const QString& name)
{
    return Named(Static::ActivePresent->GetScenes(), name);
}

QString Outline()
{
    return OutlineOf(*Static::ActivePresent->RootGroup);
}

} // namespace Dravik::VelantoConnect::Testing
