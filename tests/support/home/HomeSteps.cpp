/*
 * Acts out what a user does on these screens by finding items by their text and sending clicks and
 * keys to the window. Labels are picked for the language in use, so the steps work in both. A step
 * that cannot find its row's button, or whose overlay does not end, throws and so stops the test
 * there.
 */
#include "support/home/HomeSteps.h"

#include "core/text/STR.h"
#include "support/TestEnvironment.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

// Searches depth first, testing a child before its own children. A hidden child is skipped with
// all that is below it, and `parent` itself is never compared.
QQuickItem* VisibleChild(QQuickItem* parent, const QString& text)
{
    for (QQuickItem* child : parent->childItems()) {
        if (!child->isVisible())
            continue;
        if (QQuickItem* found = child->property("text") == text ? child : VisibleChild(child, text))
            return found;
    }
    return nullptr;
}

} // namespace

void EnterCredentials(const WindowDriver& window, const TestUser& user)
{
    const QString mailField = STR::Pick("E-posta", "E-mail");
    // The button is clicked only when the mail field is not there yet, so the step also works with
    // the fields already up.
    if (!window.Find(mailField))
        window.Click(STR::Pick("Giriş Yap", "Sign In"));
    window.Fill(mailField, user.Mail);
    window.Fill(STR::Pick("Şifre", "Password"), user.Password);
    window.Press(Qt::Key_Return);
}

void ClickInRow(const WindowDriver& window, const QString& presentName, const QString& button)
{
    const QString row = "presentation:" + presentName;
    window.CenterOf(row);
    // The search starts at the row's own item, since other rows can have a button with the same
    // label.
    const QQuickItem* item = VisibleChild(window.WaitFor(row), button);
    if (!item)
        throw std::runtime_error(row.toStdString() + " has no button " + button.toStdString());
    window.ClickAt(item->mapToScene(item->boundingRect().center()).toPoint());
}

void ChooseFromRowMenu(const WindowDriver& window, const QString& presentName, const QString& entry)
{
    ClickInRow(window, presentName, STR::Pick("Diğer işlemler", "More actions"));
    window.Click(entry);
}

void AnswerNamePrompt(const WindowDriver& window, const QString& name)
{
    window.Fill("dialogInput", name);
    window.Press(Qt::Key_Return);
}

void WaitForOverlayToEnd()
{
    // An overlay that the last action is about to start gets two frames to appear; otherwise the
    // wait could end before it began.
    StepFrames(2);
    if (!StepUntil([] { return !DProgress::InProgress(); }))
        throw std::runtime_error("The progress overlay stayed.");
    StepFrames(2);
}

} // namespace Dravik::VelantoConnect::Testing
