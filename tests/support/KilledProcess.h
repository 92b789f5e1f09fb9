#pragma once

#include <QByteArray>
#include <QHash>
#include <QRandomGenerator>
#include <QString>

namespace Dravik::VelantoConnect::Testing {

/// Starts this test program again to run the disabled test `test`, which reports each step as a line of a
/// word and a number. Waits until it has reported "ready", then until it has reported `awaited` (when given),
/// then a random time of at most `delayMilliseconds` more, and kills it. `reported` gets the number that
/// each word came with last.
void KillAfter(const QString& test, const QByteArray& awaited, int delayMilliseconds,
               QRandomGenerator& random, QHash<QByteArray, int>& reported);

/// For the killed process: one such line, at once on its way.
void Report(const char* word, int number);

} // namespace Dravik::VelantoConnect::Testing
