/*
 * Unpacks zip archives, and packs and unpacks folders in a simple format of its own inside a gzip
 * stream. In that format an entry is a path length, the path in UTF-16, a content length and the
 * content, with nothing to mark the end but the end of the stream. CompressFile and DecompressFile
 * must therefore agree on order and sizes exactly. Both ways of unpacking get their target from
 * PrepareTarget, and failures while reading or writing are thrown as FileError.
 */
#include "geodata/readers/GZipTest.h"

#include "core/files/FileManager.h"
#include "core/text/STR.h"
#include "platform/loop/Event.h"
#include "platform/system/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QtEndian>

#include <zip.h>
#include <zlib.h>

#include <QStringDecoder>
#include <QStringEncoder>
#include <memory>
#include <optional>

namespace Dravik::VelantoConnect {

namespace {

constexpr int BlockSize = 64 * 1024;
/// A small archive can claim any size; no geodata that could then be read into memory is this large.
constexpr qint64 MostBytesExtracted = 4LL * 1024 * 1024 * 1024;

/// Where an entry goes, with its folders made; nothing for a folder entry or one that would leave `folder`.
std::optional<QString> PrepareTarget(const QString& folder, QString name)
{
    name.replace('\\', '/');
    const QString path = QDir::cleanPath(folder + '/' + name);
    // In the folder "/out" the name "../x" cleans to "/x" and fails the second test. "/x" would
    // clean to "/out/x" and pass it, which is why absolute names have a test of their own.
    if (QDir::isAbsolutePath(name) || !FileManager::IsInside(path, folder))
        return std::nullopt;

    // Read from the name, because cleanPath drops the trailing slash that marks a folder.
    const bool isFolder = name.endsWith('/');
    if (!FileManager::CreateDirectory(isFolder ? path : QFileInfo(path).path()))
        throw FileError("The folder of " + path + " cannot be created.");
    return isFolder ? std::nullopt : std::optional(path);
}

// The count in extracted runs on over all entries of an archive, so the limit holds for their sum
// and not for each file.
void ExtractEntry(zip_t* archive, zip_uint64_t index, const QString& path, qint64& extracted)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0),
                                                                   zip_fclose);
    if (!entry)
        throw FileError(zip_strerror(archive));
    QFile target(path);
    // Unbuffered, so that a full disk shows in the write below and not first when the file closes.
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(target.errorString());

    QByteArray block(BlockSize, Qt::Uninitialized);
    // Zero ends the entry, while a negative size is an error and still enters the loop to be
    // thrown.
    while (const zip_int64_t size = zip_fread(entry.get(), block.data(), BlockSize)) {
        if (size < 0)
            throw FileError(zip_file_strerror(entry.get()));
        extracted += size;
        // Counts the bytes really unpacked, not the size the archive states, and stops before the
        // block is written.
        if (extracted > MostBytesExtracted)
            throw FileError("The archive is too large.");
        if (target.write(block.constData(), size) != size)
            throw FileError(target.errorString());
    }
}

// Owns a gzip stream opened for either reading or writing. The destructor closes it but drops the
// result, so a writer has to call Finish to learn of a late failure.
class GzipFile
{
public:
    GzipFile(const QString& path, const char* mode)
        : m_file(gzopen(QFile::encodeName(path).constData(), mode), gzclose)
    {
        if (!m_file)
            throw FileError(path + " cannot be opened.");
    }

    void Write(QByteArrayView bytes) const
    {
        // gzwrite returns its count as an int, so content of 2^31 bytes or more cannot match and
        // throws. That also covers lengths that WriteLength cannot hold.
        if (!bytes.isEmpty()
            && gzwrite(m_file.get(), bytes.data(), static_cast<unsigned>(bytes.size())) != bytes.size())
            throw FileError("The archive cannot be written.");
    }

    void WriteLength(qsizetype length) const
    {
        // Four bytes, lowest first, on any machine: 300 is stored as 2C 01 00 00.
        const qint32_le stored(static_cast<qint32>(length));
        Write({reinterpret_cast<const char*>(&stored), sizeof(stored)});
    }

    void Finish() const
    {
        if (gzflush(m_file.get(), Z_FINISH) != Z_OK)
            throw FileError("The archive cannot be written.");
    }

    /// Block by block, so that a false length cannot claim the memory.
    QByteArray ReadExactly(qint64 size) const
    {
        QByteArray bytes;
        // For 100000 bytes it reads 65536 and then 34464; for 0 it reads nothing. A negative size
        // enters the loop, where the clamp keeps the resize valid until the check throws.
        while (bytes.size() != size) {
            const qsizetype had = bytes.size();
            const int wanted = static_cast<int>(std::clamp<qint64>(size - had, 1, BlockSize));
            bytes.resize(had + wanted);
            if (size < 0 || gzread(m_file.get(), bytes.data() + had, static_cast<unsigned>(wanted)) != wanted)
                throw FileError("The archive is damaged.");
        }
        return bytes;
    }

    std::optional<qint64> ReadLength() const
    {
        qint32_le stored;
        // Fewer than four bytes give nothing. DecompressFile takes that as the end before a path,
        // but as damage before the content.
        return gzread(m_file.get(), &stored, sizeof(stored)) == sizeof(stored) ? std::optional<qint64>(stored)
                                                                               : std::nullopt;
    }

private:
    std::unique_ptr<gzFile_s, decltype(&gzclose)> m_file;
};

void CompressFile(const QString& folder, const QString& relativePath, const GzipFile& stream)
{
    const QByteArray content = FileManager::ReadAllBytes(QDir(folder).filePath(relativePath));
    // Counts UTF-16 units, not bytes: "a.txt" is stored as 5 and followed by 10 bytes, hence the
    // doubling in DecompressFile.
    stream.WriteLength(relativePath.size());
    stream.Write(QByteArray(QStringEncoder(QStringConverter::Utf16LE)(relativePath)));
    stream.WriteLength(content.size());
    stream.Write(content);
}

/// False when the stream holds no further entry.
bool DecompressFile(const QString& folder, const GzipFile& stream, const GZipTest::ProgressDelegate& progress)
{
    const auto pathLength = stream.ReadLength();
    if (!pathLength)
        return false;
    const QString relativePath =
        QStringDecoder(QStringConverter::Utf16LE)(stream.ReadExactly(2 * *pathLength));
    Invoke(progress, relativePath);

    // The content is read even if the entry then gets no target, because the next entry starts
    // right behind it.
    const QByteArray content = stream.ReadExactly(stream.ReadLength().value_or(-1));
    if (const auto target = PrepareTarget(folder, relativePath))
        FileManager::WriteAllBytes(*target, content);
    return true;
}

} // namespace

void GZipTest::Decompress(const QString& filePath, const QString& toDirectory)
{
    // A missing file is only logged, whereas one that is no zip archive throws.
    if (!FileManager::IsFileExist(filePath))
        return Log::Info(STR::Format("Cannot find file '{0}'", filePath));

    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(filePath).constData(), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive)
        throw FileError(filePath + " is not a zip archive.");

    qint64 extracted = 0;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const QString name = QString::fromUtf8(zip_get_name(archive.get(), index, 0));
        Log::Info(name);
        if (const auto target = PrepareTarget(toDirectory, name))
            ExtractEntry(archive.get(), index, *target, extracted);
    }
}

void GZipTest::CompressDirectory(const QString& sInDir, const QString& sOutFile,
                                 const ProgressDelegate& progress)
{
    // The list is complete before the output is created, so a new archive inside the folder does
    // not pack itself. Only files are listed, so empty folders are lost.
    QStringList relativePaths;
    for (QDirIterator file(sInDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        relativePaths.append(QDir(sInDir).relativeFilePath(file.next()));

    const GzipFile stream(sOutFile, "wb");
    for (const QString& relativePath : relativePaths) {
        Invoke(progress, relativePath);
        CompressFile(sInDir, relativePath, stream);
    }
    stream.Finish();
}

void GZipTest::DecompressToDirectory(const QString& sCompressedFile, const QString& sDir,
                                     const ProgressDelegate& progress)
{
    const GzipFile stream(sCompressedFile, "rb");
    while (DecompressFile(sDir, stream, progress)) {}
}

} // namespace Dravik::VelantoConnect
