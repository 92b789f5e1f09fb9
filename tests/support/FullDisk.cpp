/*
 * Lowers only the soft limit, as the kept hard limit lets the destructor raise it again, and
 * ignores SIGXFSZ meanwhile.
 */
#include "support/FullDisk.h"

#include <csignal>

namespace Dravik::VelantoConnect::Testing {

FullDisk::FullDisk(rlim_t roomPerFile)
{
    getrlimit(RLIMIT_FSIZE, &m_before);
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{roomPerFile, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &room);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_handler);
}

} // namespace Dravik::VelantoConnect::Testing
