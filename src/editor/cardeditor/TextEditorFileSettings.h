#pragma once

#include "platform/loop/Event.h"
#include "platform/loop/SingletonBase.h"
#include "platform/loop/TaskOwner.h"

#include <QQuickItem>

namespace Dravik::VelantoConnect {

class RuntimeTextEditor;

/// Opens, saves, exports and leaves the card of the card editor.
class TextEditorFileSettings : public QObject, public Single::SingletonBase<TextEditorFileSettings>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The card editor owns it.")
    Q_PROPERTY(bool unsaved READ HasUnsavedChanges NOTIFY unsavedChanged)

public:
    TextEditorFileSettings(RuntimeTextEditor& editor, QObject* parent);

    /// Its handler stores `LastSavedJson`, or else tells the user why not and calls `RefuseSave`.
    static inline Event<> OnSaved;
    static inline Event<> OnExit;
    static inline QString LastSavedJson;

    /// A text that holds no card leaves the card empty.
    static void Load(const QString& json);
    /// The card counts as unsaved after all, and the editor stays open.
    static void RefuseSave() { MarkChanged(); }
    /// For a change that is no step of its own for undo.
    static void MarkChanged();

    bool HasUnsavedChanges() const { return m_hasUnsavedChanges; }
    /// Tells whether the card was stored.
    bool Save();
    /// Offers to save changes first.
    void Exit();
    void ExitWithoutSaving();
    /// Asks for a path and writes the card area there as a PNG of the area's own size.
    void TakeScreenShotAndSave(QQuickItem* area);

    Q_INVOKABLE void save()
    {
        Guarded([this] { Save(); });
    }
    Q_INVOKABLE void exit()
    {
        Guarded([this] { Exit(); });
    }
    Q_INVOKABLE void exportPng(QQuickItem* area)
    {
        Guarded([&] { TakeScreenShotAndSave(area); });
    }

signals:
    void unsavedChanged();

private:
    void SetUnsavedChanges(bool unsaved);
    void EndTyping() const;

    RuntimeTextEditor& m_editor;
    bool m_hasUnsavedChanges = false;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
