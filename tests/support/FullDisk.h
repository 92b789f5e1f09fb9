#pragma once

#include <sys/resource.h>

namespace Dravik::VelantoConnect::Testing {

/// While it lives, every write to a file of this process fails as on a full disk: the limit of a file's size
/// drops to nothing, and a write beyond it fails with an error instead of ending the process. Processes
/// started meanwhile inherit the limit. With `roomPerFile`, files up to that size are still written, as on a
/// disk that fills at the first large file.
class FullDisk
{
public:
    explicit FullDisk(rlim_t roomPerFile = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};

} // namespace Dravik::VelantoConnect::Testing
