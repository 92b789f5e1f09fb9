/*
 * Builds a tree of groups and scenes from a survey export and puts it in place of a presentation's
 * groups. Each form first becomes a scene, with an id from the server, a marker and photos, and is
 * then filed under its damage status, district and neighbourhood. The tree grows apart from the
 * presentation, which is touched only after the last form, so a run that yields no scene changes
 * nothing in it.
 */
#include "geodata/survey/SurveyImport.h"

#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "geodata/import/SceneGeometries.h"
#include "geodata/readers/Coordinates.h"
#include "geodata/survey/SurveyForms.h"
#include "geodata/survey/SurveyPhotos.h"
#include "platform/system/Log.h"
#include "server/session/ApplicationContainer.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "storage/editing/Unlinking.h"
#include "storage/uploads/FileWizard.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"
#include "ui/progress/DProgress.h"

#include <map>

namespace Dravik::VelantoConnect::DImporter {

namespace {

using FieldSurvey::OrElse;
using FieldSurvey::Tutanak;

/// The three levels of groups, each group made when its first form comes.
class SurveyTree
{
public:
    GroupData& NeighbourhoodOf(const Tutanak& form)
    {
        // The raw value is the key and the fallback only a display name, so all forms without a
        // status share one group. Districts go by id, which keeps two of the same name apart.
        GroupData& status = Child(m_root, form.onHasarDurumu, OrElse(form.onHasarDurumu, "Hsr. Blg. Yok."));
        GroupData& district = Child(status, QString::number(form.ilce.id), form.ilce.dsc);
        return Child(district, form.mahalle, OrElse(form.mahalle, "Mah. Bilg. Yok."));
    }

    const std::vector<GroupPtr>& TopGroups() const { return m_root.Groups; }

private:
    // The parent is part of the key, so a neighbourhood "Merkez" under districts 1 and 2 gives two
    // groups.
    GroupData& Child(GroupData& parent, const QString& key, const QString& name)
    {
        // `operator[]` inserts a null pointer for a new key, which is how the first form of a
        // group is recognised.
        GroupPtr& child = m_children[{&parent, key}];
        if (!child) {
            child = parent.Groups.emplace_back(std::make_shared<GroupData>());
            child->Name = name;
        }
        return *child;
    }

    // Its address is part of the keys of the top groups, so the tree must not be moved once it has
    // forms.
    GroupData m_root;
    std::map<std::pair<const GroupData*, QString>, GroupPtr> m_children;
};

void AddBuilding(const ScenePtr& scene, const Tutanak& form)
{
    if (form.koordinat.isEmpty())
        return;
    const QStringList parts = form.koordinat.split(',', Qt::SkipEmptyParts);
    Log::Info("Parsing: " + parts.join(','));
    // The form has latitude first, the parser takes longitude first: "41.5,29.1" is passed on as
    // 29.1, 41.5. Decimal commas, as in "41,5,29,1", give four parts and are refused. The scene
    // then simply has no marker.
    const auto point = parts.size() == 2 ? ParseMapCoordinates(parts[1], parts[0]) : std::nullopt;
    if (!point)
        return Log::Info("Not Parsed: " + parts.join(','));

    const auto marker = std::make_shared<MapMarkerData>();
    marker->Name = form.kullanimAmaciGenel.dsc;
    marker->Coordinates = {*point};
    AppendMarkers(scene, {marker});
    Log::Info(QString("Parsed: (%1, %2)").arg(point->x).arg(point->y));
}

Task<> AddPhotos(ScenePtr scene, QString photoLink)
{
    for (const QString& address : FotoLinkleriniGetir(photoLink)) {
        const QByteArray photo = co_await DownloadSurveyPhoto(address);
        if (photo.isEmpty())
            continue;
        // Each photo gets a media box of its own. One that cannot be downloaded or imported is
        // left out, and the rest still follow.
        if (const DFilePtr file = co_await FileWizard::ImportFileFromBytesCoroutine(FileFormat::jpg, photo))
            scene->Medias.emplace_back(std::make_shared<MediaBoxData>())->MediaDatas = {file};
    }
}

/// Null when the server gives no id for it.
Task<ScenePtr> BuildScene(Tutanak form)
{
    const auto scene = std::make_shared<SceneData>();
    scene->Name = OrElse(form.kullanimAmaciGenel.dsc, "Kulnm. Bilg. Yok");
    scene->Id = co_await ReserveSceneId(scene->Name);
    // Leaves before the photos, so none are fetched for a scene that will not exist.
    if (scene->Id == 0)
        co_return nullptr;

    DProgress::SetInfo(form.ilce.dsc + '\n' + form.mahalle + " > " + form.sokak);
    scene->Description = form.aciklama;
    scene->Notes = "Memur: " + form.memurAdi;
    scene->UserId = ApplicationContainer::UserId();
    AddBuilding(scene, form);
    if (form.fotoCount > 0)
        co_await AddPhotos(scene, form.fotograflarLink);
    co_return scene;
}

} // namespace

void LoadListYigmTespitFormu()
{
    if (!TryToEdit(*Static::ActivePresent))
        return;
    // Keeps the presentation that passed the check above, so the import goes there even if another
    // one is open by the time a file is picked.
    const auto import = [present = Static::ActivePresent](const QStringList& paths) {
        if (!paths.isEmpty())
            DProgress::Run(ImportSurvey(paths.first(), present));
    };
    FileDialogs::LoadFilePanel({"json"}, import, {}, false,
                               STR::Pick("ListYigmTespitFormu.json Yükle", "Load ListYigmTespitFormu.json"),
                               STR::Pick("İçe Aktar", "Import"));
}

Task<> ImportSurvey(QString surveyPath, PresentPtr present)
{
    const std::vector<Tutanak> forms = FieldSurvey::BeginWithForms(
        surveyPath, STR::Pick("Hasarlı Yapılar Taranıyor", "Scanning the Damaged Buildings"));
    if (forms.empty())
        co_return;

    SurveyTree tree;
    for (const Tutanak& form : forms) {
        // Groups are made only for a form that has its scene. No top group after the loop
        // therefore means no scene at all.
        if (const ScenePtr scene = co_await BuildScene(form))
            tree.NeighbourhoodOf(form).Scenes.push_back(scene);
        DProgress::RemoveProcess();
    }
    DProgress::End();
    if (tree.TopGroups().empty()) {
        Araclar::uyariPenceresi(STR::Pick("Sunucu hiçbir sahne oluşturmadı. Sunum değiştirilmedi.",
                                          "The server created no scene. The presentation is unchanged."));
        co_return;
    }

    // The open scene and group leave the presentation with the old groups.
    SceneListView::SetActiveScene(nullptr);
    GroupListView::SetActiveGroup(nullptr);
    GroupListView::ClearActiveGroups();
    // Copies shared pointers, so the groups live on when `tree` ends with this coroutine.
    present->RootGroup->Groups = tree.TopGroups();
    present->RootGroup->LinkChildren();
    Save(present, true);
    Static::LoadEditor(present);
}

} // namespace Dravik::VelantoConnect::DImporter
