/*
 * Cuts the credential members out of a JSON object's text and has only those parsed. The scanner
 * moves one position forward through the text and hands out slices of it, and PeekCredentials
 * copies the wanted slices into a small object of its own. That object then goes through the
 * whole-number check and the JSON reader.
 */
#include "localserver/http/Credentials.h"

#include "localserver/http/WholeNumbers.h"
#include "platform/json/Json.h"

#include <string_view>

namespace Dravik::VelantoConnect {

namespace {

/// Walks a JSON text just far enough to tell where each value ends.
class Scanner
{
public:
    explicit Scanner(std::string_view text)
        : m_text(text)
    {}

    // Moves on only when the character matches; a miss skips nothing but white space, so the
    // caller can try something else.
    bool Take(char expected)
    {
        SkipSpace();
        if (m_at >= m_text.size() || m_text[m_at] != expected)
            return false;
        ++m_at;
        return true;
    }

    bool Peek(char expected)
    {
        SkipSpace();
        return m_at < m_text.size() && m_text[m_at] == expected;
    }

    /// A string with its quotes.
    std::optional<std::string_view> String()
    {
        SkipSpace();
        const std::size_t start = m_at;
        if (!Take('"'))
            return std::nullopt;
        // A backslash takes the next character with it, so that an escaped quote does not end the
        // string. At the end of the text this can step one past it, hence the >= below.
        while (m_at < m_text.size() && m_text[m_at] != '"')
            m_at += m_text[m_at] == '\\' ? 2 : 1;
        if (m_at >= m_text.size())
            return std::nullopt;
        ++m_at;
        return m_text.substr(start, m_at - start);
    }

    /// Any value, as it stands in the text.
    std::optional<std::string_view> Value()
    {
        SkipSpace();
        if (m_at >= m_text.size())
            return std::nullopt;
        if (m_text[m_at] == '"')
            return String();
        const std::size_t start = m_at;
        int depth = 0;
        while (m_at < m_text.size()) {
            const char next = m_text[m_at];
            // Strings are jumped over whole, so that a bracket inside one, as in ["]"], does not
            // change the depth.
            if (next == '"') {
                if (!String())
                    return std::nullopt;
                continue;
            }
            // Outside any bracket these characters belong to the enclosing object and are left for
            // the caller.
            if (depth == 0 && (next == ',' || next == '}' || next == ']'))
                break;
            if (next == '{' || next == '[')
                ++depth;
            else if ((next == '}' || next == ']') && --depth == 0) {
                ++m_at;
                break;
            }
            ++m_at;
        }
        // Either the text ended inside a bracket, or there was no value, as in {"a":,}.
        if (depth != 0 || m_at == start)
            return std::nullopt;
        return m_text.substr(start, m_at - start);
    }

private:
    void SkipSpace()
    {
        while (
            m_at < m_text.size()
            && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
            ++m_at;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

std::optional<DataServerRequest> PeekCredentials(const QByteArray& json)
{
    Scanner scanner({json.constData(), static_cast<std::size_t>(json.size())});
    if (!scanner.Take('{'))
        return std::nullopt;
    QByteArray found = "{";
    while (!scanner.Peek('}')) {
        const auto key = scanner.String();
        if (!key || !scanner.Take(':'))
            return std::nullopt;
        const auto value = scanner.Value();
        if (!value)
            return std::nullopt;
        for (const std::string_view name : Detail::FieldNames<DataServerRequest>) {
            // The key is compared as written, without its quotes. A value of 4096 bytes or more is
            // left out, which keeps the copy small.
            if (key->substr(1, key->size() - 2) == name && value->size() < 4096) {
                // Beyond the opening brace something is already there, so a comma comes first:
                // {"UserId":2 becomes {"UserId":2,"UserToken":"x".
                found += (found.size() > 1 ? "," : "")
                         + QByteArray(key->data(), static_cast<qsizetype>(key->size())) + ":"
                         + QByteArray(value->data(), static_cast<qsizetype>(value->size()));
            }
        }
        if (!scanner.Take(','))
            break;
    }
    if (!scanner.Take('}'))
        return std::nullopt;
    try {
        const QByteArray credentials = found + "}";
        RequireWholeNumbers<DataServerRequest>(JsonDocument(credentials).Root());
        return Json::FromText<DataServerRequest>(credentials);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace Dravik::VelantoConnect
