#pragma once

#include "platform/math/Vector.h"

#include <QString>

#include <optional>
#include <vector>

namespace Dravik::VelantoConnect {

class StringExtensions
{
public:
    static bool HasValue(const QString& text) { return !text.isEmpty(); }
    static bool IsNullOrEmpty(const QString& text) { return text.isEmpty(); }

    /// By Turkish rules under the Turkish interface, else by the device's.
    static QString ToUpperLocal(const QString& text);
    static QString FirstCharToUpper(const QString& text);
    /// "ilce_adi" gives "Ilce Adi ": every word is followed by a blank.
    static QString ToBeautyString(const QString& text);
    static QString Localize(const QString& turkish, const QString& english);

    /// The escaped form of an absolute address or a rooted path, with "+" as "%2B" so that no server reads
    /// it as a blank. Throws `std::invalid_argument` for anything else.
    static QString PrepareAsURL(const QString& url);
    static QString ReplaceUnsupportedCharacters(QString text);
    /// Every line break, of whichever kind, becomes a blank.
    static QString OnOneLine(QString text);
    static QString RemoveInvalidFileNameChars(const QString& fileName);
    static QString RemoveInvalidPathChars(const QString& path);
    /// A text literal of a WFS filter. Apostrophes are doubled here, so callers pass the value as it is.
    static QString Quote(QString text);

    /// A number typed with "." or "," as its decimal mark, whatever the language; nothing for anything else
    /// or for an infinite value.
    static std::optional<double> ParseDecimal(QString text);
    /// These throw `std::invalid_argument` when a piece is not a number.
    static Vector2 Parse_Vector2(const QString& text);
    static std::vector<Vector2> Parse_Vector2List(const QString& text);
    static std::vector<int> Parse_IntList(const QString& text);

    static void Log(const QString& message);
    /// Paths need no repair on any supported system.
    static void FixPathsForMac(QStringList&) {}
    static QString FixPathForOSX(const QString& path) { return path; }
};

} // namespace Dravik::VelantoConnect
