/*
 * Divides a byte count by 1024 until it suits its unit, then prints it with one decimal.
 */
#include "core/files/FileSizeFormatter.h"

#include "core/text/STR.h"

#include <QLocale>

#include <array>

namespace Dravik::VelantoConnect {

QString FileSizeFormatter::FormatSize(std::int64_t bytes)
{
    static constexpr std::array suffixes = {"Bytes", "KB", "MB", "GB", "TB", "PB"};
    constexpr double step = 1024;

    auto size = static_cast<double>(bytes);
    std::size_t unit = 0;
    // 600 exceeds 512 and becomes 0.6 KB, while 512 stays 512.0 Bytes; the last suffix ends the
    // loop.
    for (; size > step / 2 && unit + 1 < suffixes.size(); ++unit)
        size /= step;
    return STR::CurrentCulture().toString(size, 'f', 1) + ' ' + suffixes[unit];
}

} // namespace Dravik::VelantoConnect
