/*
 * Opens the standard dialogs, drives the one progress bar, warns of stored files that were set
 * aside, and holds small picture, date and mapping helpers. The dialog methods make a new box for
 * each call and pass the callbacks on to it, so they return before the user has answered.
 * Constructing the object restores the tile counter and starts the run-time clock; destroying it
 * stops the long tasks and writes the counter back. The progress methods share
 * `ProgressBar::instance`, which `Progress_Start` sets.
 */
#include "ui/Araclar.h"

#include "core/clipboard/Clipboard.h"
#include "core/config/InitConfig.h"
#include "core/config/UserConfig.h"
#include "core/files/PathOf.h"
#include "core/settings/PreferenceKeys.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "ui/dialogs/BeklemeEkrani.h"
#include "ui/dialogs/TiklamaDuvari.h"
#include "ui/progress/Counter.h"
#include "ui/progress/ProgressBar.h"

#include <QFileInfo>
#include <QTimer>

#include <cmath>

namespace Dravik::VelantoConnect {

namespace {

// Keeps the task owner apart from `Araclar`, so that the static `RunLongTasks` works without an
// `Araclar` object.
class RunLongTaskHost : public QObject, public RunLong<RunLongTaskHost>
{
public:
    TaskOwner Tasks;
};

/// What a stored file held, in the user's words.
QString StoredFileKind(const QString& path)
{
    const std::pair<const QString&, QString> named[] = {
        {PathOf::UploadListFile, STR::SetAsideUploadList()},
        {PathOf::ClipboardFile, STR::SetAsideClipboard()},
        {PathOf::MapCacheListFile, STR::SetAsideMapCacheList()},
        {PathOf::PreferencesFile, STR::SetAsidePreferences()},
    };
    // Whole paths are tried before endings, because an ending tells less: a listed file that ended
    // in .txt would otherwise be reported as media content.
    for (const auto& [namedPath, kind] : named) {
        // An empty entry must match nothing, not even an empty `path`.
        if (!namedPath.isEmpty() && path == namedPath)
            return kind;
    }
    if (path.endsWith(".dprc"))
        return STR::SetAsideUnsavedEdits();
    if (path.endsWith(".dprs"))
        return STR::SetAsideSavedCopy();
    if (path.endsWith(".dfile"))
        return STR::SetAsideMediaRecord();
    if (path.endsWith(".txt"))
        return STR::SetAsideMediaContent();
    return STR::SetAsideOtherFile();
}

} // namespace

Araclar::Araclar(QObject* parent)
    : QObject(parent)
{
    m_runTime.start();
    PathOf::CreatePaths();
    // Goes on from the total of the former runs, which the destructor saved.
    TileRequestCounter = Preferences::GetInt(PreferenceKeys::TileRequestCount);
    IsInitialized = true;
    Clipboard::TimeoutControl();
    OnFileSetAside.Attach(this, [this] { TellOfSetAsideFiles(); });
    // Covers the files set aside before the handler above was attached; with none, no warning
    // appears.
    TellOfSetAsideFiles();
}

/// One warning for all the files set aside in one turn of the event loop, which may be many.
void Araclar::TellOfSetAsideFiles()
{
    constexpr int MaxListed = 5;
    // The first call sets the flag and schedules the notice; further calls before it runs return
    // here, since their files will be in the same list.
    if (std::exchange(m_setAsideNoticeDue, true))
        return;
    // With `this` as context, the notice is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the files are taken, so that one set aside from now on schedules a notice
        // of its own.
        m_setAsideNoticeDue = false;
        const std::vector<SetAsideFile> files = TakeSetAsideFiles();
        if (files.empty())
            return;
        QStringList lines;
        for (std::size_t index = 0; index < files.size() && index < MaxListed; ++index)
            lines.append(StoredFileKind(files[index].Path) + ": " + files[index].Path + " → "
                         + QFileInfo(files[index].KeptAs).fileName());
        // Seven files give five lines and a closing one for the other 2; exactly five give no
        // closing line.
        if (files.size() > MaxListed)
            lines.append(STR::Format(STR::AndMoreFiles(), static_cast<int>(files.size() - MaxListed)));
        uyariPenceresi(STR::Format(STR::StoredFilesSetAside(), lines.join('\n')));
    });
}

Araclar::~Araclar()
{
    // The tasks are stopped before the counter is stored, so none of them runs on while the
    // application's state is written.
    RunLongTasks().StopAll();
    Preferences::SetInt(PreferenceKeys::TileRequestCount, TileRequestCounter);
    Preferences::Save();

    const QString path = PathOf::DebugFolder + "LocalAnalytics.txt";
    QString error;
    // A failure is only logged: the next run reads the total from the preferences, not from this
    // text file.
    if (!WriteFileSafely(path, "Total Tile Requests: " + QByteArray::number(TileRequestCounter), &error))
        Log::Warning(QString("Could not write %1: %2").arg(path, error));
}

TaskOwner& Araclar::RunLongTasks()
{
    return RunLongTaskHost::Instance().Tasks;
}

UyariPenceresi* Araclar::uyariPenceresi(const QString& mesaj, Action kapandiginda)
{
    return (new UyariPenceresi)->Hazirla(mesaj, std::move(kapandiginda));
}

void Araclar::onayPenceresi(const QString& onayMetni, Action onaylandiginda, Action iptalEdildiginde)
{
    onayPenceresi(onayMetni, nullptr, std::move(onaylandiginda), std::move(iptalEdildiginde));
}

void Araclar::onayPenceresi(const QString& onayMetni, QQuickItem* content, Action onaylandiginda,
                            Action iptalEdildiginde)
{
    auto* box = new OnayPenceresi;
    box->SetHost(content);
    box->Hazirla(onayMetni, std::move(onaylandiginda), std::move(iptalEdildiginde));
}

void Araclar::yesOrNo(const QString& message, Action onYes, Action onNo)
{
    onayPenceresi(message, std::move(onYes), std::move(onNo));
}

void Araclar::yesOrNoWindow(const QString& message, QQuickItem* content, Action onYes, Action onNo)
{
    onayPenceresi(message, content, std::move(onYes), std::move(onNo));
}

void Araclar::onayKaydetPenceresi(const QString& onayMetni, Action kaydet, Action kaydetme, Action iptal)
{
    (new MessageBoxSaveQuestion)
        ->Prepare(onayMetni, std::move(kaydet), std::move(kaydetme), std::move(iptal));
}

// `listOfDefaults` needs at least as many entries as `listOfStrings`, since `at` throws for a
// missing one; surplus entries are ignored.
void Araclar::onaySecimPenceresi(const QString& onayMetni, const QStringList& listOfStrings,
                                 const std::vector<bool>& listOfDefaults,
                                 std::function<void(std::vector<bool>)> onApply, Action iptal)
{
    SelectQuestionData data{onayMetni, {}, std::move(onApply), std::move(iptal)};
    for (int i = 0; i < listOfStrings.size(); ++i)
        data.Selections.push_back({listOfStrings[i], listOfDefaults.at(i)});
    (new MessageBoxSelectQuestion)->Prepare(data);
}

void Araclar::metinGiris(const QString& baslik, const QString& varsayilan, const QString& cakismaMesaji,
                         const QStringList& yasakliListe, TextAction metinGirildiginde,
                         Action iptalEdildiginde, bool zorunlu, int karakter_siniri, int minimum_karakter)
{
    auto* box = new MetinGirisPenceresi;
    box->Hazirla(baslik, varsayilan, cakismaMesaji, yasakliListe, std::move(metinGirildiginde),
                 std::move(iptalEdildiginde), zorunlu, karakter_siniri, minimum_karakter);
}

void Araclar::metinGirisToggle(const QString& baslik, const QString& varsayilan, const QString& toggleMetni,
                               std::function<void(const QString&, bool)> metinGirildiginde,
                               Action iptalEdildiginde, bool zorunlu)
{
    auto* box = new MetinGirisTogglePenceresi;
    box->Hazirla(baslik, varsayilan, toggleMetni, std::move(metinGirildiginde), std::move(iptalEdildiginde),
                 zorunlu);
}

void Araclar::aciklamaGiris(const QString& baslik, const QString& varsayilan, TextAction metinGirildiginde,
                            bool zorunlu, int karakterSiniri, bool ciftSatir, bool tekSatir)
{
    auto* box = new AciklamaGirisPenceresi;
    box->Hazirla(baslik, varsayilan, std::move(metinGirildiginde), zorunlu, karakterSiniri, ciftSatir,
                 tekSatir);
}

InputMessageBoxVerifierView* Araclar::VerifiedInput(const InputData& data)
{
    return (new InputMessageBoxVerifierView)->SetContext(data);
}

void Araclar::InputMessageBox(const QString& title, const QString& defaultText, TextAction output)
{
    // The rest comes from the defaults of `metinGiris`: `karakter_siniri` 40, `minimum_karakter`
    // 3, `zorunlu` false and no action on cancel.
    metinGiris(title, defaultText, {}, {}, std::move(output));
}

TiklamaDuvari* Araclar::tiklamaDuvari(QQuickItem* tiklanabilirNesne, Action arkayaTiklandiginda)
{
    return (new TiklamaDuvari)->Hazirla(std::move(arkayaTiklandiginda), tiklanabilirNesne);
}

Counter* Araclar::Counter(const QString& counterText)
{
    // Qualified, because inside this class the plain name means this method and not the type.
    return (new VelantoConnect::Counter)->StartCounter(counterText);
}

void Araclar::yukluIslem(const QString& varsayilan, Action islem)
{
    (new BeklemeEkrani)->Baslat(varsayilan, std::move(islem));
}

void Araclar::yukluGorev(const QString& varsayilan, std::function<Task<>()> gorev)
{
    (new BeklemeEkrani)->BaslatGorev(varsayilan, std::move(gorev));
}

void Araclar::Progress_Start(const QString& progressText, int processCount, bool isAbortable, Action onAbort,
                             bool testConnection)
{
    // Comes before the check of the count, so that a start with no steps also closes the earlier
    // bar.
    ProgressCancel();
    // A bar without steps would never be counted away.
    if (processCount <= 0)
        return;
    auto* bar = new ProgressBar;
    ProgressBar::instance =
        bar->Initialize(progressText, processCount, isAbortable, std::move(onAbort), testConnection);
}

// Counts one step. Does nothing while there is no bar, so callers need not check for one.
void Araclar::Progress_Update()
{
    if (ProgressBar::instance)
        ProgressBar::instance->Guncelle();
}

void Araclar::Progress_Info_Update(const QString& info)
{
    if (ProgressBar::instance)
        ProgressBar::instance->SetText(info);
}

void Araclar::ProgressCancel()
{
    if (ProgressBar::instance)
        ProgressBar::instance->Close();
}

InitConfig& Araclar::GetInitConfig()
{
    return InitConfig::Get();
}

UserConfig& Araclar::GetUserConfig()
{
    return UserConfig::Get();
}

// Stretches to exactly the given size, so the caller must work out the proportions. Qt returns a
// null picture when a side is 0 or less.
QImage Araclar::ScaleTexture(const QImage& source, int targetWidth, int targetHeight)
{
    return source.scaled(targetWidth, targetHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A picture that fits comes back unchanged. Both sides get the same factor, taken from the height
// when the overflows are equal. 4000x3000 in a box of 1000x1000 overflows by 3000 and 2000, so the
// factor is 0.25 and the result 1000x750. 3000x1000 in 2000x100 overflows by 1000 and 900, so the
// width decides and the result is 2000x667.
QImage Araclar::ResimKucult(const QImage& kucultulecekResim, int maxWidth, int maxHeight)
{
    const QSize size = kucultulecekResim.size();
    const int widthOverflow = std::max(size.width() - maxWidth, 0);
    const int heightOverflow = std::max(size.height() - maxHeight, 0);
    if (widthOverflow == 0 && heightOverflow == 0)
        return kucultulecekResim;

    const double scale = widthOverflow > heightOverflow ? static_cast<double>(maxWidth) / size.width()
                                                        : static_cast<double>(maxHeight) / size.height();
    const auto scaled = [scale](int side) {
        // A very thin picture keeps at least one pixel: a side of 1 at a factor of 0.025 would
        // round to 0, and the scaled picture would be null.
        return std::max(1, static_cast<int>(std::nearbyint(scale * side)));
    };
    return ScaleTexture(kucultulecekResim, scaled(size.width()), scaled(size.height()));
}

// Maps each axis on its own and linearly from the `in` range to the `out` range. From 0..10 to
// 100..200, 5 becomes 5 * 100 / 10 + 100 = 150. Nothing is clamped, so 12 becomes 220. `in_min`
// and `in_max` must differ on both axes, as their difference is the divisor.
Vector2 Araclar::Map_Vector2(Vector2 x, Vector2 in_min, Vector2 in_max, Vector2 out_min, Vector2 out_max)
{
    const Vector2 offset = x - in_min;
    const Vector2 from = in_max - in_min;
    const Vector2 to = out_max - out_min;
    return Vector2{offset.x * to.x / from.x, offset.y * to.y / from.y} + out_min;
}

// The time is written with a slash as well, 14/07 for seven minutes past two in the afternoon,
// after two spaces. An invalid date gives an empty text.
QString Araclar::DateToString(const QDateTime& date)
{
    return date.toLocalTime().toString("dd/MM/yyyy  HH/mm");
}

float Araclar::Get_Run_Time() const
{
    // The cast before the division keeps the fraction: 1500 ms give 1.5. A float holds whole
    // milliseconds exactly up to 16,777,216, about 4.7 hours; beyond that the result grows
    // coarser, so it suits short intervals less the longer the application runs.
    return static_cast<float>(m_runTime.elapsed()) / 1000;
}

} // namespace Dravik::VelantoConnect
