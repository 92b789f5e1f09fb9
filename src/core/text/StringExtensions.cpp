/*
 * Converts texts between what users type, what files and services accept, and what the program
 * calculates with. The functions keep no state, but upper case follows the interface language. Of
 * the parsers, ParseDecimal answers bad input with an empty optional, while the Parse_ functions
 * throw through the shared Parse helper.
 */
#include "core/text/StringExtensions.h"

#include "core/text/STR.h"
#include "platform/system/Log.h"

#include <QRegularExpression>
#include <QUrl>

#include <cmath>
#include <stdexcept>

namespace Dravik::VelantoConnect {

namespace {

// Each forbidden or control character is replaced by one underscore, so the length stays the same:
// "a<b>.txt" gives "a_b_.txt".
QString WithUnderscoresFor(QStringView forbidden, QString text)
{
    for (QChar& character : text) {
        if (character < u' ' || forbidden.contains(character))
            character = u'_';
    }
    return text;
}

template <typename Number>
Number Parse(const QString& text, Number (QLocale::*convert)(QStringView, bool*) const)
{
    bool isNumber = false;
    const Number number = (QLocale().*convert)(text, &isNumber);
    // The whole piece has to be a number, so an empty one throws as well.
    if (!isNumber)
        throw std::invalid_argument("Not a number: " + text.toStdString());
    return number;
}

} // namespace

QString StringExtensions::ToUpperLocal(const QString& text)
{
    return (STR::IsTurkish() ? STR::CurrentCulture() : QLocale()).toUpper(text);
}

QString StringExtensions::FirstCharToUpper(const QString& text)
{
    // Under the Turkish interface "istanbul" gives "İstanbul". An empty text stays empty.
    return STR::CurrentCulture().toUpper(text.left(1)) + text.mid(1);
}

QString StringExtensions::ToBeautyString(const QString& text)
{
    // Two separators in a row yield an empty word, which adds just its blank.
    QString result;
    for (const QString& word : QString(text).replace('_', ' ').split(' '))
        result += FirstCharToUpper(word) + ' ';
    return result;
}

QString StringExtensions::Localize(const QString& turkish, const QString& english)
{
    return STR::Pick(turkish, english);
}

QString StringExtensions::PrepareAsURL(const QString& url)
{
    // A rooted path has no scheme and would count as relative, so it is made a file address first.
    // Only addresses are trimmed.
    const QUrl parsed = url.startsWith('/') ? QUrl::fromLocalFile(url) : QUrl(url.trimmed());
    if (!parsed.isValid() || parsed.isRelative())
        throw std::invalid_argument("Not an absolute address or a rooted path.");
    // The plus sign is replaced after encoding, because QUrl leaves it as it is.
    return parsed.toString(QUrl::FullyEncoded).replace('+', "%2B");
}

QString StringExtensions::OnOneLine(QString text)
{
    // The pair "\r\n" comes first in the pattern, so that it becomes one blank and not two.
    static const QRegularExpression lineBreak(R"(\r\n|[\r\n\x{85}\x{2028}\x{2029}])");
    return text.replace(lineBreak, " ");
}

QString StringExtensions::ReplaceUnsupportedCharacters(QString text)
{
    constexpr QChar misreadApostrophe(0x0092);
    return text.replace(misreadApostrophe, '\'');
}

QString StringExtensions::RemoveInvalidFileNameChars(const QString& fileName)
{
    // Files travel in exports and backups, so the strictest desktop system sets the rule.
    return WithUnderscoresFor(uR"("<>|:*?\/)", fileName);
}

QString StringExtensions::RemoveInvalidPathChars(const QString& path)
{
    // Separators, colons and wildcards are kept here, since a path needs its separators.
    return WithUnderscoresFor(uR"("<>|)", path);
}

QString StringExtensions::Quote(QString text)
{
    // "O'Brien" gives "'O''Brien'".
    return '\'' + text.replace('\'', "''") + '\'';
}

std::optional<double> StringExtensions::ParseDecimal(QString text)
{
    bool isNumber = false;
    const double value = text.replace(u',', u'.').toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

Vector2 StringExtensions::Parse_Vector2(const QString& text)
{
    const QStringList pieces = text.split(',');
    // A missing second piece is read as an empty text and so throws, while pieces after the second
    // are ignored.
    return {Parse(pieces.value(0), &QLocale::toFloat), Parse(pieces.value(1), &QLocale::toFloat)};
}

std::vector<Vector2> StringExtensions::Parse_Vector2List(const QString& text)
{
    std::vector<Vector2> points;
    // Splitting an empty text gives one empty piece, so it throws instead of giving an empty list.
    for (const QString& piece : text.split(' '))
        points.push_back(Parse_Vector2(piece));
    return points;
}

std::vector<int> StringExtensions::Parse_IntList(const QString& text)
{
    std::vector<int> numbers;
    for (const QString& piece : text.split(','))
        numbers.push_back(Parse(piece, &QLocale::toInt));
    return numbers;
}

void StringExtensions::Log(const QString& message)
{
    // The namespace is needed, because a plain Log would mean this very function.
    VelantoConnect::Log::Info(message);
}

} // namespace Dravik::VelantoConnect
