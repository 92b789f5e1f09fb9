/*
 * Fills the shared box with the icon, captions and actions of the common questions. Constructors
 * set what is fixed; the method called next adds the message and the actions and then opens the
 * box. The actions run after the box has closed, and ticked choices are read at that moment.
 */
#include "ui/dialogs/MessageBoxes.h"

#include "core/text/STR.h"

namespace Dravik::VelantoConnect {

UyariPenceresi::UyariPenceresi()
    : DialogBox(Blocking::Yes)
{
    m_iconName = "info";
    m_cancelText.clear();
}

UyariPenceresi* UyariPenceresi::Hazirla(const QString& mesaj, Action kapandiginda)
{
    m_message = mesaj;
    // What happens on closing may be what a job waits for.
    m_onlyInforms = !kapandiginda;
    // The button confirms and Escape cancels, so both get the same action. The move may empty the
    // parameter, which is why it is tested for m_onlyInforms beforehand.
    if (kapandiginda)
        m_onCancel = m_onConfirm = std::move(kapandiginda);
    aktif = this;
    Open();
    return this;
}

OnayPenceresi::OnayPenceresi(Blocking blocking)
    : DialogBox(blocking)
{
    m_iconName = "help";
    m_confirmText = STR::Pick("Evet", "Yes");
    m_cancelText = STR::Pick("Hayır", "No");
}

void OnayPenceresi::Hazirla(const QString& onayMetni, Action onaylandiginda, Action iptalEdildiginde)
{
    m_message = onayMetni;
    m_onConfirm = std::move(onaylandiginda);
    m_onCancel = std::move(iptalEdildiginde);
    Open();
}

OnayTogglePenceresi::OnayTogglePenceresi()
    : OnayPenceresi(Blocking::No)
{}

void OnayTogglePenceresi::Hazirla(const QString& onay_metni, const QString& toggle_metni,
                                  bool toggle_varsayilan, std::function<void(bool)> onaylandiginda,
                                  Action iptalEdildiginde)
{
    // Added before the base opens the box; the toggle is the only choice and so has index 0.
    SetChoices({{toggle_metni, toggle_varsayilan}});
    const auto passState = [this, onaylandiginda] { Invoke(onaylandiginda, isChosen(0)); };
    OnayPenceresi::Hazirla(onay_metni, passState, std::move(iptalEdildiginde));
}

MessageBoxSaveQuestion::MessageBoxSaveQuestion()
    : DialogBox(Blocking::No)
{
    m_iconName = "save";
    m_confirmText = STR::Save();
    // This caption makes the third button appear.
    m_declineText = STR::Pick("Kaydetme", "Don't Save");
}

void MessageBoxSaveQuestion::Prepare(const QString& message, Action onSave, Action onDontSave,
                                     Action onCancel)
{
    m_message = message;
    m_onConfirm = std::move(onSave);
    // Kept in a member of its own, as the base has no action for declining and would only close.
    m_onDontSave = std::move(onDontSave);
    m_onCancel = std::move(onCancel);
    Open();
}

MessageBoxSelectQuestion::MessageBoxSelectQuestion()
    : DialogBox(Blocking::Yes)
{
    m_iconName = "checklist";
    m_confirmText = STR::Pick("Uygula", "Apply");
}

void MessageBoxSelectQuestion::Prepare(const SelectQuestionData& data)
{
    m_message = data.Question;
    // Copies the callback, so the data need not outlive this call. The states come in the order of
    // the selections: with only the second of three ticked, they are false, true, false.
    m_onConfirm = [this, onApply = data.OnApply] { Invoke(onApply, Chosen()); };
    m_onCancel = data.OnCancel;
    SetChoices(data.Selections);
    Open();
}

} // namespace Dravik::VelantoConnect
