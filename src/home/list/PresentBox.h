#pragma once

#include "model/Forward.h"

#include <QPointF>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

class PresentListController;

/// One presentation of the home list: what its row shows, and where its buttons lead.
class PresentBox : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PresentListController")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    /// The date, behind the owner for a team-mate's presentation.
    Q_PROPERTY(QString details READ Details NOTIFY changed)
    Q_PROPERTY(bool dataSource READ IsDataSource CONSTANT)
    Q_PROPERTY(bool own READ IsOwn CONSTANT)
    /// Whether a click on the row opens the editor; otherwise it plays.
    Q_PROPERTY(bool editable READ IsEditable CONSTANT)
    Q_PROPERTY(bool draggable READ IsDraggable CONSTANT)
    Q_PROPERTY(bool unsaved MEMBER m_hasUnsavedEdits CONSTANT)
    Q_PROPERTY(bool needsMap MEMBER m_needsMap NOTIFY changed)
    Q_PROPERTY(bool shared READ IsShared NOTIFY changed)
    Q_PROPERTY(bool sharing MEMBER m_isSharing NOTIFY changed)

public:
    PresentBox(PresentPtr present, PresentListController& list);

    const PresentPtr& Present() const { return m_present; }
    PresentListController& List() const { return m_list; }
    /// Call it after changing the presentation.
    void UpdateViews() { emit changed(); }

    QString Name() const;
    QString Details() const;
    bool IsDataSource() const;
    /// Both are false offline.
    bool IsOwn() const;
    bool IsRemote() const;
    static bool IsEditable();
    bool IsDraggable() const;
    bool IsShared() const;

    Q_INVOKABLE void onClicked_EditPresentation();
    Q_INVOKABLE void onClicked_PlayPresentation();
    Q_INVOKABLE void cachePresentationMap();
    Q_INVOKABLE void onShareButtonClicked();
    /// The row's menu: at the window position of a click, or at a position in the window as it stands.
    Q_INVOKABLE void showContextMenu(QPointF clickedAt);
    Q_INVOKABLE void showMenuAt(QPointF position);

    void RenameOnClick();
    void DeletePresentation();
    void DuplicatePresentation();
    void ExportPresentation();

signals:
    void changed();

private:
    void BecomeDataSourcePresent();
    void OnMapCacheChanged(int presentId, bool isCached);
    void OnShareButtonClickedV1();
    void SetSharing(bool isSharing);

    PresentPtr m_present;
    PresentListController& m_list;
    bool m_hasUnsavedEdits = false;
    bool m_needsMap = false;
    bool m_isSharing = false;
};

} // namespace Dravik::VelantoConnect
