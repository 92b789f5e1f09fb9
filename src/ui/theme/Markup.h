#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// Makes the `<b>`, `<color=...>` and `<size=...>` tags of one of our own texts take effect in dialogs,
/// labels and buttons. Apply it before outside text is put in; tags that arrive later are shown literally.
///
///     label->Set(STR::Format(Markup(STR::GroupCountText()), count));
QString Markup(QString ownText);

/// Reads what `Markup` made, for MarkupText.qml.
class Markups : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE QString of(const QString& ownText) const { return Markup(ownText); }
    Q_INVOKABLE bool isStyled(const QString& text) const;
    Q_INVOKABLE QString styled(const QString& text) const;
    Q_INVOKABLE QString plain(QString text) const;
};

} // namespace Dravik::VelantoConnect
