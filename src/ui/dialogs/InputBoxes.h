#pragma once

#include "ui/dialogs/DialogBox.h"

namespace Dravik::VelantoConnect {

using TextAction = std::function<void(const QString&)>;

/// A box with a text field.
class InputBox : public DialogBox
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString text READ GetInputText WRITE SetInputText NOTIFY changed)
    Q_PROPERTY(int characterLimit MEMBER m_characterLimit NOTIFY changed)
    Q_PROPERTY(bool multiline MEMBER m_multiline NOTIFY changed)
    Q_PROPERTY(bool masked MEMBER m_masked NOTIFY changed)
    Q_PROPERTY(bool readOnly MEMBER m_readOnly NOTIFY changed)

public:
    QString GetInputText() const { return m_text; }
    /// Without line breaks unless `multiline`.
    void SetInputText(const QString& text);
    /// Hides what is typed, for a password or an access code.
    void SetMasked(bool masked) { Change(m_masked, masked); }

    /// Escape cancels. Return confirms one line, also when its field has lost the keyboard.
    void PollInput() override;

signals:
    /// The field should take the keyboard again, with the caret at the end.
    void editingResumed();

protected:
    explicit InputBox(Blocking blocking, const QString& view = "InputBoxView");

    /// A required input has no cancel button.
    void Ask(const QString& title, const QString& text, bool required);
    /// Shows why the text was refused, and lets the user go on typing afterwards.
    void Refuse(const QString& reason);

    /// 0 for no limit.
    int m_characterLimit = 0;
    bool m_multiline = false;
    bool m_readOnly = false;

private:
    QString m_text;
    bool m_masked = false;
};

/// Asks for one line of text, of a minimum length and not among the forbidden ones.
class MetinGirisPenceresi : public InputBox
{
public:
    MetinGirisPenceresi();
    void Hazirla(const QString& baslik, const QString& varsayilan, const QString& cakismaMesaji,
                 const QStringList& yasakliListe, TextAction metinGirildiginde, Action iptalEdildiginde,
                 bool zorunlu, int karakterSiniri, int minimum_karakter);

private:
    void Confirm() override;
    /// The reason why the text is refused, if it is.
    std::optional<QString> Objection(const QString& text) const;

    QStringList m_forbidden;
    QString m_clashMessage;
    int m_minimumLength = 0;
};

/// Asks for one line of text and the state of a toggle.
class MetinGirisTogglePenceresi : public InputBox
{
public:
    MetinGirisTogglePenceresi();
    void Hazirla(const QString& baslik, const QString& varsayilan, const QString& toggleMetni,
                 std::function<void(const QString&, bool)> metinGirildiginde, Action iptalEdildiginde,
                 bool zorunlu);

private:
    void Confirm() override;
};

/// Asks for several lines of text and tidies their spaces.
class MultilineGirisPenceresi : public InputBox
{
public:
    /// The text that was confirmed last.
    static inline QString kayitliMetin;

    MultilineGirisPenceresi();
    void Hazirla(const QString& baslik, const QString& varsayilan, Action metinGirildiginde,
                 bool zorunlu = false, Action iptalEdildiginde = {});

private:
    void Confirm() override;
};

/// Asks for a description, which is passed on as it was typed.
class AciklamaGirisPenceresi : public InputBox
{
public:
    AciklamaGirisPenceresi();
    void Hazirla(const QString& baslik, const QString& varsayilan, TextAction metinGirildiginde, bool zorunlu,
                 int karakterSiniri, bool ciftSatir, bool tekSatir = false);
};

struct InputData
{
    QString Title;
    QString DefaultInputValue;
};

/// An input that waits after `OnSubmit` until its owner calls `Verified` or `Denied`.
class InputMessageBoxVerifierView : public InputBox
{
public:
    InputMessageBoxVerifierView();
    InputMessageBoxVerifierView* SetContext(const InputData& data);
    void Verified() { Close(); }
    void Denied();

    void PollInput() override {}

    Event<const QString&> OnSubmit;
    Event<> OnCancel;

private:
    void Confirm() override;
    void Cancel() override;
    void SetWaiting(bool waiting);
};

/// Asks for a text and, with a slider, its font size.
class AraEkranPaneli : public InputBox
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(int fontSize MEMBER m_fontSize NOTIFY changed)

public:
    /// What was confirmed last.
    static inline QString kayitliMetin;
    static inline int kayitliBoyut = 0;

    AraEkranPaneli();
    void Hazirla(const QString& varsayilan, Action metinGirildiginde, Action iptalEdildiginde = {});
    Q_INVOKABLE void setSizeShare(double share);

private:
    void Confirm() override;

    int m_fontSize = 40;
};

} // namespace Dravik::VelantoConnect
