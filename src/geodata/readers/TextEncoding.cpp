/*
 * Converts bytes of unknown encoding to UTF-8 by testing for UTF-16 first, then for valid UTF-8,
 * and falling back to an 8-bit code page. That fallback comes last because such a page can decode
 * almost any bytes, so it proves nothing.
 */
#include "geodata/readers/TextEncoding.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace Dravik::VelantoConnect {

namespace {

std::optional<QStringConverter::Encoding> WideEncoding(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    // Without a mark, a zero byte beside a plain first character tells the byte order: '<' is 3C
    // 00 here.
    if (bytes.startsWith("\xFF\xFE") || (bytes[0] != 0 && bytes[1] == 0))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF") || (bytes[0] == 0 && bytes[1] != 0))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

QStringDecoder EightBitDecoder(const QByteArray& bytes)
{
    constexpr int LongestDeclaration = 200;
    static const QRegularExpression declaration(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([\w-]+))");
    const QString name = declaration.match(QString::fromLatin1(bytes.left(LongestDeclaration))).captured(1);
    // A declared UTF name is passed over, since the bytes have already failed as UTF-8.
    if (!name.isEmpty() && !name.startsWith("utf", Qt::CaseInsensitive)) {
        if (QStringDecoder declared(qPrintable(name)); declared.isValid())
            return declared;
    }
    return QStringDecoder("windows-1254");
}

} // namespace

QByteArray ToUtf8(const QByteArray& bytes)
{
    if (const auto encoding = WideEncoding(bytes))
        return QString(QStringDecoder(*encoding)(bytes)).toUtf8();
    if (!bytes.isValidUtf8())
        return QString(EightBitDecoder(bytes)(bytes)).toUtf8();

    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    return bytes.startsWith(byteOrderMark) ? bytes.sliced(byteOrderMark.size()) : bytes;
}

} // namespace Dravik::VelantoConnect
