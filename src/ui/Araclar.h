#pragma once

#include "platform/loop/SingletonBase.h"
#include "platform/loop/TaskOwner.h"
#include "platform/math/Vector.h"
#include "ui/dialogs/InputBoxes.h"
#include "ui/dialogs/MessageBoxes.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>

namespace Dravik::VelantoConnect {

class Counter;
class TiklamaDuvari;
struct InitConfig;
struct UserConfig;

/// Lets a tool ask the user for a text.
class IMessageController
{
public:
    virtual ~IMessageController() = default;
    virtual void InputMessageBox(const QString& title, const QString& defaultText, TextAction output) = 0;
};

/// The application's "tools": the factory of all standard dialogs, and a few helpers. The one object does
/// the start-up and exit work; the static members need no object.
///
/// Dialogs return at once and outlive the screen, so an answer must not rely on a screen's object without
/// guarding it.
class Araclar : public QObject, public IMessageController, public Single::SingletonBase<Araclar>
{
public:
    static inline bool IsInitialized = false;
    /// Tiles requested from tile services, over all runs.
    static inline int TileRequestCounter = 0;
    /// Whether a video's preview is being rendered; one is made at a time.
    static inline bool VideoPreviewGeneratorBusy = false;

    explicit Araclar(QObject* parent = nullptr);
    ~Araclar() override;

    /// For tasks that must survive a screen change.
    static TaskOwner& RunLongTasks();

    /// Shows a warning.
    static UyariPenceresi* uyariPenceresi(const QString& mesaj, Action kapandiginda = {});
    /// Asks a yes-or-no question, in the middle of the window or over `content`.
    static void onayPenceresi(const QString& onayMetni, Action onaylandiginda, Action iptalEdildiginde = {});
    static void onayPenceresi(const QString& onayMetni, QQuickItem* content, Action onaylandiginda,
                              Action iptalEdildiginde);
    static void yesOrNo(const QString& message, Action onYes, Action onNo = {});
    static void yesOrNoWindow(const QString& message, QQuickItem* content, Action onYes, Action onNo = {});
    /// Asks whether to save, not to save, or cancel.
    static void onayKaydetPenceresi(const QString& onayMetni, Action kaydet, Action kaydetme,
                                    Action iptal = {});
    /// Offers a list of choices to tick.
    static void onaySecimPenceresi(const QString& onayMetni, const QStringList& listOfStrings,
                                   const std::vector<bool>& listOfDefaults,
                                   std::function<void(std::vector<bool>)> onApply, Action iptal = {});
    /// Asks for one line of text. A character limit of 0 is none.
    static void metinGiris(const QString& baslik, const QString& varsayilan, const QString& cakismaMesaji,
                           const QStringList& yasakliListe, TextAction metinGirildiginde,
                           Action iptalEdildiginde = {}, bool zorunlu = false, int karakter_siniri = 40,
                           int minimum_karakter = 3);
    /// Asks for one line of text and the state of a toggle.
    static void metinGirisToggle(const QString& baslik, const QString& varsayilan, const QString& toggleMetni,
                                 std::function<void(const QString&, bool)> metinGirildiginde,
                                 Action iptalEdildiginde = {}, bool zorunlu = false);
    /// Asks for a description of several lines, or with `tekSatir` of one, which Return confirms.
    static void aciklamaGiris(const QString& baslik, const QString& varsayilan, TextAction metinGirildiginde,
                              bool zorunlu = false, int karakterSiniri = 0, bool ciftSatir = false,
                              bool tekSatir = false);
    static InputMessageBoxVerifierView* VerifiedInput(const InputData& data);
    void InputMessageBox(const QString& title, const QString& defaultText, TextAction output) override;
    /// Catches the next click beside a pop-up panel.
    static TiklamaDuvari* tiklamaDuvari(QQuickItem* tiklanabilirNesne, Action arkayaTiklandiginda);
    static VelantoConnect::Counter* Counter(const QString& counterText);
    /// Runs an action behind the wait screen, a quarter of a second from now.
    static void yukluIslem(const QString& varsayilan, Action islem);
    /// The same for work over many frames; the wait screen stays until the task has ended.
    static void yukluGorev(const QString& varsayilan, std::function<Task<>()> gorev);

    static void Progress_Start(const QString& progressText, int processCount, bool isAbortable = false,
                               Action onAbort = {}, bool testConnection = false);
    static void Progress_Update();
    static void Progress_Info_Update(const QString& info);
    static void ProgressCancel();

    static InitConfig& GetInitConfig();
    static UserConfig& GetUserConfig();

    static QImage ScaleTexture(const QImage& source, int targetWidth, int targetHeight);
    /// Shrinks a picture by the side that overflows the box by more pixels; the other may still overflow.
    static QImage ResimKucult(const QImage& kucultulecekResim, int maxWidth, int maxHeight);
    static Vector2 Map_Vector2(Vector2 x, Vector2 in_min, Vector2 in_max, Vector2 out_min, Vector2 out_max);
    /// In local time.
    static QString DateToString(const QDateTime& date);
    /// Seconds of real time since the application started.
    float Get_Run_Time() const;

private:
    void TellOfSetAsideFiles();

    QElapsedTimer m_runTime;
    bool m_setAsideNoticeDue = false;
};

} // namespace Dravik::VelantoConnect
