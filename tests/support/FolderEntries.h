#pragma once

#include <QString>

#include <cstdint>

namespace Dravik::VelantoConnect::Testing {

/// Makes at `path` something that is neither a regular file nor a folder: a "link" to `to`, a "pipe", a
/// "socket" or a "device" (one that reads nothing). Gives false when the system does not let this process
/// make it, as a device without the right to.
[[nodiscard]] bool MakeFolderEntry(const QString& kind, const QString& path, const QString& to = {});

/// While it lives, this thread opens only what its rights allow, as any user but root: root opens every file
/// whatever its mode.
class WithoutFileRights
{
public:
    WithoutFileRights();
    ~WithoutFileRights();
    WithoutFileRights(const WithoutFileRights&) = delete;
    WithoutFileRights& operator=(const WithoutFileRights&) = delete;

private:
    std::uint32_t m_effective = 0;
};

} // namespace Dravik::VelantoConnect::Testing
