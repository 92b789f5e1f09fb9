/*
 * Builds the row that opens a password window, and sends the change to the server from there. The
 * window's button hands its three texts to ChangePassword, which stops at a mismatch or else
 * starts SendChange behind the progress display. SendChange ends that display and reports the
 * outcome.
 */
#include "settings/pages/AccountSettings.h"

#include "server/account/LicenseServer.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "settings/rows/FormInputs.h"
#include "ui/Araclar.h"
#include "ui/inspector/Inspect.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double WindowWidthPixels = 380;
constexpr double SpacerHeightPixels = 8;

// The passwords are taken by value because the coroutine outlives its caller's references. The
// window is a QPointer, as it may be destroyed during the wait.
Task<> SendChange(QString oldPassword, QString newPassword, QPointer<InspectWindow> window)
{
    const auto reply = co_await Process(DataServer_ChangePassword{oldPassword, newPassword});
    // A missing reply counts as failure, just like one with an error message. On failure the
    // window is left open, so the user can try again.
    const bool isChanged = reply && reply->Error.Message.isEmpty();
    DProgress::End();
    if (isChanged && window)
        window->Exit();
    Araclar::uyariPenceresi(isChanged ? STR::PasswordChangeSuccess() : STR::PasswordChangeFailed());
}

void ChangePassword(const QString& oldPassword, const QString& newPassword, const QString& reNewPassword,
                    InspectWindow* window)
{
    if (newPassword != reNewPassword) {
        Araclar::uyariPenceresi(STR::PasswordsDoesNotMatch());
        return;
    }
    DProgress::Begin();
    DProgress::Run(SendChange(oldPassword, newPassword, window));
}

void OpenPasswordWindow()
{
    InspectWindow* window = RuntimeInspectEditor::DrawWindow(STR::ChangePassword());
    window->SetWidth(WindowWidthPixels);

    const auto addField = [window](const QString& title) {
        return window->Add<IN_TextWithInput>()->Set(title, {}, InspectTextBox::Password);
    };
    IN_TextWithInput* oldPass = addField(STR::YourCurrentPassword());
    IN_TextWithInput* pass1 = addField(STR::NewPassword());
    IN_TextWithInput* pass2 = addField(STR::ReEnterNewPassword());

    // Both new fields run this check, so correcting either one clears the mark. It sits on the
    // second field: "abc" above and "ab" below marks the lower one until the texts agree.
    // ChangePassword compares them again, as the mark does not stop the button.
    const auto markMismatch = [pass1, pass2](const QString&) {
        pass2->SetInvalid(pass1->GetText() != pass2->GetText());
    };
    pass1->OnInputChanged(markMismatch);
    pass2->OnInputChanged(markMismatch);

    window->Add<InspectSpacer>()->SetHeight(SpacerHeightPixels);
    auto* change = window->Add<InspectButton>()->Set(STR::Change(), [=] {
        ChangePassword(oldPass->GetText(), pass1->GetText(), pass2->GetText(), window);
    });
    change->SetAccent(true);
    oldPass->Focus();
}

} // namespace

void AccountSettings::OnStart()
{
    const bool isSignedIn = ApplicationContainer::IsLoggedIn;
    AddButton(STR::ChangePassword(), OpenPasswordWindow)
        ->Describe(isSignedIn ? STR::Pick("Yeni şifre bir sonraki girişte geçerli olur.",
                                          "The new password applies from the next sign-in.")
                              : STR::Pick("Şifrenizi değiştirmek için giriş yapın.",
                                          "Sign in to change your password."))
        ->SetInteractable(isSignedIn);
}

void AccountSettings::OnMenuClick()
{
    LicenseServerController::OpenAccountPage();
}

} // namespace Dravik::VelantoConnect
