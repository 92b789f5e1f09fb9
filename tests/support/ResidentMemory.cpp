/*
 * Reads and shapes this process's memory through Linux's /proc files, resource limits and the
 * heap.
 */
#include "support/ResidentMemory.h"

#include <cstring>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace Dravik::VelantoConnect::Testing {

double ResidentMegabytes()
{
    double totalPages = 0;
    double residentPages = 0;
    // Both numbers count pages, so 25600 resident pages of 4096 bytes give 100 megabytes.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double PeakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        double kilobytes = 0;
        // The value is in kilobytes. Without this key the function gives 0.
        if (key == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    }
    return 0;
}

void ForgetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::vector<std::unique_ptr<char[]>> FreeInHoles(int megabytes)
{
    constexpr int BlockBytes = 64 * 1024;
    constexpr int BlocksPerMegabyte = 1024 * 1024 / BlockBytes;
    std::vector<std::unique_ptr<char[]>> freed;
    std::vector<std::unique_ptr<char[]>> kept;
    for (int i = 0; i < megabytes * BlocksPerMegabyte; ++i) {
        // A megabyte is 16 blocks, of which the last is kept: 2 megabytes make 32 blocks and keep
        // numbers 15 and 31. The others are freed on return.
        auto& block = (i % 16 == 15 ? kept : freed).emplace_back(new char[BlockBytes]);
        // Pages become resident only once they are written to.
        std::memset(block.get(), 1, BlockBytes);
    }
    return kept;
}

void LimitAddressSpaceToAFewMore(int moreMegabytes)
{
    std::ifstream status("/proc/self/status");
    double usedKilobytes = 0;
    for (std::string key; status >> key;) {
        if (key == "VmSize:" && status >> usedKilobytes)
            break;
    }
    rlimit bound{};
    getrlimit(RLIMIT_AS, &bound);
    // Only the soft limit changes, and it counts address space, not resident memory.
    bound.rlim_cur = static_cast<rlim_t>(usedKilobytes * 1024 + double(moreMegabytes) * 1024 * 1024);
    setrlimit(RLIMIT_AS, &bound);
}

} // namespace Dravik::VelantoConnect::Testing
