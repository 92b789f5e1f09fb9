/*
 * Turns the callbacks of a box into a result that a task can await; each callback holds its own
 * copy of the deferred answer.
 */
#include "ui/dialogs/AwaitedDialogs.h"

#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

Task<bool> Confirm(QString question)
{
    const Deferred<bool> answer;
    Araclar::onayPenceresi(question, [answer] { answer.Resolve(true); }, [answer] { answer.Resolve(false); });
    co_return co_await answer.Result();
}

Task<> Warn(QString message)
{
    const Deferred<bool> closed;
    Araclar::uyariPenceresi(message, [closed] { closed.Resolve(true); });
    co_await closed.Result();
}

} // namespace Dravik::VelantoConnect
