/*
 * Nests one ordered map in another, so that a value is found by two keys in turn.
 */
#pragma once

#include <map>

namespace Dravik::VelantoConnect {

template <typename Key1, typename Key2, typename Value>
class MultiKeyDictionary
{
public:
    /// Creates the inner dictionary of a new key.
    std::map<Key2, Value>& operator[](const Key1& key) { return m_entries[key]; }

    bool ContainsKey(const Key1& key1, const Key2& key2) const
    {
        // Looks up with find, since operator[] would add an empty inner map for an unknown key1.
        const auto inner = m_entries.find(key1);
        return inner != m_entries.end() && inner->second.contains(key2);
    }

private:
    std::map<Key1, std::map<Key2, Value>> m_entries;
};

} // namespace Dravik::VelantoConnect
