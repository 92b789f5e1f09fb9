#pragma once

#include <QString>

namespace Dravik::VelantoConnect {

/// Whether a person is at standard input.
bool IsInteractive();

void PrintLine(const QString& text);

/// One line of standard input. The prompt is shown only to a person.
QString AskLine(const QString& prompt);

/// A person types it twice, unseen; anything else gives one line.
QString AskNewPassword();

} // namespace Dravik::VelantoConnect
