#pragma once

#include "model/media/DFile.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace Dravik::VelantoConnect {

struct DFileImportSettings
{
    /// Kept in the new record.
    QString OriginalPath;
    /// When false, the new file is not queued for upload.
    bool NotExistOnServer = true;
};

/// A file whose transfer failed, whether that transfer was an update, and the account that queued it.
struct FailedTransfer
{
    DFilePtr File;
    bool WasUpdate = false;
    int QueuedBy = 0;
};

/// Brings outside files in as media files, and sends media files to the data server one at a time. The
/// application keeps one for the whole run; without it, files wait in the queue.
///
/// UploadRequests.h has the operations that put a file into the queue.
class FileWizard : public Behaviour, public Single::SingletonBase<FileWizard>
{
    Q_OBJECT

public:
    using FileCallback = std::function<void(const DFilePtr&)>;

    /// Removes the records whose content was never written, restores the queue of the previous run and
    /// starts working on it.
    explicit FileWizard(QObject* parent = nullptr);
    ~FileWizard() override;

    /// In sending order, the file in progress included.
    static inline std::vector<DFilePtr> UploadList;
    static inline DFilePtr DFileInProgress;
    /// A file has left the queue: sent, failed or cancelled.
    static inline Event<> OnAnyFileProgressCompleted;

    /// Writes the queue to disk, with the files that wait for the user's answer about trying them again.
    static void Save();
    /// The files that could not be sent and wait for the user's answer, which is asked once for all of a
    /// pass: yes puts them into the queue again, no leaves them out of it. Until then they stay in the
    /// stored queue, so a run that ends before the answer loses none of them.
    static int HeldBackCount();
    /// Takes a file that goes into the queue again for that account out of those that it holds back.
    static void Forget(const DFile& file, int account);
    /// Stops the running transfer and takes the queue from disk: for after the data folder was replaced.
    static void ReloadQueue();
    /// Takes a file out of the queue, and stops its transfer if that is running. Its local files stay.
    static void Cancel(const DFilePtr& file);
    /// The file in progress has changed since its content was read, so it must go again.
    static void SendAgainAfterwards() { s_mustSendAgain = true; }
    /// Adds a step for each queued file of the signed-in account to the progress overlay.
    static void StackUploadingFiles();

    static int GetUniqueFileId();
    /// A new, saved record with a local id and no content.
    static DFilePtr CreateNewDFile(FileFormat format);
    /// The record of a file on the server. It always gives one, even when the server does not answer.
    static Task<DFilePtr> GetDFile(int serverId);

    /// No upload starts while this holds.
    static bool IsImporting() { return s_runningImports > 0; }

    /// Each gives the new record, or null after logging why not. Pictures are shrunk to the user's limit;
    /// all but texts are queued for upload.
    static Task<DFilePtr> ImportFileCoroutine(FileFormat format, QString externalPath,
                                              DFileImportSettings settings = {});
    static Task<DFilePtr> ImportFileFromBytesCoroutine(FileFormat format, QByteArray bytes,
                                                       DFileImportSettings settings = {});
    static Task<DFilePtr> ImportFileFromBase64Coroutine(FileFormat format, QByteArray base64,
                                                        DFileImportSettings settings = {});

    /// These go on when the screen is left, so their callbacks must guard what they capture.
    static void ImportFile(FileFormat format, const QString& externalPath, FileCallback onFileImported,
                           Action onFileImportFailed = {}, const DFileImportSettings& settings = {});
    /// A file that fails is skipped. `onEachFileImported` runs once, after the last path.
    static void ImportFiles(FileFormat format, const QStringList& externalPaths, FileCallback onFileImported,
                            Action onEachFileImported = {});

    /// Notices when the signed-in account changes.
    void Update() override;

private:
    void RestartLoop();
    /// Stops what the account that was signed in had running, and keeps its transfers for its next sign-in.
    void OnAccountChanged();
    /// The transfers that nobody queued go to the signed-in account.
    static void ClaimUnowned();
    /// The first queued transfer of the signed-in account.
    static DFilePtr NextOwnFile();
    static Task<> UploadWizard();
    static Task<bool> SendFirstFile();
    static void ReleaseFile(const DFilePtr& file, bool isSent);
    /// A file that failed: it is offered again, or dropped when its content is gone from the device.
    static void HoldBack(const DFilePtr& file, bool wasUpdate);
    /// A record with a new local id, not yet written.
    static DFilePtr MakeNewDFile(FileFormat format);
    static void AskAboutFailedFiles();

    /// `source` names the file in the log: its path, or its name when it came as bytes.
    static Task<DFilePtr> Import(FileFormat format, QString name, QByteArray bytes,
                                 DFileImportSettings settings, QString source);
    static Task<> ImportFilesCoroutine(FileFormat format, QStringList externalPaths,
                                       FileCallback onFileImported, Action onEachFileImported);

    static inline int s_runningImports = 0;
    static inline int s_lastFileIndex = 0;
    static inline bool s_mustSendAgain = false;
    static inline bool s_saveDue = false;
    /// Transfers have been taken by the signed-in account since the queue was last written.
    static inline bool s_claimsUnsaved = false;
    static inline int s_account = 0;
    /// Not sent: not asked about yet, and being asked about.
    static inline std::vector<FailedTransfer> s_failed;
    static inline std::vector<FailedTransfer> s_asked;
    /// Left the queue for want of content since the user was last told.
    static inline int s_dropped = 0;
    TaskHandle m_loop;
};

} // namespace Dravik::VelantoConnect
