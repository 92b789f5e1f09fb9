#pragma once

#include "ui/canvas/Visual.h"
#include "ui/dialogs/RayBlocker.h"

#include <optional>
#include <vector>

namespace Dravik::VelantoConnect {

/// One choice of a box, with its start state.
struct SelectionData
{
    QString Name;
    bool DefaultValue = false;
};

/// What the standard boxes share: a message, choices to tick and up to three buttons. A box is on the
/// general canvas from `Open` until it is answered, and is then deleted.
///
/// For a dialog of your own, pass your view (its root a `DialogFrame`) and override the answers.
class DialogBox : public Visual
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString iconName MEMBER m_iconName NOTIFY changed)
    Q_PROPERTY(QString confirmText MEMBER m_confirmText NOTIFY changed)
    Q_PROPERTY(QString declineText MEMBER m_declineText NOTIFY changed)
    Q_PROPERTY(QString cancelText MEMBER m_cancelText NOTIFY changed)
    Q_PROPERTY(QStringList choices MEMBER m_choices NOTIFY changed)
    Q_PROPERTY(bool busy MEMBER m_busy NOTIFY changed)
    Q_PROPERTY(QQuickItem* host READ Host NOTIFY changed)

public:
    enum class Blocking { No, Yes };

    explicit DialogBox(Blocking blocking, const QString& view = "MessageBoxView",
                       const QString& module = "Ui");

    void Open();
    /// Takes the box away without an answer.
    void Close();
    bool IsOpen() const;

    QString Message() const { return m_message; }
    QQuickItem* Host() const { return m_host; }
    /// Centres the box over an item; it closes when that item is destroyed.
    void SetHost(QQuickItem* host);

    Q_INVOKABLE void confirm() { Answer(&DialogBox::Confirm); }
    Q_INVOKABLE void decline() { Answer(&DialogBox::Decline); }
    Q_INVOKABLE void cancel() { Answer(&DialogBox::Cancel); }
    Q_INVOKABLE bool isChosen(int index) const { return m_chosen.at(index); }
    Q_INVOKABLE void setChosen(int index, bool chosen) { m_chosen.at(index) = chosen; }

    /// Return, keypad Enter and Space confirm; Escape cancels.
    void PollInput() override;

protected:
    virtual void Confirm() { CloseAndRun(m_onConfirm); }
    virtual void Decline() { Close(); }
    virtual void Cancel() { CloseAndRun(m_onCancel); }

    void CloseAndRun(const Action& action);
    void SetChoices(const std::vector<SelectionData>& selections);
    const std::vector<bool>& Chosen() const { return m_chosen; }

    QString m_title;
    QString m_message;
    QString m_iconName;
    /// A button without a caption is not shown.
    QString m_confirmText;
    QString m_declineText;
    QString m_cancelText;
    bool m_busy = false;
    /// A box without consequences, which may wait until a job that can be stopped is over.
    bool m_onlyInforms = false;
    Action m_onConfirm;
    Action m_onCancel;

private:
    void Answer(void (DialogBox::*answer)());

    Blocking m_blocking;
    std::optional<RayBlocker> m_blocker;
    QStringList m_choices;
    std::vector<bool> m_chosen;
    QPointer<QQuickItem> m_host;
};

} // namespace Dravik::VelantoConnect
