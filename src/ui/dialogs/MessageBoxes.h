#pragma once

#include "ui/dialogs/DialogBox.h"

namespace Dravik::VelantoConnect {

/// The warning box: a message and one button.
class UyariPenceresi : public DialogBox
{
public:
    /// The last warning that was prepared, while it exists.
    static inline QPointer<UyariPenceresi> aktif;

    UyariPenceresi();
    UyariPenceresi* Hazirla(const QString& mesaj, Action kapandiginda = {});
    void kapat() { confirm(); }
};

/// The confirm box: a question answered with yes or no.
class OnayPenceresi : public DialogBox
{
public:
    explicit OnayPenceresi(Blocking blocking = Blocking::Yes);
    void Hazirla(const QString& onayMetni, Action onaylandiginda, Action iptalEdildiginde = {});
    void onayla() { confirm(); }
    void iptalEt() { cancel(); }
};

/// The confirm box with one toggle, whose state goes with a yes.
class OnayTogglePenceresi : public OnayPenceresi
{
public:
    OnayTogglePenceresi();
    void Hazirla(const QString& onay_metni, const QString& toggle_metni, bool toggle_varsayilan,
                 std::function<void(bool)> onaylandiginda, Action iptalEdildiginde = {});
};

class MessageBoxSaveQuestion : public DialogBox
{
public:
    MessageBoxSaveQuestion();
    void Prepare(const QString& message, Action onSave, Action onDontSave, Action onCancel = {});

private:
    void Decline() override { CloseAndRun(m_onDontSave); }

    Action m_onDontSave;
};

struct SelectQuestionData
{
    QString Question;
    std::vector<SelectionData> Selections;
    /// Gets one state for each selection, in order.
    std::function<void(std::vector<bool>)> OnApply;
    Action OnCancel;
};

class MessageBoxSelectQuestion : public DialogBox
{
public:
    MessageBoxSelectQuestion();
    void Prepare(const SelectQuestionData& data);
};

} // namespace Dravik::VelantoConnect
