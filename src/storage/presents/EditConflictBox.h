#pragma once

#include "platform/loop/Task.h"
#include "ui/dialogs/DialogBox.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// Asks which stays when a presentation has both unsaved edits and a newer version on the server.
class EditConflictBox : public DialogBox
{
public:
    enum class Choice { KeepEdits, TakeServerVersion };

    /// Enter and Escape both keep the edits. The box goes when the task is stopped.
    static Task<Choice> Ask(QString presentName);

private:
    EditConflictBox(const QString& presentName, QObject* parent);

    void Confirm() override { Choose(Choice::KeepEdits); }
    void Cancel() override { Choose(Choice::KeepEdits); }
    void Decline() override { Choose(Choice::TakeServerVersion); }
    void Choose(Choice choice);

    std::optional<Choice> m_choice;
};

} // namespace Dravik::VelantoConnect
