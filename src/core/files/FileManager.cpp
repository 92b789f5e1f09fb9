#include "core/files/FileManager.h"

#include "core/files/FileSizeFormatter.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

#include <QDirIterator>
#include <QFile>

#include <QStringDecoder>
#include <cxxabi.h>
#include <filesystem>

namespace Dravik::VelantoConnect {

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

void MoveOneFile(const QString& source, const QString& target)
{
    if (QFile file(source); !file.rename(target))
        throw FileError(file.errorString());
}

void CopyOneFile(const QString& source, const QString& target)
{
    if (QFile file(source); !file.copy(target))
        throw FileError(file.errorString());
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

    fs::create_directories(Native(target));
    // Unlike QDir, this iterator fails on a folder that cannot be read instead of finding it empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(Native(source))) {
        const QString name = '/' + QFile::decodeName(entry.path().filename().c_str());
        (entry.is_directory() ? CopyTree : CopyOneFile)(source + name, target + name);
    }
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
