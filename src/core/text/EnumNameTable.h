#pragma once

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace Dravik::VelantoConnect {

/// The values of an enumeration with their texts, in the order in which a list offers them.
template <typename Enum>
class EnumNameTable
{
public:
    struct Entry
    {
        Enum Value;
        QString Text;
    };

    /// Does nothing to a table that has been filled.
    void FillOnce(std::vector<Entry> entries)
    {
        if (m_entries.empty())
            m_entries = std::move(entries);
    }

    void Clear() { m_entries.clear(); }

    const std::vector<Entry>& Entries() const { return m_entries; }

    /// Empty for a value that is not listed.
    QString operator[](Enum value) const
    {
        const auto entry = std::ranges::find(m_entries, value, &Entry::Value);
        return entry == m_entries.end() ? QString() : entry->Text;
    }

    std::optional<Enum> ValueOf(const QString& text) const
    {
        const auto entry = std::ranges::find(m_entries, text, &Entry::Text);
        return entry == m_entries.end() ? std::nullopt : std::optional(entry->Value);
    }

private:
    std::vector<Entry> m_entries;
};

} // namespace Dravik::VelantoConnect
