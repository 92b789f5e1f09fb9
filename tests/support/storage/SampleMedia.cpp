/*
 * Makes pictures, videos, text files and cards on disk, and assembles them into media boxes and
 * one sample presentation. Pictures and videos pass through the import coroutine, which is run to
 * its end, while text is written directly. `MakeSamplePresent` and its scenes take the current
 * user's id, so sign in before calling it.
 */
#include "support/storage/SampleMedia.h"

#include "server/session/ApplicationContainer.h"
#include "storage/files/MediaStore.h"
#include "storage/files/TextCards.h"
#include "storage/uploads/FileWizard.h"
#include "storage/uploads/UploadRequests.h"
#include "support/TestEnvironment.h"

namespace Dravik::VelantoConnect {

namespace Testing {

namespace {

// Returns a shared pointer of its own, which stays valid when the parent's list grows and moves
// its entries.
GroupPtr AddGroup(const GroupPtr& parent, const QString& name)
{
    const GroupPtr group = parent->Groups.emplace_back(std::make_shared<GroupData>());
    group->Name = name;
    return group;
}

// The result points at the scene that is now in the group, so callers can set further fields on it
// directly.
ScenePtr AddScene(const GroupPtr& group, const QString& name, std::vector<MarkerPtr> markers = {})
{
    return group->Scenes.emplace_back(ToSceneData(std::move(markers), name, ApplicationContainer::UserId()));
}

MarkerPtr MakeRoute()
{
    const auto route = std::make_shared<MapMarkerData>();
    route->Name = "Rota";
    route->MarkerType = MarkerType::Path;
    // The fractions .25 and .5 are exact in a float, so these values carry no rounding of their
    // own.
    route->Coordinates = {{11960.25f, 15870.5f}, {11970, 15880}};
    route->Icon = ImportPicture(Qt::cyan);
    route->PathPoints.push_back({"Durak", {11965, 15875}, ImportPicture(Qt::magenta)});
    return route;
}

// One box for each of five media types. The comparison holds two files, the others one; the card's
// yellow picture is reached through the card and not listed in its box.
std::vector<MediaBoxPtr> MakeGallery()
{
    const DFilePtr described = ImportPicture(Qt::red, FileFormat::jpg);
    described->Description = "Kıyı & liman";
    // Comes after the description is set, so that the file is handed over with it. The text has
    // Turkish letters and an ampersand, which a faulty encoding would alter.
    SaveToServer(described, true);
    return {
        MakeBox(MediaType::Picture, {described}),
        MakeBox(MediaType::ComparePicture, {ImportPicture(Qt::green), ImportPicture(Qt::blue)}),
        MakeBox(MediaType::Video, {ImportVideo()}),
        MakeBox(MediaType::Chart, {MakeTextFile(R"({"Title": "Nüfus"})")}),
        MakeBox(MediaType::Text, {MakeCard("Hoş geldiniz", ImportPicture(Qt::yellow))}),
    };
}

} // namespace

// Writes PNG data whatever the file name says, and replaces a file of the same name. If saving
// fails, the test is marked as failed but still gets the path.
QString WritePicture(const QString& fileName, QColor color, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    const QString path = TempFolder() + '/' + fileName;
    EXPECT_TRUE(picture.save(path, "PNG"));
    return path;
}

// The source file is named after the colour, so red is written as "ff0000.png". `format` goes to
// the import alone: the source is a PNG even when jpg is asked for.
DFilePtr ImportPicture(QColor color, FileFormat format)
{
    return RunTask(
        FileWizard::ImportFileCoroutine(format, WritePicture(color.name().mid(1) + ".png", color)));
}

DFilePtr ImportVideo()
{
    return RunTask(FileWizard::ImportFileCoroutine(FileFormat::mp4, FixturePath("blue.mp4")));
}

DFilePtr MakeTextFile(const QString& text)
{
    const DFilePtr file = FileWizard::CreateNewDFile(FileFormat::txt);
    // The text must be in the record before `WriteData`, which is given nothing but the record.
    file->DataString = text;
    WriteData(*file);
    return file;
}

// The caption comes first and the picture second. The card is stored as an ordinary text file
// whose text is the serialized list.
DFilePtr MakeCard(const QString& caption, const DFilePtr& picture)
{
    const ElementList card{
        .List = {{.Text = caption}, {.ElementType = ElementType::Image, .DFile = picture}}};
    return MakeTextFile(QString::fromUtf8(CardText(card)));
}

MediaBoxPtr MakeBox(MediaType type, std::vector<DFilePtr> files)
{
    return std::make_shared<MediaBoxData>(MediaBoxData{.MediaType = type, .MediaDatas = std::move(files)});
}

// Each picture has a colour of its own, eight in all, so no two share a source file. The video is
// imported twice, once as the intro and once for the gallery.
PresentPtr MakeSamplePresent()
{
    const auto present = std::make_shared<PresentData>();
    present->Name = "Örnek sunum";
    present->UserId = ApplicationContainer::UserId();
    present->StartCam = {11960, 40, 15870};
    present->Properties.CompanyName = "Dravik";
    present->Logo = ImportPicture(Qt::white);
    present->Intro = ImportVideo();
    present->POIs.push_back({"Merkez", true, {11950, 15860}, ImportPicture(Qt::black)});

    const GroupPtr outer = AddGroup(present->RootGroup, "Bölge");
    AddScene(outer, "Galeri")->Medias = MakeGallery();
    AddScene(outer, "Gizli")->HideOnceNumbered = true;
    // The inner calls run first: "İl" goes under "Bölge", "İlçe" under "İl", and the scene with
    // the route into "İlçe". That puts a scene three groups deep, below a group that has no scenes
    // itself.
    AddScene(AddGroup(AddGroup(outer, "İl"), "İlçe"), "Güzergâh", {MakeRoute()})->Notes = "Not";
    return present;
}

} // namespace Testing

} // namespace Dravik::VelantoConnect
