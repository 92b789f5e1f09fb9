#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/system/QmlSetup.h"
#include "ui/canvas/RunLong.h"

#include <QPointF>

#include <cstdint>
#include <optional>

namespace Dravik::VelantoConnect {

/// The help text of one control, offered while the control is `hovered`.
class YardimMesaji : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mesaj MEMBER m_turkish NOTIFY changed)
    Q_PROPERTY(QString english MEMBER m_english NOTIFY changed)
    Q_PROPERTY(bool hovered MEMBER m_hovered WRITE SetHovered NOTIFY changed)

public:
    using QObject::QObject;

    /// In the interface language; `mesaj` serves both while there is no English text.
    QString Text() const;
    void SetCustom(const QString& customHelpText);
    void SetHovered(bool hovered);

signals:
    void changed();

private:
    QString m_turkish;
    QString m_english;
    bool m_hovered = false;
};

/// The hover help of the desktop edition: shows the help text under a resting mouse.
class FareMetni : public Behaviour, public RunLong<FareMetni>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QPointF position MEMBER m_mousePosition NOTIFY changed)

public:
    static FareMetni* create(QQmlEngine*, QJSEngine*) { return KeptByCpp(&Instance()); }

    QString Text() const { return m_text; }
    /// Hides the help until the mouse has rested again.
    void Gizle();
    void SetOffered(YardimMesaji* help, bool offered);

    /// Asks the map for the help text at a window position where no control has one.
    static inline Event<QPointF, QString&> OnWorldHelpWanted;
    /// Tells the help that what the map shows has changed, so that its answer may be another.
    static void WorldChanged() { ++s_worldRevision; }

signals:
    void changed();

private:
    friend RunLong;
    FareMetni() = default;

    /// The map's answer for a resting mouse. It looks through every marker, so it is asked again only
    /// when the map has changed, and now and then for what changes without a new picture, such as a name.
    struct WorldHelp
    {
        QString Text;
        std::uint64_t Revision = 0;
        double AskedAt = 0;
    };

    void Update() override;
    QString TextUnderMouse();
    QString WorldHelpUnderMouse();
    void Show(const QString& text);

    static inline std::uint64_t s_worldRevision = 0;

    std::vector<QPointer<YardimMesaji>> m_offers;
    QString m_text;
    QPointF m_mousePosition;
    double m_restSeconds = 0;
    std::optional<WorldHelp> m_worldHelp;
};

} // namespace Dravik::VelantoConnect
