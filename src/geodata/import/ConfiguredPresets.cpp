/*
 * Builds the two fixed tables of import presets, each preset with its explanation in Turkish and
 * English. Append makes one preset for each structure it is given and joins three phrases for it:
 * what the filter takes, where the result goes and what it becomes. AddPresets holds the presets
 * without a geo filter, MultiplyPresets those with one. The combinations listed are ones that the
 * RefusalOf functions can accept, so a change to either side has to keep the two in step.
 */
#include "geodata/import/ConfiguredPresets.h"

namespace Dravik::VelantoConnect {

namespace {

/// An explanation is made of one sentence on what is taken, and one on what becomes of it and where.
struct Phrase
{
    QString Turkish;
    QString English;
};

Phrase WhatIsTaken(GeoFilter filter, TargetNode target)
{
    if (filter == GeoFilter::None)
        return {"Dosyalardaki tüm çizimler alınır.", "Every geometry in the files is taken."};
    if (filter == GeoFilter::SelectedPolygons)
        return {"Yalnızca seçili poligonların içinde kalan çizimler alınır.",
                "Only the geometries inside the selected polygons are taken."};
    // What is left is the filter by the scenes' own polygons. One scene and many scenes need
    // different wording.
    if (target == TargetNode::SelectedScene)
        return {"Yalnızca sahnedeki poligonların içinde kalan çizimler alınır.",
                "Only the geometries inside the scene's polygons are taken."};
    return {"Her sahne yalnızca kendi poligonlarının içinde kalan çizimleri alır.",
            "Each scene takes only the geometries inside its own polygons."};
}

// Opens the second sentence, so it starts with a capital and has no full stop; WhatItBecomes ends
// it.
Phrase Where(TargetNode target)
{
    switch (target) {
    case TargetNode::SelectedScene:
        return {"Aktif sahnede", "In the active scene"};
    case TargetNode::SelectedGroup:
        return {"Seçili grupta", "In the selected group"};
    case TargetNode::ActivePresent:
        return {"Sunumun en üst düzeyinde", "At the top level of the presentation"};
    case TargetNode::ForEachSceneInSelectedGroup:
        return {"Seçili grubun ve alt gruplarının her sahnesinde",
                "In every scene of the selected group and its subgroups"};
    // Stands for ForEachSceneInPresent, and would also answer for a target added later.
    default:
        return {"Sunumun her sahnesinde", "In every scene of the presentation"};
    }
}

Phrase WhatItBecomes(Structure structure)
{
    switch (structure) {
    case Structure::GeometriesToMarkers:
        return {"her çizim ayrı bir nokta, yol veya poligon olur.",
                "each geometry becomes a point, path or polygon of its own."};
    case Structure::FilesToMarkerGroups:
        return {"her dosya, çizim başına bir pin içeren bir gösterge kümesi olur.",
                "each file becomes one marker group, with a pin for each geometry."};
    case Structure::GeometriesToMarkerGroup:
        return {"tüm dosyalar, çizim başına bir pin içeren tek bir gösterge kümesi olur.",
                "all files together become one marker group, with a pin for each geometry."};
    case Structure::GeometriesToScenes:
        return {"her öğe, kendi adını taşıyan yeni bir sahne olur.",
                "each feature becomes a new scene that bears its name."};
    case Structure::GeometriesToGroups:
        return {"her çizim, tek sahneli yeni bir grup olur.",
                "each geometry becomes a new group with one scene."};
    case Structure::FilesToScenes:
        return {"her dosya, çizimlerini pin olarak gösteren yeni bir sahne olur.",
                "each file becomes a new scene that shows its geometries as pins."};
    // Stands for FilesToGroups. A new structure needs a case of its own, or it gets this text.
    default:
        return {"her dosya, tek sahnesinde çizimlerini pin olarak gösteren yeni bir grup olur.",
                "each file becomes a new group whose one scene shows its geometries as pins."};
    }
}

void Append(std::vector<ImportPreset>& presets, GeoFilter filter, TargetNode target,
            std::initializer_list<Structure> structures)
{
    // These two phrases depend on filter and target alone, so they serve every structure of the
    // call.
    const Phrase taken = WhatIsTaken(filter, target);
    const Phrase where = Where(target);
    for (const Structure structure : structures) {
        const Phrase result = WhatItBecomes(structure);
        // English needs a comma between the last two phrases, Turkish none. Example: "Every
        // geometry in the files is taken. In the active scene, each geometry becomes a point, path
        // or polygon of its own."
        presets.push_back({target, structure, filter,
                           taken.Turkish + ' ' + where.Turkish + ' ' + result.Turkish,
                           taken.English + ' ' + where.English + ", " + result.English});
    }
}

const std::initializer_list<Structure> MarkerStructures{
    Structure::GeometriesToMarkers, Structure::FilesToMarkerGroups, Structure::GeometriesToMarkerGroup};
const std::initializer_list<Structure> SceneStructures{Structure::GeometriesToScenes,
                                                       Structure::FilesToScenes};
const std::initializer_list<Structure> GroupStructures{Structure::GeometriesToGroups,
                                                       Structure::FilesToGroups};

} // namespace

const std::vector<ImportPreset>& AddPresets()
{
    // Built on the first call and kept, so the reference stays valid for later callers.
    static const auto presets = [] {
        std::vector<ImportPreset> list;
        Append(list, GeoFilter::None, TargetNode::SelectedScene, MarkerStructures);
        // Scenes come before groups here. The whole table has 3 + 2 + 2 + 2 = 9 presets.
        Append(list, GeoFilter::None, TargetNode::SelectedGroup, SceneStructures);
        Append(list, GeoFilter::None, TargetNode::SelectedGroup, GroupStructures);
        Append(list, GeoFilter::None, TargetNode::ActivePresent, GroupStructures);
        return list;
    }();
    return presets;
}

const std::vector<ImportPreset>& MultiplyPresets()
{
    static const auto presets = [] {
        std::vector<ImportPreset> list;
        // Three targets with three structures give 9 presets; the selected polygons add 3 more.
        for (const TargetNode target : {TargetNode::SelectedScene, TargetNode::ForEachSceneInSelectedGroup,
                                        TargetNode::ForEachSceneInPresent})
            Append(list, GeoFilter::ActivePolygons, target, MarkerStructures);
        // Only the active scene is paired with the selected polygons: RefusalOf turns that filter
        // down for the two targets that go through many scenes.
        Append(list, GeoFilter::SelectedPolygons, TargetNode::SelectedScene, MarkerStructures);
        return list;
    }();
    return presets;
}

} // namespace Dravik::VelantoConnect
