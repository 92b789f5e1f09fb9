/*
 * Publishes every text of the string table to QML as a property whose name is derived from the C++
 * one. The constructor fills the map, and each change of language fills it again and then signals,
 * so that bindings read the new texts.
 */
#include "core/text/QmlTexts.h"

#include "core/config/InitConfig.h"
#include "core/text/STR.h"
#include "core/text/StringExtensions.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <iterator>

namespace Dravik::VelantoConnect {

namespace {

/// "PleaseWait" gives "pleaseWait", "POIName" gives "poiName" and "POIsNames" gives "poisNames".
QString QmlName(const QString& name)
{
    if (name == "Keys")
        return "keysText"; // The property map has a method of that name.
    // "POIName" has four leading capitals, of which the last starts "Name", so three are lowered.
    // In "POIsNames" an "s" follows the three capitals, so none is given back.
    qsizetype capitals = std::ranges::find_if_not(name, [](QChar c) { return c.isUpper(); }) - name.begin();
    const bool lastStartsWord = capitals > 1 && capitals < name.size() && name[capitals] != 's';
    if (lastStartsWord)
        --capitals;
    return name.left(capitals).toLower() + name.mid(capitals);
}

constexpr std::pair<const char*, QString (*)()> Entries[] = {
#define TEXT(name, turkish, english) {#name, &STR::name},
#include "core/text/table/AllTexts.inc"
};

} // namespace

QmlTexts::QmlTexts(QObject* parent)
    : QQmlPropertyMap(this, parent)
{
    ReadTable();
    InitConfig::OnLanguageChanged.Attach(this, [this] {
        // The old function would go on picking the old language. It is dropped before the signal,
        // because bindings read the property again on it.
        m_picker = {};
        ReadTable();
        emit languageChanged();
    });
}

QString QmlTexts::format(const QString& text, const QVariant& first, const QVariant& second) const
{
    return STR::FormatList(text, {first, second});
}

QString QmlTexts::upper(const QString& text) const
{
    return StringExtensions::ToUpperLocal(text);
}

bool QmlTexts::IsTurkish() const
{
    return STR::IsTurkish();
}

QJSValue QmlTexts::Picker()
{
    // Built at the first read and kept until the language changes. The language is settled here,
    // so the function itself merely returns one of its arguments.
    if (m_picker.isUndefined())
        m_picker = qjsEngine(this)->evaluate(
            STR::Pick("(turkish, english) => turkish", "(turkish, english) => english"));
    return m_picker;
}

void QmlTexts::ReadTable()
{
    QVariantHash texts;
    for (const auto& [name, read] : Entries)
        texts.insert(QmlName(name), read());
    insert(texts);
}

} // namespace Dravik::VelantoConnect
