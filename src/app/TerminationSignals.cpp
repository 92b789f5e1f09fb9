#include "app/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <csignal>

namespace Dravik::VelantoConnect {

namespace {

int s_wakeUp = -1;

/// A signal handler may do next to nothing, so it only wakes the event loop.
void OnSignal(int)
{
    eventfd_write(s_wakeUp, 1);
}

} // namespace

void QuitOnTerminationSignals()
{
    s_wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(s_wakeUp, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });

    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, OnSignal);
}

} // namespace Dravik::VelantoConnect
