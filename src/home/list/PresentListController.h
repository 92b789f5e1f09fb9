#pragma once

#include "home/list/OverlayJobs.h"
#include "home/list/PresentBox.h"
#include "home/share/PresentShareWindow.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

/// The home screen: fills the list of presentations, from the server or from this device, and starts the
/// actions that belong to no single row.
class PresentListController : public Behaviour, public Single::SingletonBase<PresentListController>
{
    Q_OBJECT
    QML_ELEMENT
    /// The user's own rows and, behind them, those of the team.
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* rows READ Rows CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* recent READ Recent CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::PresentShareWindow* shareWindow READ ShareWindow CONSTANT)
    Q_PROPERTY(int localCount READ LocalCount NOTIFY changed)
    /// Whether there is nothing of the user's own to play.
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY changed)
    /// Whether every one of the user's own presentations stands in the recent strip, so that their list
    /// below looks empty.
    Q_PROPERTY(bool allInRecent READ AreAllInRecent NOTIFY changed)
    Q_PROPERTY(Status status MEMBER m_status NOTIFY changed)
    Q_PROPERTY(bool signedIn READ IsSignedIn CONSTANT)
    Q_PROPERTY(bool hasTeam READ HasTeam CONSTANT)

public:
    enum Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    /// The latest list from the server, with what has been added to it and removed from it since.
    static inline std::vector<PresentPtr> LoadedPresentations;

    using Behaviour::Behaviour;

    Q_INVOKABLE void onClicked_Refresh();
    Q_INVOKABLE void onClicked_CreatePresent();
    /// The import button.
    Q_INVOKABLE void tiklandi_sunum_yukle();
    Q_INVOKABLE void onClicked_CreateDatabaseBackup();
    Q_INVOKABLE void onClicked_RestoreDatabase();
    Q_INVOKABLE void onClicked_DeleteOfflineFiles();
    /// The exit button.
    Q_INVOKABLE void tiklandi_oturumu_kapat_ve_cik();

    /// Makes a team-mate's presentation the user's own, with its scenes linked.
    void OnCopyRemotePresent(const PresentPtr& present);
    /// Lists a presentation that the user has just made.
    void AddPresentation(const PresentPtr& present);
    void NotifyPresentRemoved(PresentBox* box);

    OverlayJobs& Jobs() { return m_jobs; }
    ObjectListModel* Rows() { return &m_rows; }
    ObjectListModel* Recent() { return &m_recent; }
    PresentShareWindow* ShareWindow() { return &m_shareWindow; }
    int LocalCount() const { return m_localCount; }
    bool IsEmpty() const;
    bool AreAllInRecent() const;
    static bool IsSignedIn();
    static bool HasTeam();

signals:
    void changed();
    /// With its index in `rows`.
    void rowAdded(int index);

protected:
    void Start() override;

private:
    Task<> LoadOnlineList();
    Task<bool> LoadTeamUsers();
    Task<bool> GetPresents();
    void ShowRows(std::vector<PresentPtr> presents);
    void FillRecentStrip(std::vector<PresentPtr>& presents);
    PresentBox* SpawnPresentation(const PresentPtr& present);
    void SetStatus(Status status);
    bool HasOwnRows() const;

    ObjectList<PresentBox> m_rows{this};
    ObjectList<PresentBox> m_recent{this};
    PresentShareWindow m_shareWindow{m_jobs, this};
    int m_localCount = 0;
    Status m_status = Loading;
    OverlayJobs m_jobs;
};

} // namespace Dravik::VelantoConnect
