#include "support/media/HeldVideoLoading.h"

#include <QCoreApplication>
#include <QThread>

#include <gst/gst.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// Long enough for any test; a test that never lets go then fails instead of hanging.
constexpr std::chrono::seconds LongestHold{60};

struct Hold
{
    std::mutex Lock;
    std::condition_variable Released;
    bool IsHeld = false;
};

Hold& TheHold()
{
    static Hold hold;
    return hold;
}

void WaitWhileHeld()
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return;
    Hold& hold = TheHold();
    std::unique_lock lock(hold.Lock);
    hold.Released.wait_for(lock, LongestHold, [&] { return !hold.IsHeld; });
}

void BeforeBufferPush(GObject* /*tracer*/, GstClockTime /*time*/, GstPad* /*pad*/, GstBuffer* /*buffer*/)
{
    WaitWhileHeld();
}

void BeforeListPush(GObject* /*tracer*/, GstClockTime /*time*/, GstPad* /*pad*/, GstBufferList* /*list*/)
{
    WaitWhileHeld();
}

template <typename Function>
GCallback AsCallback(Function* function)
{
    return reinterpret_cast<GCallback>(reinterpret_cast<void (*)()>(function));
}

/// GStreamer calls these hooks of a tracer on the threads that move the data, before every push. Hooks
/// cannot be taken back, so the tracer stays for the whole process and does nothing while nothing is held.
void InstallHooksOnce()
{
    static const bool isInstalled = [] {
        gst_init(nullptr, nullptr);
        const GType type =
            g_type_register_static_simple(GST_TYPE_TRACER, "VelantoHeldLoadingTracer", sizeof(GstTracerClass),
                                          nullptr, sizeof(GstTracer), nullptr, GTypeFlags{});
        auto* tracer = static_cast<GstTracer*>(g_object_new(type, nullptr));
        gst_object_ref_sink(tracer);
        gst_tracing_register_hook(tracer, "pad-push-pre", AsCallback(&BeforeBufferPush));
        gst_tracing_register_hook(tracer, "pad-push-list-pre", AsCallback(&BeforeListPush));
        return true;
    }();
    (void)isInstalled;
}

} // namespace

HeldVideoLoading::HeldVideoLoading()
{
    InstallHooksOnce();
    const std::scoped_lock lock(TheHold().Lock);
    TheHold().IsHeld = true;
}

HeldVideoLoading::~HeldVideoLoading()
{
    LetGo();
}

void HeldVideoLoading::LetGo()
{
    {
        const std::scoped_lock lock(TheHold().Lock);
        TheHold().IsHeld = false;
    }
    TheHold().Released.notify_all();
}

} // namespace Dravik::VelantoConnect::Testing
