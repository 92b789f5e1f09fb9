/*
 * Keeps the title's star and the button's unsaved look in step with the presentation, and saves to
 * the cache on a press or Ctrl+S. A preference key for each presentation id remembers that the
 * present edits were saved by hand; the next edit deletes it.
 */
#include "editor/saving/SavePresentationButton.h"

#include "core/settings/PreferenceKeys.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "platform/system/Preferences.h"

namespace Dravik::VelantoConnect {

namespace {

QString SavedByHandKey()
{
    // Falls back to id 0 while no presentation is open.
    return PreferenceKeys::SavedByHand(Static::ActivePresent ? Static::ActivePresent->Id : 0);
}

} // namespace

SavePresentationButton::SavePresentationButton(FileToolbar& toolbar)
    : m_toolbar(toolbar)
{
    EventManager::OnPresentSaveRequired.Attach(this, [this] {
        Preferences::DeleteKey(SavedByHandKey());
        Show(PresentSaveRequired());
    });
    // Edits that the user saved before leaving are still saved when the presentation opens again, even while
    // the server lacks them.
    Show(PresentSaveRequired() && !Preferences::HasKey(SavedByHandKey()));
}

bool SavePresentationButton::PresentSaveRequired()
{
    return Static::ActivePresent && Static::ActivePresent->IsChanged;
}

void SavePresentationButton::actButtonPress()
{
    Guarded([this] {
        // Commits first, because an edit still open in a field may be the very one that makes a
        // save necessary. If the save fails, the star and the key stay as they are.
        FileToolbar::CommitOpenEdits();
        if (PresentSaveRequired() && m_toolbar.SaveToCache()) {
            Preferences::SetBool(SavedByHandKey(), true);
            Show(false);
        }
    });
}

void SavePresentationButton::Update()
{
    const bool isRequired = PresentSaveRequired();
    // Reacts to transitions only. After a save by hand the presentation can still count as
    // changed, and showing the state at each update would bring the star straight back.
    if (std::exchange(m_lastPresentSaveRequired, isRequired) != isRequired)
        Show(isRequired);
    if (Input::GetKey(KeyCode::LeftControl) && Input::GetKeyDown(KeyCode::S)
        && !FileToolbar::IsScreenCovered())
        actButtonPress();
}

void SavePresentationButton::Show(bool unsaved)
{
    if (!Static::ActivePresent)
        return;
    m_toolbar.SetTitle(Static::ActivePresent->Name + (unsaved ? "*" : ""));
    // The title is set each time, but QML hears only of a real change.
    if (std::exchange(m_looksUnsaved, unsaved) != unsaved)
        emit changed();
}

} // namespace Dravik::VelantoConnect
