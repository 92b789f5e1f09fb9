/*
 * Holds typed preferences in one in-memory map that is read from and written to a JSON file.
 * `Open` replaces the whole store and remembers the path; getters and setters touch memory alone,
 * and `Save` writes everything back to that path, so `Open` has to come first.
 */
#include "platform/system/Preferences.h"

#include "platform/json/Json.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace Dravik::VelantoConnect {

namespace {

/// Exactly one of the three is present.
struct Value
{
    std::optional<int> Int;
    std::optional<float> Float;
    std::optional<QString> String;

    JSON_FIELDS(Int, Float, String)
};

struct Store
{
    QString FilePath;
    std::map<QString, Value> Values;

    void WriteJson(JsonWriter& writer) const
    {
        writer.BeginObject();
        for (const auto& [key, value] : Values)
            Json::WriteMember(writer, key.toStdString(), value);
        writer.EndObject();
    }

    void ReadJson(JsonValue json)
    {
        for (const JsonMember member : json.Members())
            Json::Read(member.Value, Values[QString::fromUtf8(member.Key)]);
    }
};

Store& TheStore()
{
    static Store store;
    return store;
}

// The member pointer picks the kind. A key stored with `SetInt` has an empty `Float`, so
// `GetFloat` finds the entry and still returns the fallback, although `HasKey` says true.
template <typename T>
T Get(const QString& key, std::optional<T> Value::* kind, const T& fallback)
{
    const auto found = TheStore().Values.find(key);
    return found == TheStore().Values.end() ? fallback : (found->second.*kind).value_or(fallback);
}

} // namespace

void Preferences::Open(const QString& filePath)
{
    // Emptied first, so that nothing of an earlier store survives when the file is missing.
    TheStore() = {};
    if (const auto text = ReadWholeFile(filePath)) {
        QString error;
        TheStore() = Json::TryFromText<Store>(*text, &error).value_or(Store{});
        // Kept aside, as the next save would write over it.
        if (!error.isEmpty())
            SetAside(filePath, "The preferences cannot be read and start afresh: " + error);
    }
    // Set last, because both assignments above replace the whole store, its path included.
    TheStore().FilePath = filePath;
}

bool Preferences::Save()
{
    const QString path = TheStore().FilePath;
    QString error;
    // The folder may be missing at the first save; one that exists is left as it is.
    QDir().mkpath(QFileInfo(path).path());
    if (WriteFileSafely(path, Json::ToText(TheStore()), &error))
        return true;
    Log::Error("The preferences cannot be written to " + path + ": " + error);
    return false;
}

bool Preferences::HasKey(const QString& key)
{
    return TheStore().Values.contains(key);
}

void Preferences::DeleteKey(const QString& key)
{
    TheStore().Values.erase(key);
}

int Preferences::GetInt(const QString& key, int fallback)
{
    return Get(key, &Value::Int, fallback);
}

float Preferences::GetFloat(const QString& key, float fallback)
{
    return Get(key, &Value::Float, fallback);
}

QString Preferences::GetString(const QString& key, const QString& fallback)
{
    return Get(key, &Value::String, fallback);
}

bool Preferences::GetBool(const QString& key, bool fallback)
{
    // A stored 2 reads as false even when the fallback is true, as the fallback serves only an
    // absent or non-integer value.
    return GetInt(key, fallback ? 1 : 0) == 1;
}

void Preferences::SetInt(const QString& key, int value)
{
    // Assigns a whole new `Value`, which empties the other two kinds: after this, `GetString` on a
    // key that held a string gives its fallback.
    TheStore().Values[key] = {.Int = value};
}

void Preferences::SetFloat(const QString& key, float value)
{
    TheStore().Values[key] = {.Float = value};
}

void Preferences::SetString(const QString& key, const QString& value)
{
    TheStore().Values[key] = {.String = value};
}

void Preferences::SetBool(const QString& key, bool value)
{
    SetInt(key, value ? 1 : 0);
}

} // namespace Dravik::VelantoConnect
