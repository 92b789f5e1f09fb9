#pragma once

#include "model/Forward.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"
#include "storage/presents/PresentResult.h"

#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// The presentation's title and the commands that concern it as a whole: saving, playing and leaving.
class FileToolbar : public Behaviour, public SingletonBase<FileToolbar>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    /// The data-source presentation offers neither playing nor the file commands.
    Q_PROPERTY(bool dataSource MEMBER m_isDataSource CONSTANT)

public:
    /// The last moment to put an edit that is under way into the records, before leaving or quitting.
    static inline Event<> OnLeaving;

    FileToolbar();

    QString Title() const { return m_title; }
    void SetTitle(const QString& title);

    /// Writes the unsaved edits to this device. False, after a toast, when that fails.
    bool SaveToCache();
    /// A failure has been shown when `onCompleted` hears of it.
    void SaveToServer(std::function<void(const PresentResult&)> onCompleted);
    /// Stops a save that is still being prepared. One that the server is already answering runs to its end.
    void StopSaveUnlessSent();
    /// Drops the unsaved edits and reopens the editor.
    void Revert();
    /// Whether a dialog, menu, job or full-screen picture lies over the editor, whose shortcuts then rest.
    static bool IsScreenCovered();
    /// Ends typing and closes the inspector windows, which is when both note their changes.
    static void CommitOpenEdits();

    Q_INVOKABLE void playPresentation();
    Q_INVOKABLE void onLogoClick();
    Q_INVOKABLE void openPresentationSettings();

signals:
    void titleChanged();

private:
    void Update() override;
    /// False when edits are left that this device does not have.
    bool KeepUnsavedEdits();

    QString m_title;
    bool m_isDataSource = false;
    bool m_hasUnwrittenEdits = false;
    TaskHandle m_unsentSave;
};

} // namespace Dravik::VelantoConnect
