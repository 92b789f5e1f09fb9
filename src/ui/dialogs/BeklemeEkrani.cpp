/*
 * Covers the window, waits a moment, runs the work, waits again and removes the cover. A plain
 * action is wrapped as a task, so both ways of starting share one path.
 */
#include "ui/dialogs/BeklemeEkrani.h"

#include "core/text/STR.h"
#include "platform/input/Input.h"
#include "platform/system/Guarded.h"
#include "ui/canvas/GeneralCanvas.h"

namespace Dravik::VelantoConnect {

namespace {

// Waited on both sides: work of 1 s keeps the cover up for about 1.5 s.
constexpr double MarginSeconds = 0.25;

Task<> RunAction(Action action)
{
    Guarded([&action] { Invoke(action); });
    co_return;
}

} // namespace

BeklemeEkrani::BeklemeEkrani()
    : Visual("WaitScreenView")
    , m_text(STR::PleaseWait())
{}

void BeklemeEkrani::Baslat(const QString& islem_metni, Action islem)
{
    BaslatGorev(islem_metni, [islem = std::move(islem)] { return RunAction(islem); });
}

void BeklemeEkrani::BaslatGorev(const QString& islem_metni, std::function<Task<>()> gorev)
{
    if (!islem_metni.isEmpty())
        m_text = islem_metni;
    GeneralCanvas::Add(this, Stacking::Covering);
    m_tasks.Run(RunCovered(std::move(gorev)));
}

void BeklemeEkrani::PollInput()
{
    if (!m_hasRun)
        std::ranges::for_each(Input::KeysDown(), Input::ConsumeKey);
}

Task<> BeklemeEkrani::RunCovered(std::function<Task<>()> work)
{
    // Lets frames pass, so that the cover can be drawn before the work stalls them.
    co_await WaitSeconds(MarginSeconds);
    // The screen is uncovered whatever the work throws.
    try {
        co_await work();
    } catch (...) {
        LogCurrentException();
    }
    // Set after a failure too, so PollInput stops consuming keys during the closing margin.
    m_hasRun = true;
    co_await WaitSeconds(MarginSeconds);
    GeneralCanvas::Remove(this);
}

} // namespace Dravik::VelantoConnect
