/*
 * Declares the share window and the rows it shows, one for each team-mate whose record could be
 * fetched. The ticks live in the rows, apart from the presentation's stored shares, so cancelling
 * leaves those untouched. One window serves all presentations, and Initialize points it at another
 * box.
 */
#pragma once

#include "home/list/OverlayJobs.h"
#include "home/list/PresentBox.h"
#include "ui/models/ObjectListModel.h"

#include <QPointer>

namespace Dravik::VelantoConnect {

/// One team-mate in the share window.
class ShareUserView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PresentShareWindow")
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)
    Q_PROPERTY(bool shared READ IsShared WRITE SetShared NOTIFY sharedChanged)

public:
    ShareUserView(int userId, QString name)
        : Userid(userId)
        , m_name(std::move(name))
    {}

    // The key by which ViewOf finds a row, so a user must not get two rows.
    const int Userid;

    bool IsShared() const { return m_isShared; }
    void SetShared(bool isShared);

signals:
    void sharedChanged();

private:
    QString m_name;
    bool m_isShared = false;
};

/// Lets the user choose which team-mates see a presentation.
class PresentShareWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of PresentListController")
    Q_PROPERTY(bool open MEMBER m_isOpen NOTIFY changed)
    Q_PROPERTY(QString presentName READ PresentName NOTIFY changed)
    /// What the select button does next: tick every row, or clear every row.
    Q_PROPERTY(bool selectAll READ SelectsAll NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* users READ UserViews CONSTANT)

public:
    /// Without the user's own id.
    static inline std::vector<int> TeamUserIds;

    // Must only store `jobs`: PresentListController declares its m_jobs after the window, so the
    // object is not yet constructed at this point.
    PresentShareWindow(OverlayJobs& jobs, QObject* parent);

    void Initialize(PresentBox* box);
    Q_INVOKABLE void onClicked_Select();
    Q_INVOKABLE void onClicked_Cancel();
    Q_INVOKABLE void onClicked_Apply();

    QString PresentName() const;
    bool SelectsAll() const;
    ObjectListModel* UserViews() { return &m_userViews; }

signals:
    void changed();

private:
    ShareUserView* ViewOf(int userId) const;
    // Needs a live m_box.
    std::vector<int> ChosenUsers() const;
    void SetOpen(bool isOpen);
    Task<> SpawnUserView(int userId);
    Task<> Refresh();
    Task<> Store(std::vector<int> users);

    OverlayJobs& m_jobs;
    // Becomes null when the box is destroyed while the window is open.
    QPointer<PresentBox> m_box;
    ObjectList<ShareUserView> m_userViews{this};
    bool m_isOpen = false;
};

} // namespace Dravik::VelantoConnect
