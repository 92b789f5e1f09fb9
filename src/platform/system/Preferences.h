#pragma once

#include <QString>

namespace Dravik::VelantoConnect {

/// The key-value preference store. A write is seen by every reader at once and reaches the disk with
/// `Save`. A key that is absent, or holds another type, reads as the fallback.
class Preferences
{
public:
    /// Forgets every value and reads the store from the file, which need not exist yet.
    static void Open(const QString& filePath);
    static bool Save();

    static bool HasKey(const QString& key);
    static void DeleteKey(const QString& key);

    static int GetInt(const QString& key, int fallback = 0);
    static float GetFloat(const QString& key, float fallback = 0);
    static QString GetString(const QString& key, const QString& fallback = {});
    /// Stored as the integers 0 and 1; only exactly 1 is true.
    static bool GetBool(const QString& key, bool fallback = false);

    static void SetInt(const QString& key, int value);
    static void SetFloat(const QString& key, float value);
    static void SetString(const QString& key, const QString& value);
    static void SetBool(const QString& key, bool value);
};

} // namespace Dravik::VelantoConnect
