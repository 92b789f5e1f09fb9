#pragma once

#include <memory>
#include <vector>

namespace Dravik::VelantoConnect::Testing {

/// The memory of this process that is resident now, in megabytes.
double ResidentMegabytes();

/// The most memory of this process that has been resident since it started or since `ForgetPeakResident`, in
/// megabytes.
double PeakResidentMegabytes();
void ForgetPeakResident();

/// Takes this many megabytes from the heap in blocks of the size of a frame's scratch buffers, and frees all
/// but one in sixteen, which it gives back to be kept: what is freed then lies in holes that only a return of
/// the heap's free pages to the system gives back.
std::vector<std::unique_ptr<char[]>> FreeInHoles(int megabytes);

/// Bounds this process's address space to what it holds now and `moreMegabytes`, so that what needs more
/// runs out of memory; for a process that ends soon after, such as a death test's.
void LimitAddressSpaceToAFewMore(int moreMegabytes);

} // namespace Dravik::VelantoConnect::Testing
