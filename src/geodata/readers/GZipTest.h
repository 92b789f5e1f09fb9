#pragma once

#include <QString>

#include <functional>

namespace Dravik::VelantoConnect {

/// Archives: zip, and a plain list of files in one gzip stream. Failures throw `FileError`. An entry whose
/// name leads out of the target folder is skipped.
class GZipTest
{
public:
    /// Gets the relative path of each entry.
    using ProgressDelegate = std::function<void(const QString&)>;

    /// Extracts a zip archive into a folder that exists. An archive that is missing is only logged.
    static void Decompress(const QString& filePath, const QString& toDirectory);

    static void CompressDirectory(const QString& sInDir, const QString& sOutFile,
                                  const ProgressDelegate& progress = {});
    static void DecompressToDirectory(const QString& sCompressedFile, const QString& sDir,
                                      const ProgressDelegate& progress = {});
};

} // namespace Dravik::VelantoConnect
