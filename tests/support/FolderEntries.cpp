/*
 * Makes links, pipes, sockets and devices with direct system calls, and lowers one thread's
 * capabilities for the lifetime of an object. A kind it doesn't know gives false, as does a
 * refused call. The capability change is read, altered and written back as a whole, and undone by
 * the destructor.
 */
#include "support/FolderEntries.h"

#include <QFile>

#include <cstring>
#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace Dravik::VelantoConnect::Testing {

namespace {

bool MakeSocket(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than the field, so that the zeroed address keeps a terminating
    // zero: with 108 bytes, 107 fit and 108 are refused.
    if (std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool isBound =
        socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // Closing the descriptor leaves the bound name in the folder, and that entry is all the caller
    // needs.
    if (socket >= 0)
        ::close(socket);
    return isBound;
}

/// The effective capabilities of this thread, of the first 32, and setting them.
struct Capabilities
{
    // Process id 0 means the calling thread. This version of the interface fills two data
    // elements, so a single one would be overrun.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};

    Capabilities() { ::syscall(SYS_capget, &header, data); }
    void Apply() { ::syscall(SYS_capset, &header, data); }
};

constexpr std::uint32_t FileRights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

} // namespace

bool MakeFolderEntry(const QString& kind, const QString& path, const QString& to)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == "link")
        return ::symlink(QFile::encodeName(to).constData(), name.constData()) == 0;
    if (kind == "pipe")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == "socket")
        return MakeSocket(name);
    if (kind == "device")
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    return false;
}

WithoutFileRights::WithoutFileRights()
{
    Capabilities capabilities;
    m_effective = capabilities.data[0].effective;
    capabilities.data[0].effective &= ~FileRights;
    capabilities.Apply();
}

WithoutFileRights::~WithoutFileRights()
{
    // Only the effective set was lowered. The permitted set still holds the rights, so the thread
    // may raise them again.
    Capabilities capabilities;
    capabilities.data[0].effective = m_effective;
    capabilities.Apply();
}

} // namespace Dravik::VelantoConnect::Testing
