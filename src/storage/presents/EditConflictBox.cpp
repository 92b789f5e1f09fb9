/*
 * Shows the conflict as a dialog and suspends the asking task until a button or key has set
 * `m_choice`. The handlers all end in `Choose`, which stores the answer that `Ask` is waiting for.
 */
#include "storage/presents/EditConflictBox.h"

#include "core/text/STR.h"
#include "platform/loop/Waits.h"

namespace Dravik::VelantoConnect {

Task<EditConflictBox::Choice> EditConflictBox::Ask(QString presentName)
{
    // The owner lives in the coroutine's frame and the box is its child, so the box is deleted
    // when the task returns or is destroyed while waiting.
    QObject owner;
    auto* box = new EditConflictBox(presentName, &owner);
    box->Open();
    co_await WaitUntil([box] { return box->m_choice.has_value(); });
    co_return *box->m_choice;
}

EditConflictBox::EditConflictBox(const QString& presentName, QObject* parent)
    : DialogBox(Blocking::Yes)
{
    setParent(parent);
    m_title = presentName;
    m_message = STR::Pick(
        "Bu sunum ya da bağlı bir sahnesi sunucuda değişti, ancak bu cihazda henüz sunucuya "
        "kaydetmediğiniz değişiklikler var.\n\n"
        "Değişikliklerinizi korursanız, sunucuya kaydettiğinizde bağlı sahneler dahil oradaki sürümün "
        "yerini alırlar. Sunucudaki sürümü kullanırsanız silinirler.",
        "This presentation, or a linked scene in it, has changed on the server, but this device has edits "
        "that you have not saved there yet.\n\n"
        "If you keep your edits, saving them will replace the server's version, linked scenes included. "
        "If you use the server's version, they are discarded.");
    m_confirmText = STR::Pick("Değişikliklerimi Koru", "Keep My Edits");
    m_declineText = STR::Pick("Sunucudakini Kullan", "Use Server's Version");
    m_cancelText.clear();
}

void EditConflictBox::Choose(Choice choice)
{
    // Stored before closing, so that the answer is there whatever closing sets off.
    m_choice = choice;
    Close();
}

} // namespace Dravik::VelantoConnect
