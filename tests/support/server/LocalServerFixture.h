#pragma once

#include "model/messages/AccountMessages.h"
#include "support/FakeHttpServer.h"

#include <QProcess>

#include <map>
#include <optional>

namespace Dravik::VelantoConnect::Testing {

struct TestUser
{
    QString Mail;
    QString Name;
    QString Surname;
    QString Company;
    int Team = 0;
    QString Password = "şifre & 123";
};

inline const TestUser Ayse{"ayse+maps@example.org", "Ayşe", "Yılmaz", "Harita Dairesi", 1};
inline const TestUser Burak{"burak@example.org", "Burak", "Demir", "Planlama Dairesi", 1};
inline const TestUser Outsider{"olga@example.org", "Olga", "Novak", "Elsewhere", 2};
inline const TestUser Loner{"lale@example.org", "Lale", "Kaya", "", 0};

/// How the program is started, beyond what every test needs.
struct ServeOptions
{
    /// Further options of `serve`, such as `--wfs-timeout 2`; they override the fixture's own.
    QStringList Arguments;
    /// The most address space that the program may take, in bytes; 0 for no bound.
    qint64 AddressSpaceBytes = 0;
};

enum class Failure { Status500, ErrorNumber, InvalidSession, Garbage, DroppedConnection, Silence };

FakeAnswer AnswerFor(Failure failure);

/// The real velanto-localserver on an empty database, behind a relay that records requests and can make them
/// fail. It points `InitConfig` at the relay.
///
///     LocalServerFixture server;
///     server.SignIn();
///     server.FailOnce("/api/present/add", Failure::Status500);
class LocalServerFixture
{
public:
    /// The users get the ids 1, 2 and so on.
    explicit LocalServerFixture(const std::vector<TestUser>& users = {Ayse}, ServeOptions options = {});
    ~LocalServerFixture();

    /// Leaves the session as the sign-in screen would, but starts no polling. Gives the user's id. Call it
    /// again to act as someone else.
    int SignIn(const TestUser& user = Ayse);

    /// Fails the `nth` request from now on whose path starts with `path`; polling does not count.
    void FailOnce(const QByteArray& path, Failure failure, int nth = 1);
    void FailAlways(const QByteArray& path, Failure failure);
    void StopFailing() { m_faults.clear(); }

    /// The requests so far whose path starts with `path`.
    std::vector<ReceivedRequest> Requests(const QByteArray& path = {}) const;
    int RequestCount(const QByteArray& path) const { return static_cast<int>(Requests(path).size()); }

    /// Ends the program; from then on every connection is dropped. `Start` brings it back with its data.
    void Stop();
    void Start();

    QString Url() const { return m_relay.Url(); }
    /// The program's own address. The relay blocks the test's thread while it waits, so a request that makes
    /// the program call a `FakeHttpServer` must go here.
    QString DirectUrl() const { return m_directUrl; }
    /// A settings file with the token, the salt and the relay's address.
    QString SettingsFile() const;
    QString DatabaseFile() const;
    qint64 ProcessId() const { return m_process.processId(); }

private:
    struct Fault
    {
        QByteArray Path;
        Failure Kind;
        /// Nothing for every request.
        std::optional<int> Countdown;
    };

    void Launch(QProcess& process, const QStringList& arguments, qint64 addressSpaceBytes = 0) const;
    void AddUser(const TestUser& user) const;
    std::optional<Failure> FailureFor(const QByteArray& path);
    FakeAnswer Relay(const ReceivedRequest& request);

    ServeOptions m_options;
    std::vector<Fault> m_faults;
    QString m_directUrl;
    QProcess m_process;
    FakeHttpServer m_relay;
};

} // namespace Dravik::VelantoConnect::Testing
