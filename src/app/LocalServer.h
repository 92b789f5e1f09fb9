#pragma once

#include <QProcess>
#include <QString>

#include <optional>

namespace Dravik::VelantoConnect {

/// The account and data server of this machine, `velanto-localserver` beside the program, for a run whose
/// settings name no account server. It serves on a free loopback port for as long as this object lives.
class LocalServer
{
public:
    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Completes the settings file and makes the first account where they are missing, then serves. Gives
    /// why it could not, for the log.
    [[nodiscard]] std::optional<QString> Start(const QString& settingsFile, const QString& databaseFile);

    /// Where it listens, such as "http://127.0.0.1:41234"; empty until it does.
    QString Address() const { return m_address; }

    /// The account that `setup` made in this run with a password of its own, when no terminal could ask for
    /// one: the user must be told it.
    struct NewAccount
    {
        QString Mail;
        QString Password;
    };
    std::optional<NewAccount> MadeAccount() const { return m_madeAccount; }

private:
    std::optional<QString> Setup(const QStringList& files);
    std::optional<QString> Serve(const QStringList& files);
    void ForwardOutput();

    QString m_program;
    QProcess m_serve;
    QString m_address;
    std::optional<NewAccount> m_madeAccount;
};

} // namespace Dravik::VelantoConnect
