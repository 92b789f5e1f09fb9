#include "support/media/HeldVideoLoading.h"

#include <QDir>
#include <QFile>

#include <gst/gst.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// Long enough for any test; a test that never lets go then fails instead of hanging.
constexpr std::chrono::seconds LongestHold{60};

struct Hold
{
    std::mutex Lock;
    std::condition_variable Released;
    bool IsHeld = false;
    /// The thread that holds, which opens the players and is never made to wait.
    std::thread::id Holder;
};

Hold& TheHold()
{
    // Never destroyed: a process may end while a thread still waits here.
    static Hold& hold = *new Hold;
    return hold;
}

// GStreamer's threads may still push while the process ends, after the application is gone, so this asks
// nothing of Qt.
void WaitWhileHeld()
{
    Hold& hold = TheHold();
    std::unique_lock lock(hold.Lock);
    if (std::this_thread::get_id() == hold.Holder)
        return;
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

/// GStreamer calls the hooks of a tracer on the threads that do the work. Hooks cannot be taken back, so a
/// tracer stays for the whole process.
void InstallTracer(const char* name, std::initializer_list<std::pair<const char*, GCallback>> hooks)
{
    gst_init(nullptr, nullptr);
    const GType type = g_type_register_static_simple(GST_TYPE_TRACER, name, sizeof(GstTracerClass), nullptr,
                                                     sizeof(GstTracer), nullptr, GTypeFlags{});
    auto* tracer = static_cast<GstTracer*>(g_object_new(type, nullptr));
    gst_object_ref_sink(tracer);
    for (const auto& [hook, callback] : hooks)
        gst_tracing_register_hook(tracer, hook, callback);
}

/// The hooks come before every push; they do nothing while nothing is held.
void InstallHooksOnce()
{
    static const bool isInstalled = [] {
        InstallTracer("VelantoHeldLoadingTracer", {{"pad-push-pre", AsCallback(&BeforeBufferPush)},
                                                   {"pad-push-list-pre", AsCallback(&BeforeListPush)}});
        return true;
    }();
    (void)isInstalled;
}

std::atomic<int> s_livePipelines = 0;

void ForgetPipeline(gpointer /*data*/, GObject* /*pipeline*/)
{
    --s_livePipelines;
}

void OnElementNew(GObject* /*tracer*/, GstClockTime /*time*/, GstElement* element)
{
    if (!GST_IS_PIPELINE(element))
        return;
    ++s_livePipelines;
    g_object_weak_ref(G_OBJECT(element), &ForgetPipeline, nullptr);
}

} // namespace

HeldVideoLoading::HeldVideoLoading()
{
    InstallHooksOnce();
    const std::scoped_lock lock(TheHold().Lock);
    TheHold().IsHeld = true;
    TheHold().Holder = std::this_thread::get_id();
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

void CountPipelines()
{
    static const bool isInstalled = [] {
        InstallTracer("VelantoPipelineCounter", {{"element-new", AsCallback(&OnElementNew)}});
        g_thread_pool_set_max_unused_threads(0);
        return true;
    }();
    (void)isInstalled;
}

int LivePipelines()
{
    return s_livePipelines;
}

int LiveThreads()
{
    const QDir threads("/proc/self/task");
    return static_cast<int>(std::ranges::count_if(
        threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot), [&](const QString& thread) {
            QFile name(threads.filePath(thread + "/comm"));
            return !name.open(QIODevice::ReadOnly) || !name.readAll().startsWith("Thread (pooled)");
        }));
}

} // namespace Dravik::VelantoConnect::Testing
