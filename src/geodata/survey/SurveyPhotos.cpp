/*
 * Fetches the photos that survey forms link to and stores them as JPEG files, in nested folders
 * for damage status, province, district and neighbourhood. Forms and photos are handled one after
 * another, and a photo that fails is counted without ending the run. Turning a gallery link into
 * addresses and fetching one photo are separate steps, which the scene import uses as well.
 */
#include "geodata/survey/SurveyPhotos.h"

#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/text/STR.h"
#include "core/text/StringExtensions.h"
#include "geodata/survey/SurveyForms.h"
#include "platform/loop/Waits.h"
#include "platform/net/Http.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"
#include "ui/progress/DProgress.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>

namespace Dravik::VelantoConnect::DImporter {

namespace {

using FieldSurvey::Tutanak;

constexpr int JpegQuality = 75;
/// The overlay cannot be cancelled, so a silent server must not hold it for ever.
constexpr double PhotoTimeoutSeconds = 60;

/// A name that cannot lead out of its parent folder.
QString FolderName(const QString& text, const QString& fallback)
{
    const QString name = StringExtensions::RemoveInvalidFileNameChars(text);
    // True for an empty text (0 dots, size 0) and for names of dots alone, such as "..", which
    // would mean the parent folder. "St. A" has one dot in five characters and is kept.
    return name.count('.') == name.size() ? fallback : name;
}

/// Returns how many of the form's photos are still missing.
Task<int> DownloadPhotosOf(Tutanak form, QString root, int remainingForms)
{
    const QString district = FolderName(form.ilce.dsc, "BilgiYok_İlçe");
    const QString neighbourhood = FolderName(form.mahalle, "BilgiYok_Mahalle");
    const QString folder =
        FileManager::CombinePaths({root, FolderName(form.onHasarDurumu, "BilgiYok_HasarDurumu"),
                                   FolderName(form.il.dsc, "BilgiYok_İl"), district, neighbourhood});
    FileManager::CreateDirectory(folder);

    int missing = 0;
    for (const QString& address : FotoLinkleriniGetir(form.fotograflarLink)) {
        // Takes what follows the first "id=", so an address that ends in "?id=57" gives the file
        // "57.jpg".
        const QString id = StringExtensions::RemoveInvalidFileNameChars(address).section("id=", 1);
        const QString file = FileManager::CombinePaths({folder, id + ".jpg"});
        // A file that exists counts as done and not as missing, and an id that a link names twice
        // is fetched once.
        if (FileManager::IsFileExist(file))
            continue;
        const QByteArray photo = co_await DownloadSurveyPhoto(address);
        if (photo.isEmpty() || !WriteFileSafely(file, photo))
            ++missing;
        DProgress::SetInfo(district + " / " + neighbourhood
                           + "\nKalan Tutanak: " + QString::number(remainingForms));
    }
    co_return missing;
}

} // namespace

QStringList FotoLinkleriniGetir(QString photoLink)
{
    // Cuts away both ends of the anchor and leaves the ids. From `<a
    // href="/yigm/gallery.jsp?ids=12,15">Fotograflar</a>` remains "12,15", which gives two
    // addresses.
    static const QRegularExpression anchor(R"(<a\s[^>]*/yigm/gallery\.jsp\?ids=|["']>Fotograflar</a>)");
    QStringList addresses = photoLink.remove(anchor).split(',');
    for (QString& id : addresses)
        id = InitConfig::Get().SurveyAddress + "/yigm/DownloadYigmTespitDosya.do?id=" + id;
    return addresses;
}

Task<QByteArray> DownloadSurveyPhoto(QString address)
{
    // Starts out with an error, so that the log has a reason even when no request is sent.
    HttpReply reply{.Error = "The survey system's address is not configured."};
    if (!InitConfig::Get().SurveyAddress.isEmpty()
        && Guarded([&] { address = StringExtensions::PrepareAsURL(address); }))
        reply = co_await Http::Send(HttpRequest::Get(address, PhotoTimeoutSeconds));

    QBuffer jpeg;
    // Decoding proves that the body is a picture: an error page sent with a success status gives a
    // null image, whose `save` fails. Other picture formats become JPEG here.
    if (reply.IsSuccess() && QImage::fromData(reply.Body).save(&jpeg, "JPEG", JpegQuality))
        co_return jpeg.data();
    Log::Warning("Used URI: " + address);
    Log::Warning("ERR: " + FieldSurvey::OrElse(reply.Error, "The answer is no picture."));
    co_return {};
}

void DownloadListYigmTespitFormuPhotos()
{
    const auto download = [](const QStringList& paths) {
        if (!paths.isEmpty())
            DProgress::Run(DownloadSurveyPhotos(paths.first()));
    };
    FileDialogs::LoadFilePanel({"json"}, download, {}, false,
                               STR::Pick("ListYigmTespitFormu.json Fotoğrafları İndir",
                                         "Download the Photos of ListYigmTespitFormu.json"),
                               STR::Pick("Başlat", "Start"));
}

Task<> DownloadSurveyPhotos(QString surveyPath)
{
    const std::vector<Tutanak> forms =
        FieldSurvey::BeginWithForms(surveyPath, STR::Pick("Fotoğraflar İndiriliyor", "Downloading Photos"));
    const QFileInfo file(surveyPath);
    // Only the last suffix is dropped: "survey.2.json" gets the folder "survey.2_Photos" beside
    // it.
    const QString root = file.dir().filePath(file.completeBaseName() + "_Photos");

    // Counts the form in progress too, so three forms show 3, 2 and 1.
    int remaining = static_cast<int>(forms.size());
    int missing = 0;
    for (const Tutanak& form : forms) {
        // The count has to be checked first, because splitting an empty link still gives one
        // entry, and so an address without an id.
        if (form.fotoCount > 0)
            missing += co_await DownloadPhotosOf(form, root, remaining);
        // Forms without photos wait for nothing else, so a long run of them can give way to the
        // loop only here.
        co_await YieldIfBusy();
        --remaining;
        DProgress::RemoveProcess();
    }
    DProgress::End();
    // The total covers failed downloads and failed writes, over all forms.
    if (missing > 0)
        Araclar::uyariPenceresi(STR::Format(
            STR::Pick("{0} fotoğraf indirilemedi.", "Photos that could not be downloaded: {0}"), missing));
}

} // namespace Dravik::VelantoConnect::DImporter
