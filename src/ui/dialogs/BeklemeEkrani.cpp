#include "ui/dialogs/BeklemeEkrani.h"

#include "core/text/STR.h"
#include "platform/input/Input.h"
#include "ui/canvas/GeneralCanvas.h"

namespace Dravik::VelantoConnect {

namespace {
constexpr double MarginSeconds = 0.25;
}

BeklemeEkrani::BeklemeEkrani()
    : Visual("WaitScreenView")
    , m_text(STR::PleaseWait())
{}

void BeklemeEkrani::Baslat(const QString& islem_metni, Action islem)
{
    if (!islem_metni.isEmpty())
        m_text = islem_metni;
    GeneralCanvas::Add(this, Stacking::Covering);
    m_tasks.Run(RunCovered(std::move(islem)));
}

void BeklemeEkrani::PollInput()
{
    if (!m_hasRun)
        std::ranges::for_each(Input::KeysDown(), Input::ConsumeKey);
}

Task<> BeklemeEkrani::RunCovered(Action action)
{
    co_await WaitSeconds(MarginSeconds);
    Guarded([&action] { Invoke(action); });
    m_hasRun = true;
    co_await WaitSeconds(MarginSeconds);
    GeneralCanvas::Remove(this);
}

} // namespace Dravik::VelantoConnect
