/*
 * Collects typed text in boxes that differ in how they check it and hand it over. A Hazirla method
 * stores limits and callbacks, then Ask fills the field and opens the box. Confirm may refuse the
 * text, which locks the field until a warning is closed, or pass on to the base, which closes the
 * box and runs the callback. Text reaches the owner as an argument, through a static member or
 * through an event. Limits and the multiline flag must be set before Ask, because SetInputText
 * applies them to the default text.
 */
#include "ui/dialogs/InputBoxes.h"

#include "core/text/STR.h"
#include "core/text/StringExtensions.h"
#include "platform/input/Input.h"
#include "platform/math/Vector.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/dialogs/MessageBoxes.h"

namespace Dravik::VelantoConnect {

namespace {

/// Without ICU, Qt lowers "I" and "İ" by the English rules whatever the locale.
QString Lowered(QString text)
{
    // With this, "IŞIK" becomes "ışık"; toLower alone would give "işik".
    if (STR::IsTurkish())
        text.replace("I", "ı").replace("İ", "i");
    return text.toLower();
}

} // namespace

InputBox::InputBox(Blocking blocking, const QString& view)
    : DialogBox(blocking, view)
{}

void InputBox::SetInputText(const QString& text)
{
    // A field of one line shows a pasted or stored line break as a blank, and keeps it as one.
    const QString line = m_multiline ? text : StringExtensions::OnOneLine(text);
    // With a limit of 5, "abcdefg" is kept as "abcde".
    m_text = m_characterLimit > 0 ? line.left(m_characterLimit) : line;
    emit changed();
}

void InputBox::PollInput()
{
    // While a text field has the keyboard, Return and Space belong to it, so only Escape is taken
    // here. A multiline box never confirms by key from this method.
    if (!m_multiline && !Input::IsTextFieldFocused())
        DialogBox::PollInput();
    else if (GeneralCanvas::TakeKey({KeyCode::Escape}))
        cancel();
}

void InputBox::Ask(const QString& title, const QString& text, bool required)
{
    m_title = title;
    if (required)
        m_cancelText.clear();
    SetInputText(text);
    Open();
}

void InputBox::Refuse(const QString& reason)
{
    // Keeps the text as it is until the warning has been closed.
    Change(m_readOnly, true);
    (new UyariPenceresi)->Hazirla(reason, [box = QPointer(this)] {
        // The box may be gone before the warning is, for instance when its host was destroyed.
        if (!box)
            return;
        box->Change(box->m_readOnly, false);
        emit box->editingResumed();
    });
}

MetinGirisPenceresi::MetinGirisPenceresi()
    : InputBox(Blocking::Yes)
{}

void MetinGirisPenceresi::Hazirla(const QString& baslik, const QString& varsayilan,
                                  const QString& cakismaMesaji, const QStringList& yasakliListe,
                                  TextAction metinGirildiginde, Action iptalEdildiginde, bool zorunlu,
                                  int karakterSiniri, int minimum_karakter)
{
    // Objection lowers the typed text in the same way, so the comparison ignores case.
    for (const QString& forbidden : yasakliListe)
        m_forbidden << Lowered(forbidden);
    m_clashMessage = cakismaMesaji;
    m_minimumLength = minimum_karakter;
    m_characterLimit = karakterSiniri;
    // Reads the text when the user confirms, so it is the trimmed and checked one and not the
    // default.
    m_onConfirm = [this, metinGirildiginde] { Invoke(metinGirildiginde, GetInputText()); };
    m_onCancel = std::move(iptalEdildiginde);
    Ask(baslik, varsayilan, zorunlu);
}

void MetinGirisPenceresi::Confirm()
{
    // Trimmed before the check, so outer blanks do not count: "  ab  " has 2 characters and fails
    // a minimum of 3.
    SetInputText(GetInputText().trimmed());
    if (const auto objection = Objection(GetInputText()))
        Refuse(*objection);
    else
        InputBox::Confirm();
}

std::optional<QString> MetinGirisPenceresi::Objection(const QString& text) const
{
    // Tested before the length, so a text that is both forbidden and too short is reported as a
    // clash.
    if (m_forbidden.contains(Lowered(text)))
        return m_clashMessage;
    if (text.size() < m_minimumLength)
        return STR::Format(STR::Required_AtLeastXCharacters(), m_minimumLength);
    return std::nullopt;
}

MetinGirisTogglePenceresi::MetinGirisTogglePenceresi()
    : InputBox(Blocking::Yes)
{}

void MetinGirisTogglePenceresi::Hazirla(const QString& baslik, const QString& varsayilan,
                                        const QString& toggleMetni,
                                        std::function<void(const QString&, bool)> metinGirildiginde,
                                        Action iptalEdildiginde, bool zorunlu)
{
    // The toggle is the only choice, hence index 0 in the action below.
    SetChoices({{toggleMetni, false}});
    m_onConfirm = [this, metinGirildiginde] { Invoke(metinGirildiginde, GetInputText(), isChosen(0)); };
    m_onCancel = std::move(iptalEdildiginde);
    Ask(baslik, varsayilan, zorunlu);
}

void MetinGirisTogglePenceresi::Confirm()
{
    constexpr int MinimumLength = 3;
    SetInputText(GetInputText().trimmed());
    if (GetInputText().size() < MinimumLength)
        Refuse(STR::AtLeast3CharactersRequired());
    else
        InputBox::Confirm();
}

MultilineGirisPenceresi::MultilineGirisPenceresi()
    : InputBox(Blocking::No)
{
    m_multiline = true;
}

void MultilineGirisPenceresi::Hazirla(const QString& baslik, const QString& varsayilan,
                                      Action metinGirildiginde, bool zorunlu, Action iptalEdildiginde)
{
    m_onConfirm = std::move(metinGirildiginde);
    m_onCancel = std::move(iptalEdildiginde);
    Ask(baslik, varsayilan, zorunlu);
}

void MultilineGirisPenceresi::Confirm()
{
    // Stored before the base runs the action, which gets no argument and can read the text here.
    // Only spaces are split, so line breaks stay: "a   b " becomes "a b".
    kayitliMetin = GetInputText().split(' ', Qt::SkipEmptyParts).join(' ');
    InputBox::Confirm();
}

AciklamaGirisPenceresi::AciklamaGirisPenceresi()
    : InputBox(Blocking::Yes)
{
    m_multiline = true;
}

void AciklamaGirisPenceresi::Hazirla(const QString& baslik, const QString& varsayilan,
                                     TextAction metinGirildiginde, bool zorunlu, int karakterSiniri,
                                     bool /*ciftSatir*/, bool tekSatir)
{
    // Replaces the constructor's setting. With tekSatir, the default text loses its line breaks as
    // soon as Ask stores it.
    m_multiline = !tekSatir;
    m_characterLimit = karakterSiniri;
    m_onConfirm = [this, metinGirildiginde] { Invoke(metinGirildiginde, GetInputText()); };
    Ask(baslik, varsayilan, zorunlu);
}

InputMessageBoxVerifierView::InputMessageBoxVerifierView()
    : InputBox(Blocking::No)
{}

InputMessageBoxVerifierView* InputMessageBoxVerifierView::SetContext(const InputData& data)
{
    Ask(data.Title, data.DefaultInputValue, false);
    return this;
}

void InputMessageBoxVerifierView::Denied()
{
    SetWaiting(false);
    emit editingResumed();
}

void InputMessageBoxVerifierView::Confirm()
{
    // First, because the owner may answer from within the event.
    SetWaiting(true);
    OnSubmit.Raise(GetInputText());
}

void InputMessageBoxVerifierView::Cancel()
{
    // Raised before closing, so a handler still finds the box and its text. The base's stored
    // cancel action plays no part here.
    OnCancel.Raise();
    Close();
}

void InputMessageBoxVerifierView::SetWaiting(bool waiting)
{
    // Busy makes Answer drop confirming and cancelling alike, so the buttons cannot end the wait;
    // read-only keeps the submitted text unchanged meanwhile.
    m_readOnly = m_busy = waiting;
    emit changed();
}

AraEkranPaneli::AraEkranPaneli()
    : InputBox(Blocking::No, "SizedTextBoxView")
{
    m_multiline = true;
}

void AraEkranPaneli::Hazirla(const QString& varsayilan, Action metinGirildiginde, Action iptalEdildiginde)
{
    m_onConfirm = std::move(metinGirildiginde);
    m_onCancel = std::move(iptalEdildiginde);
    Ask(STR::Pick("Metin", "Text"), varsayilan, false);
}

void AraEkranPaneli::setSizeShare(double share)
{
    constexpr double SmallestSize = 20;
    constexpr double LargestSize = 100;
    // A share of 0 gives size 20, 0.5 gives 60 and 1 gives 100.
    Change(m_fontSize, qRound(Lerp(SmallestSize, LargestSize, share)));
}

void AraEkranPaneli::Confirm()
{
    // Both values are stored before the base runs the action, which takes no arguments. They are
    // shared by all boxes of this type, so the next confirmation overwrites them.
    kayitliBoyut = m_fontSize;
    kayitliMetin = GetInputText();
    InputBox::Confirm();
}

} // namespace Dravik::VelantoConnect
