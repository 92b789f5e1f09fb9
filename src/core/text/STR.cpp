/*
 * Turns each row of the text table into a function that returns the Turkish or the English text,
 * chosen anew at every call. Format and FormatList fill values into such texts, and a few helpers
 * build on them for sizes, screen names and attribute names.
 */
#include "core/text/STR.h"

#include "core/config/InitConfig.h"
#include "core/state/Static.h"
#include "model/sources/WfsServiceConnection.h"

#include <QRegularExpression>

namespace Dravik::VelantoConnect {

namespace {

// Rounds first and then writes the shortest form, so 2.50 gives "2.5" and 3.0 gives "3". The
// decimal mark is that of the default locale, not of the interface language, and thousands are not
// grouped.
QString WithAtMostTwoDecimals(double number)
{
    QLocale device;
    device.setNumberOptions(QLocale::OmitGroupSeparator);
    return device.toString(std::round(number * 100) / 100, 'f', QLocale::FloatingPointShortest);
}

QString AsText(const QVariant& value)
{
    // A float is written with at most six significant digits, so a third gives "0.333333".
    return value.typeId() == QMetaType::Float ? QString::number(value.toFloat()) : value.toString();
}

/// A function rather than a condition in the macro, because many texts are the same in both languages.
const char* InLanguage(const char* turkish, const char* english)
{
    return STR::IsTurkish() ? turkish : english;
}

} // namespace

// Expands to one definition per row, matching the declarations that the header makes from the same
// table.
#define TEXT(name, turkish, english)                                                                         \
    QString STR::name()                                                                                      \
    {                                                                                                        \
        return QString::fromUtf8(InLanguage((turkish), (english)));                                          \
    }
#include "core/text/table/AllTexts.inc"

QString STR::SceneHome()
{
    return Static::IsMobile ? "Home_Mobile" : "Home";
}

bool STR::IsTurkish()
{
    return InitConfig::IsTurkish();
}

QLocale STR::CurrentCulture()
{
    return IsTurkish() ? QLocale(QLocale::Turkish, QLocale::Turkey)
                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString STR::Pick(const QString& turkish, const QString& english)
{
    return IsTurkish() ? turkish : english;
}

QString STR::FormatList(const QString& text, const QVariantList& values)
{
    // The index has one or two digits. The second group is captured only for the form with two
    // decimals, which decides the formatting below.
    static const QRegularExpression placeholder(R"(\{(\d{1,2})(:0\.##)?\})");

    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        const int index = match.captured(1).toInt();
        // A placeholder without a value stays in the text, because "copied" does not move past it:
        // "{0} of {1}" with the single value 3 gives "3 of {1}".
        if (index >= values.size())
            continue;
        result += text.mid(copied, match.capturedStart() - copied);
        result +=
            match.hasCaptured(2) ? WithAtMostTwoDecimals(values[index].toDouble()) : AsText(values[index]);
        // Matches are searched in the original text and the result is built apart from it, so a
        // value that contains "{1}" is not filled in again.
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

QString STR::GetReadableMb(float mbSize)
{
    return Format("{0:0.##} Mb", mbSize);
}

QString STR::VelantoAttributeName(VelantoAttribute attribute)
{
    switch (attribute) {
    case VelantoAttribute::SceneName:
        return SceneName();
    case VelantoAttribute::SceneDescription:
        return SceneDescription();
    case VelantoAttribute::MarkerName:
        return MarkerName();
    case VelantoAttribute::SceneNote:
        return SceneNote();
    case VelantoAttribute::QueryTarget:
        return QueryTarget();
    case VelantoAttribute::ImageQuery:
        return Images();
    // A value without a case of its own gets the error text instead of a failure.
    default:
        return Error();
    }
}

} // namespace Dravik::VelantoConnect
