#include "home/Prompts.h"

#include "core/text/STR.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int LongestName = 40;
constexpr int ShortestName = 3;

} // namespace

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

Task<std::optional<QString>> AskPresentName(QString title, QString suggestion)
{
    const Deferred<std::optional<QString>> name;
    Araclar::metinGiris(
        title, suggestion, STR::PresentNameExists(), {}, [name](const QString& text) { name.Resolve(text); },
        [name] { name.Resolve(std::nullopt); }, false, LongestName, ShortestName);
    co_return co_await name.Result();
}

} // namespace Dravik::VelantoConnect
