#include "platform/system/QmlSetup.h"

#include <QThread>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

namespace Dravik::VelantoConnect::Testing {
namespace {

double ResidentMegabytes()
{
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

#ifdef __GLIBC__
TEST(Memory, WhatTheHeapHoldsFreeGoesBackOnceASecondAndNotWhileItIsSmall)
{
    // Blocks of the size of a frame's scratch buffers, held below one that stays so that the top of the
    // heap cannot be given back on its own.
    constexpr int BlockBytes = 64 * 1024;
    const auto fill = [](int megabytes) {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < megabytes * 16; ++i) {
            blocks.emplace_back(new char[BlockBytes]);
            std::memset(blocks.back().get(), 1, BlockBytes);
        }
        return blocks;
    };
    ReturnFreeMemory();
    QThread::msleep(1100);

    auto small = fill(8);
    const auto smallGuard = std::make_unique<char[]>(BlockBytes);
    small.clear();
    const double beforeSmall = ResidentMegabytes();
    ReturnFreeMemory();
    EXPECT_GT(ResidentMegabytes(), beforeSmall - 4) << "a frame's worth of free memory is kept";

    QThread::msleep(1100);
    auto large = fill(96);
    const auto largeGuard = std::make_unique<char[]>(BlockBytes);
    std::memset(largeGuard.get(), 1, BlockBytes);
    large.clear();
    const double before = ResidentMegabytes();
    ReturnFreeMemory();
    EXPECT_LT(ResidentMegabytes(), before - 64);

    // Within the second, nothing is given back however much is free.
    large = fill(96);
    const auto lastGuard = std::make_unique<char[]>(BlockBytes);
    std::memset(lastGuard.get(), 1, BlockBytes);
    large.clear();
    const double within = ResidentMegabytes();
    ReturnFreeMemory();
    EXPECT_GT(ResidentMegabytes(), within - 16);
}
#endif

} // namespace
} // namespace Dravik::VelantoConnect::Testing
