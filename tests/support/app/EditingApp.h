#pragma once

#include "model/Records.h"
#include "support/app/SignedInApp.h"

namespace Dravik::VelantoConnect::Testing {

/// The whole application with the presentation "Tour" open in the editor. Its rows are named "group:<name>"
/// and "scene:<name>". The tree, with each group's scenes in brackets:
///
///     Transport [Roads, Bridges, Tunnels]
///         Rail [Freight]
///             Yards [Depot]
///     Housing [Blocks]
class EditingApp : public SignedInApp
{
public:
    /// `prepare` may change the presentation before the server gets it.
    explicit EditingApp(const LocalServerFixture& server, const AppSetup& setup = {},
                        const std::function<void(PresentData&)>& prepare = {}, const TestUser& user = Ayse);

    void ChooseFromMenu(const QString& row, const QString& entry) const;
    void OpenScene(const QString& group, const QString& scene) const;
};

/// Opens a presentation of the home list for editing.
void OpenInEditor(const AppDriver& app, const QString& presentName);

GroupPtr MakeGroup(const QString& name, const QStringList& sceneNames, std::vector<GroupPtr> subgroups = {});

/// These look at the open presentation, and throw for an unknown name.
GroupPtr GroupNamed(const QString& name);
ScenePtr SceneNamed(const QString& name);
/// Such as "Transport[Roads Bridges Rail[Freight]] Housing[]".
QString Outline();

} // namespace Dravik::VelantoConnect::Testing
