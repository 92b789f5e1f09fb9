#include "core/files/FileManager.h"

#include "core/files/FileSizeFormatter.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

#include <QDirIterator>
#include <QFile>

#include <QStringDecoder>
#include <cxxabi.h>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Dravik::VelantoConnect {

FolderEntryError::FolderEntryError(Problem problem, const QString& path, const QString& detail)
    : FileError(path + ": " + detail)
    , What(problem)
    , Path(path)
{}

namespace {

namespace fs = std::filesystem;

using LogFunction = void (*)(const QString&);

fs::path Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString NameOf(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return QString(name ? name.get() : type.name()).remove("Dravik::VelantoConnect::");
}

bool Attempt(const Action& operation, const QString& failureText, LogFunction logFailure = Log::Error)
{
    try {
        operation();
        return true;
    } catch (const std::runtime_error& error) {
        logFailure(QString::fromUtf8(error.what()) + '\n' + failureText);
        return false;
    }
}

/// One way of taking something from a source path to a target path, with the words that the log has for it.
struct Transfer
{
    void (*Operation)(const QString& source, const QString& target);
    const char* Done;
    const char* Failed;
    LogFunction LogFailure;

    bool Run(const QString& source, const QString& target) const
    {
        if (source == target)
            return true;
        const QString route = ": Kaynak: " + source + "\nHedef: " + target;
        if (!Attempt([&] { Operation(source, target); }, Failed + route, LogFailure))
            return false;
        Log::Info(Done + route);
        return true;
    }
};

/// A descriptor that closes itself.
class Descriptor
{
public:
    explicit Descriptor(int descriptor = -1)
        : m_descriptor(descriptor)
    {}
    Descriptor(Descriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1))
    {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int Get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/// What stops a walk at an entry that is not a regular file or a folder.
[[noreturn]] void ThrowNotAFile(mode_t mode, const QString& path)
{
    using Problem = FolderEntryError::Problem;
    const Problem problem = S_ISLNK(mode)                    ? Problem::Link
                            : S_ISFIFO(mode)                 ? Problem::Pipe
                            : S_ISSOCK(mode)                 ? Problem::Socket
                            : S_ISCHR(mode) || S_ISBLK(mode) ? Problem::Device
                                                             : Problem::Unreadable;
    throw FolderEntryError(problem, path, "Ne dosya ne klasör");
}

[[noreturn]] void ThrowUnreadable(int error, const QString& path)
{
    // The folder that the walk began with is not one of its entries.
    if (path.isEmpty())
        throw FileError("Klasör okunamadı: " + SystemError(error));
    // A link that takes the place of a file or a folder after it was looked at refuses to open.
    if (error == ELOOP || error == ENOTDIR)
        ThrowNotAFile(S_IFLNK, path);
    throw FolderEntryError(FolderEntryError::Problem::Unreadable, path, SystemError(error));
}

QString Below(const QString& folder, const char* name)
{
    const QString decoded = QFile::decodeName(name);
    return folder.isEmpty() ? decoded : folder + '/' + decoded;
}

/// Hears of each regular file that a walk meets: the folder that holds it, open, its name there, its path
/// from where the walk began and what `lstat` said of it.
using FileVisitor =
    std::function<void(int folder, const char* name, const QString& path, const struct stat&)>;
using FolderVisitor = std::function<void(const QString& path)>;

void Walk(int folder, const QString& path, const FileVisitor& visitFile, const FolderVisitor& visitFolder)
{
    const std::unique_ptr<DIR, decltype(&::closedir)> listing(::fdopendir(::dup(folder)), &::closedir);
    if (!listing)
        ThrowUnreadable(errno, path);
    std::vector<std::string> names;
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(listing.get());
        if (!entry)
            break;
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    if (errno != 0)
        ThrowUnreadable(errno, path);
    std::ranges::sort(names);

    for (const std::string& name : names) {
        const QString entryPath = Below(path, name.c_str());
        struct stat status{};
        if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;
            ThrowUnreadable(errno, entryPath);
        }
        if (S_ISREG(status.st_mode)) {
            visitFile(folder, name.c_str(), entryPath, status);
        } else if (S_ISDIR(status.st_mode)) {
            const Descriptor inner(
                ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!inner && errno == ENOENT)
                continue;
            if (!inner)
                ThrowUnreadable(errno, entryPath);
            if (visitFolder)
                visitFolder(entryPath);
            Walk(inner.Get(), entryPath, visitFile, visitFolder);
        } else {
            ThrowNotAFile(status.st_mode, entryPath);
        }
    }
}

/// Walks the folder, which may itself be reached through a link: the one that the caller named.
void WalkFrom(const QString& folder, const FileVisitor& visitFile, const FolderVisitor& visitFolder = {})
{
    const Descriptor root(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root)
        throw FileError("Klasör açılamadı: " + folder + ": " + SystemError(errno));
    Walk(root.Get(), {}, visitFile, visitFolder);
}

FolderFile FileOf(const QString& path, const struct stat& status)
{
    return {path, status.st_size, status.st_ino,
            std::int64_t(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec};
}

/// Copies one regular file, opened without following a link and without waiting for a writer, so that
/// nothing takes the place of the file that was looked at. Gives the file as it was opened, with the size
/// copied, and the SHA-256 of the bytes; or nothing when the file has been removed meanwhile.
class FileCopier
{
public:
    FileCopier()
        : m_digest(EVP_MD_CTX_new(), &EVP_MD_CTX_free)
        , m_buffer(1 << 20)
    {}

    std::optional<FolderFile> Copy(int sourceFolder, const char* sourceName, int targetFolder,
                                   const char* targetName, const QString& path, QByteArray& sha256)
    {
        const Descriptor source(
            ::openat(sourceFolder, sourceName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (!source && errno == ENOENT)
            return std::nullopt;
        if (!source)
            ThrowUnreadable(errno, path);
        struct stat status{};
        if (::fstat(source.Get(), &status) != 0)
            ThrowUnreadable(errno, path);
        if (!S_ISREG(status.st_mode))
            ThrowNotAFile(status.st_mode, path);

        const mode_t mode = (status.st_mode & 0777) | S_IRUSR | S_IWUSR;
        const Descriptor target(
            ::openat(targetFolder, targetName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!target)
            throw FileError("Hedef dosya yazılamadı: " + path + ": " + SystemError(errno));
        FolderFile copied = FileOf(path, status);
        try {
            copied.Size = CopyBytes(source.Get(), target.Get(), path);
        } catch (const FileError&) {
            ::unlinkat(targetFolder, targetName, 0);
            throw;
        }
        sha256 = QByteArray(EVP_MAX_MD_SIZE, Qt::Uninitialized);
        unsigned int length = 0;
        EVP_DigestFinal_ex(m_digest.get(), reinterpret_cast<unsigned char*>(sha256.data()), &length);
        sha256.truncate(length);
        return copied;
    }

private:
    std::int64_t CopyBytes(int source, int target, const QString& path)
    {
        EVP_DigestInit_ex(m_digest.get(), EVP_sha256(), nullptr);
        for (std::int64_t size = 0;;) {
            const ssize_t read = ::read(source, m_buffer.data(), m_buffer.size());
            if (read < 0 && errno == EINTR)
                continue;
            if (read < 0)
                ThrowUnreadable(errno, path);
            if (read == 0)
                return size;
            EVP_DigestUpdate(m_digest.get(), m_buffer.data(), std::size_t(read));
            for (ssize_t written = 0; written < read;) {
                const ssize_t step = ::write(target, m_buffer.data() + written, std::size_t(read - written));
                if (step < 0 && errno == EINTR)
                    continue;
                if (step <= 0)
                    throw FileError("Hedef dosya yazılamadı: " + path + ": " + SystemError(errno));
                written += step;
            }
            size += read;
        }
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_digest;
    std::vector<char> m_buffer;
};

void MoveOneFile(const QString& source, const QString& target)
{
    if (QFile file(source); !file.rename(target))
        throw FileError(file.errorString());
}

void CopyOneFile(const QString& source, const QString& target)
{
    QByteArray sha256;
    if (!FileManager::CopyRegularFile(source, target, sha256))
        throw FileError("Böyle bir dosya bulunamadı: " + source);
}

void MoveTree(const QString& source, const QString& target)
{
    if (QFileInfo::exists(target))
        throw FileError("Hedef dizin zaten var: " + target);
    fs::rename(Native(source), Native(target));
}

void CopyTree(const QString& source, const QString& target)
{
    if (!FileManager::IsDirectoryExist(source))
        throw FileError("Kaynak dizin bulunamadı: " + source);
    if (FileManager::IsInside(target, source))
        throw FileError("Hedef dizin kaynak dizinin içinde: " + target);
    FileManager::CopyFiles(source, target, {}, {});
}

} // namespace

QString FileManager::CombinePaths(const QStringList& parts)
{
    return parts.join('/');
}

bool FileManager::IsDirectoryExist(const QString& path)
{
    return QFileInfo(path).isDir();
}

bool FileManager::IsFileExist(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool FileManager::IsInside(const QString& path, const QString& folder)
{
    const auto resolved = [](const QString& name) {
        std::error_code ignored;
        return (fs::weakly_canonical(Native(QFileInfo(name).absoluteFilePath()), ignored) / "").string();
    };
    const std::string outer = resolved(folder);
    return !outer.empty() && resolved(path).starts_with(outer);
}

bool FileManager::CreateDirectory(const QString& path, bool)
{
    return Attempt([&] { fs::create_directories(Native(path)); }, "Klasör Oluşturulamadı: " + path);
}

bool FileManager::DeleteDirectory(const QString& path, bool recursive)
{
    return !IsDirectoryExist(path)
           || Attempt([&] { recursive ? fs::remove_all(Native(path)) : fs::remove(Native(path)); },
                      "Klasör Silinemedi: " + path);
}

bool FileManager::DeleteFile(const QString& path)
{
    return !IsFileExist(path) || Attempt([&] { fs::remove(Native(path)); }, "Dosya Silinemedi: " + path);
}

bool FileManager::MoveFile(const QString& source, const QString& target)
{
    return Transfer{MoveOneFile, "Dosya Taşındı", "Dosya Taşınamadı", Log::Info}.Run(source, target);
}

bool FileManager::MoveDirectory(const QString& source, const QString& target)
{
    return Transfer{MoveTree, "Klasör Taşındı", "Klasör Taşınamadı", Log::Info}.Run(source, target);
}

bool FileManager::CopyFile(const QString& source, const QString& target)
{
    return Transfer{CopyOneFile, "Dosya Kopyalandı", "Dosya Kopyalanamadı", Log::Error}.Run(source, target);
}

bool FileManager::CopyDirectory(const QString& source, const QString& target)
{
    return Transfer{CopyTree, "Klasör Kopyalandı", "Klasör Kopyalanamadı", Log::Error}.Run(source, target);
}

void FileManager::VisitFiles(const QString& folder, const std::function<void(const FolderFile&)>& visit)
{
    WalkFrom(folder, [&](int, const char*, const QString& path, const struct stat& status) {
        visit(FileOf(path, status));
    });
}

void FileManager::CopyFiles(const QString& source, const QString& target,
                            const std::function<bool(const QString& path)>& take,
                            const std::function<void(const FolderFile&, const QByteArray& sha256)>& copied)
{
    fs::create_directories(Native(target));
    // The folder of the file copied last, which is most often that of the next.
    QString openFolder = "/";
    Descriptor targetFolder;
    const auto openTarget = [&](const QString& folder) {
        if (targetFolder && folder == openFolder)
            return;
        const QString path = folder.isEmpty() ? target : target + '/' + folder;
        fs::create_directories(Native(path));
        targetFolder =
            Descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!targetFolder)
            throw FileError("Klasör açılamadı: " + path + ": " + SystemError(errno));
        openFolder = folder;
    };

    FileCopier copier;
    QByteArray sha256;
    const auto copyFile = [&](int folder, const char* name, const QString& path, const struct stat&) {
        if (take && !take(path))
            return;
        openTarget(path.left(std::max<qsizetype>(path.lastIndexOf('/'), 0)));
        const auto file = copier.Copy(folder, name, targetFolder.Get(), name, path, sha256);
        if (file && copied)
            copied(*file, sha256);
    };
    // Without a choice, empty folders are copied too.
    WalkFrom(source, copyFile, take ? FolderVisitor() : FolderVisitor(openTarget));
}

std::optional<FolderFile> FileManager::CopyRegularFile(const QString& source, const QString& target,
                                                       QByteArray& sha256)
{
    return FileCopier().Copy(AT_FDCWD, QFile::encodeName(source).constData(), AT_FDCWD,
                             QFile::encodeName(target).constData(), source, sha256);
}

std::optional<QByteArray> FileManager::ReadRegularFile(const QString& path, std::int64_t mostBytes)
{
    const Descriptor file(::open(QFile::encodeName(path).constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status{};
    if (!file || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > mostBytes)
        return std::nullopt;
    // One byte more than allowed tells a file that grew since its size was read.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t read = ::read(file.Get(), bytes.data() + size, std::size_t(bytes.size() - size));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        size += read;
    }
    if (size > mostBytes)
        return std::nullopt;
    bytes.truncate(size);
    return bytes;
}

void FileManager::WriteAllText(const QString& path, const QString& text)
{
    WriteAllBytes(path, text.toUtf8());
}

void FileManager::WriteAllBytes(const QString& path, const QByteArray& bytes)
{
    if (QString error; !WriteFileSafely(path, bytes, &error))
        throw FileError(path + ": " + error);
}

QString FileManager::ReadAllText(const QString& path)
{
    const QByteArray bytes = ReadAllBytes(path);
    QStringDecoder decode(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    return decode(bytes);
}

QByteArray FileManager::ReadAllBytes(const QString& path)
{
    QString error;
    std::optional<QByteArray> bytes = ReadWholeFile(path, &error);
    if (!bytes)
        throw FileError(path + ": " + error);
    return std::move(*bytes);
}

bool FileManager::SaveJsonText(const QByteArray& text, const QString& path, const std::type_info& type)
{
    QString error;
    if (WriteFileSafely(path, text, &error))
        return true;
    Log::Error("SaveAsJson Failed: " + NameOf(type) + "\nPath: " + path + "   Error: " + error);
    return false;
}

bool FileManager::ApplyJsonFile(const QString& path, const std::type_info& type,
                                const std::function<void(const QByteArray&)>& apply, bool setAside)
{
    if (!IsFileExist(path)) {
        Log::Warning("Böyle bir dosya bulunamadı: " + path);
        return false;
    }
    try {
        apply(ReadAllBytes(path));
        return true;
    } catch (const FileError& error) {
        Log::Error("Json Okunamadı: " + path + "   Hata: " + error.what());
    } catch (const JsonError& error) {
        Log::Error("Json Uygulanamadı: " + NameOf(type) + "  Hata: " + error.what());
        if (setAside)
            SetAside(path, error.what());
    }
    return false;
}

float FileManager::GetFileSize(const QString& path)
{
    constexpr float bytesPerMebibyte = 1024 * 1024;
    if (!IsFileExist(path))
        throw FileError("Böyle bir dosya bulunamadı: " + path);
    return static_cast<float>(QFileInfo(path).size()) / bytesPerMebibyte;
}

float FileManager::GetFilesSize(const QStringList& paths)
{
    float total = 0;
    for (const QString& path : paths)
        total += GetFileSize(path);
    return total;
}

QString FileManager::GetDirectorySize(const QString& path)
{
    if (!IsDirectoryExist(path))
        throw FileError("Kaynak dizin bulunamadı: " + path);
    std::int64_t bytes = 0;
    for (QDirIterator files(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();)
        bytes += files.nextFileInfo().size();
    return FileSizeFormatter::FormatSize(bytes);
}

} // namespace Dravik::VelantoConnect
