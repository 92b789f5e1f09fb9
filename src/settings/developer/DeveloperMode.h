#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// The account's buttons, and the hidden way to the developer options.
class DeveloperMode : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool signedIn READ IsSignedIn CONSTANT)
    /// Whether this user has entered the access code on this device.
    Q_PROPERTY(bool unlocked READ IsUnlocked NOTIFY changed)
    Q_PROPERTY(bool offersLogViewer READ OffersLogViewer NOTIFY changed)
    Q_PROPERTY(QString infoText READ InfoText NOTIFY changed)
    Q_PROPERTY(QString developerModeButtonText READ DeveloperModeButtonText NOTIFY changed)

public:
    using QObject::QObject;

    /// A tap on the hidden spot. Every sixth asks for the access code.
    Q_INVOKABLE void setDeveloperMode();
    Q_INVOKABLE static void login();
    Q_INVOKABLE static void logout();
    Q_INVOKABLE static void exit();
    /// Switches between developer and normal privileges.
    Q_INVOKABLE void setMode();
    Q_INVOKABLE void debugModeOnclicked();

    static bool IsSignedIn();
    static bool IsUnlocked();
    static bool OffersLogViewer();
    static QString InfoText();
    static QString DeveloperModeButtonText();

signals:
    void changed();
    /// Too many wrong codes were entered; the application is quitting.
    void lockedOut();

private:
    void AskForCode();
    void CheckCode(const QString& code);

    int m_taps = 0;
    int m_wrongCodes = 0;
};

} // namespace Dravik::VelantoConnect
