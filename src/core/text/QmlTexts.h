#pragma once

#include <QJSValue>
#include <QQmlPropertyMap>
#include <qqml.h>

namespace Dravik::VelantoConnect {

/// The string table for QML: `Str.pleaseWait`, `Str.pick("Türkçe", "English")`. A name starts in lower case,
/// and so does all of a leading abbreviation (`Str.poiName`, `Str.wfsHistory`); `Keys` is `Str.keysText`.
/// Bindings follow the language.
class QmlTexts : public QQmlPropertyMap
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Str)
    QML_SINGLETON
    Q_PROPERTY(bool isTurkish READ IsTurkish NOTIFY languageChanged)
    // A property that holds a function, because a binding does not depend on a method that it calls.
    Q_PROPERTY(QJSValue pick READ Picker NOTIFY languageChanged)

public:
    explicit QmlTexts(QObject* parent = nullptr);

    Q_INVOKABLE QString format(const QString& text, const QVariant& first, const QVariant& second = {}) const;
    /// Upper case by the rules of the interface language.
    Q_INVOKABLE QString upper(const QString& text) const;

signals:
    void languageChanged();

private:
    bool IsTurkish() const;
    QJSValue Picker();
    void ReadTable();

    QJSValue m_picker;
};

} // namespace Dravik::VelantoConnect
