#pragma once

#include "support/TestWindow.h"
#include "support/server/LocalServerFixture.h"

/// What a user does on the sign-in screen and the home screen, in either language.
namespace Dravik::VelantoConnect::Testing {

/// Brings up the fields, fills them and presses Return.
void EnterCredentials(const WindowDriver& window, const TestUser& user);

/// Clicks a button of the row or card of that presentation.
void ClickInRow(const WindowDriver& window, const QString& presentName, const QString& button);
void ChooseFromRowMenu(const WindowDriver& window, const QString& presentName, const QString& entry);
void AnswerNamePrompt(const WindowDriver& window, const QString& name);
void WaitForOverlayToEnd();

} // namespace Dravik::VelantoConnect::Testing
