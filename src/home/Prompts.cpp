/*
 * Wraps the callback-based text dialog in an awaitable task: accepting resolves the Deferred with
 * the text, cancelling with nullopt, and the length limits of 3 and 40 go to the dialog.
 */
#include "home/Prompts.h"

#include "core/text/STR.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int LongestName = 40;
constexpr int ShortestName = 3;

} // namespace

Task<std::optional<QString>> AskPresentName(QString title, QString suggestion)
{
    const Deferred<std::optional<QString>> name;
    Araclar::metinGiris(
        title, suggestion, STR::PresentNameExists(), {}, [name](const QString& text) { name.Resolve(text); },
        [name] { name.Resolve(std::nullopt); }, false, LongestName, ShortestName);
    co_return co_await name.Result();
}

} // namespace Dravik::VelantoConnect
