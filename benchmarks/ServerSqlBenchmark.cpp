/*
 * Compares the server's time for two requests, one presentation and a user's list, with the time
 * of the bare SQL behind them. `Prepare` fills the database through the application's own requests
 * and composes the raw HTTP text. `ServerMicroseconds` then sends that text from threads with a
 * `Client` each, and `SqlFloor` runs the statements on the same database file. Both give
 * microseconds for one request, so the report can set them side by side. Nothing is changed after
 * `Prepare`, which is why each answer can be held against the first one.
 */
#include "Benchmark.h"
#include "model/Records.h"
#include "model/messages/PresentMessages.h"
#include "model/messages/SceneMessages.h"
#include "model/tree/MapData.h"
#include "model/tree/MapMarkerData.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "support/server/LocalServerFixture.h"

#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

/// The local server's answers against the SQL that they need. The floor replays, in one connection of its own
/// on the server's file, the very statements that the server runs for a request, each compiled once and kept,
/// with the same values, and reads every column of every row; it parses nothing and writes nothing. What the
/// server spends beyond it goes to HTTP, to taking apart and writing JSON, and to waiting for the database.
namespace Dravik::VelantoConnect::Benchmark {
namespace {

using namespace Testing;
using Clock = std::chrono::steady_clock;

constexpr int SceneCount = 20;
constexpr int OwnPresentations = 20;
constexpr int SharedPresentations = 10;
constexpr int ManyClients = 128;

// Runs one request to its end and throws when there is no reply or it carries an error, so that a
// failed step of the preparation stops the test before it measures an incomplete database.
template <typename Request>
auto Ask(Request request)
{
    auto reply = RunTask(Process(std::move(request)));
    if (!reply || reply->Error.Number != 0)
        throw std::runtime_error(std::string(Request::EndPoint) + ": " + reply.Message.toStdString());
    return *reply;
}

/// A scene as an editor leaves it: two named pins, an area and a path, with a description.
SceneDataWeb SceneWithMarkers(int number)
{
    MapData map;
    for (int index = 0; index < 4; ++index) {
        auto marker = std::make_shared<MapMarkerData>();
        marker->Name = QString("Durak %1.%2 — Çeşme, Şişli \"merkez\"").arg(number).arg(index);
        // Indexes 0 and 1 become points of one vertex, index 2 a polygon and index 3 a path, both
        // of 12 vertices.
        const int vertices = index < 2 ? 1 : 12;
        marker->MarkerType = index < 2   ? MarkerType::Point
                             : index < 3 ? MarkerType::Polygon
                                         : MarkerType::Path;
        // The second coordinate climbs with the scene's number, so the shapes differ between
        // scenes: vertex 11 lies at 41.077 in scene 1 and at 42.54 in scene 20.
        for (int vertex = 0; vertex < vertices; ++vertex)
            marker->Coordinates.push_back({28.9f + 0.013f * float(vertex) + 0.1f * float(index),
                                           41.0f + 0.007f * float(vertex * number)});
        map.MapMarkers.push_back(marker);
    }
    const int id = Ask(DataServer_GetNewScene{QString("Sahne %1").arg(number)}).Id;
    // The texts mix letters that take several bytes in UTF-8 with quotes and a line break that
    // JSON has to escape, so that writing them costs what real text costs.
    return {.Id = id,
            .Name = QString("Sahne %1: İstanbul'un ilçeleri").arg(number),
            .Description = "Boğaz'ın iki yakası; ağaçlar, yollar ve \"eski\" çarşılar.\nİkinci satır.",
            .Medias = {Ask(DataServer_AddMediaBox{{}}).MediaBoxData.value()},
            .MapData = QString::fromUtf8(Json::ToText(map, JsonStyle::Compact))};
}

// Stores the scenes in a single group for whoever is signed in at the moment, and gives the id
// that the server has assigned. The scenes must have their own ids already, as `SceneWithMarkers`
// gives them.
int AddPresentation(const QString& name, std::vector<SceneDataWeb> scenes)
{
    const PresentDataWeb present{.Name = name,
                                 .RootGroup = {.Groups = {GroupDataWeb{.Scenes = std::move(scenes)}}}};
    return Ask(DataServer_AddPresent{present}).PresentInfo.value().Id;
}

/// What the clients send, whole, and what the floor replays.
struct Workload
{
    int UserId = 0;
    int PresentId = 0;
    // In the presentation's order, which the loops of `SqlFloor::Get` follow.
    std::vector<int> SceneIds;
    QByteArray GetRequest;
    QByteArray ListRequest;
};

// Writes the credentials and the message's own members into one JSON object; a message that is no
// JSON record adds nothing. The credentials are those of the present session, so the user whose
// data is asked for must be signed in before this is called. The length is counted in bytes, as
// HTTP wants it, because the body is already UTF-8.
template <typename Message>
QByteArray HttpRequest(const Message& message, const QString& address)
{
    JsonWriter writer(JsonStyle::Compact);
    writer.BeginObject();
    Json::WriteMembers(writer, ApplicationContainer::Credentials());
    if constexpr (JsonRecord<Message>)
        Json::WriteMembers(writer, message);
    writer.EndObject();
    const QByteArray body = writer.Take();
    return "POST " + QByteArray(Message::EndPoint) + " HTTP/1.1\r\nHost: " + address.toUtf8()
           + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\n\r\n" + body;
}

/// A presentation of 20 scenes of Ayşe's, and her home screen's list of her own 20 and 10 of a team-mate's.
Workload Prepare(LocalServerFixture& server)
{
    // Burak goes first, because the session that is signed in last supplies the credentials of the
    // measured requests, and those must be Ayşe's.
    server.SignIn(Burak);
    for (int index = 0; index < SharedPresentations; ++index) {
        const int id =
            AddPresentation(QString("Burak'ın sunumu %1").arg(index), {SceneWithMarkers(100 + index)});
        Ask(DataServer_TogglePresentShare{id, true});
    }
    Workload work;
    work.UserId = server.SignIn(Ayse);
    std::vector<SceneDataWeb> scenes;
    for (int number = 1; number <= SceneCount; ++number)
        scenes.push_back(SceneWithMarkers(number));
    // The ids are copied before the scenes are moved into the presentation, which leaves the
    // vector without them.
    for (const SceneDataWeb& scene : scenes)
        work.SceneIds.push_back(scene.Id);
    work.PresentId = AddPresentation("Gezi", std::move(scenes));
    // Starts at 1 because "Gezi" is already the first of the 20.
    for (int index = 1; index < OwnPresentations; ++index)
        AddPresentation(QString("Sunum %1").arg(index), {SceneWithMarkers(200 + index)});

    const QString address = QUrl(server.DirectUrl()).authority();
    work.GetRequest = HttpRequest(DataServer_GetPresent{work.PresentId}, address);
    work.ListRequest = HttpRequest(DataServer_GetMyPresents{}, address);
    return work;
}

/// One keep-alive connection from an address of its own on loopback, one request at a time.
class Client
{
public:
    Client(int port, int number)
        : m_port(port)
        , m_from(htonl(0x7F000100u + 1u + static_cast<unsigned>(number % 250)))
    {}
    ~Client() { Close(); }
    // Two copies would hold the same descriptor, and each would close it.
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// The body of a 200 answer; nothing for any other.
    std::optional<QByteArray> Ask(const QByteArray& request)
    {
        // True on the first request and after any `Close`, so a client recovers from a broken
        // connection with its next request.
        if (m_socket < 0 && !Connect())
            return std::nullopt;
        if (!SendAll(request))
            return Close();
        QByteArray answer;
        qsizetype endOfHead = -1;
        // The head may arrive in pieces, and a piece may already hold part of the body, so
        // everything is kept in `answer`.
        while ((endOfHead = answer.indexOf("\r\n\r\n")) < 0) {
            if (!Receive(answer))
                return Close();
        }
        // Header names may come in any case, so a copy of the head is searched in lower case while
        // the body stays as it was sent.
        const QByteArray head = answer.first(endOfHead).toLower();
        const qsizetype length = head.indexOf("\r\ncontent-length:");
        // The body is measured by its stated length alone, so an answer without that header counts
        // as failed.
        if (!head.startsWith("http/1.1 200") || length < 0)
            return Close();
        // The searched text is 17 characters long, and the search for the line's end starts 2
        // further on to pass over the line break that the text itself begins with.
        // `\r\nContent-Length: 42\r\n` leaves ` 42`, which becomes 42.
        const qsizetype bodyBytes =
            head.mid(length + 17, head.indexOf("\r\n", length + 2) - length - 17).trimmed().toLongLong();
        while (answer.size() < endOfHead + 4 + bodyBytes) {
            if (!Receive(answer))
                return Close();
        }
        QByteArray body = answer.sliced(endOfHead + 4, bodyBytes);
        // The server is about to hang up, so the socket is given up now and the next request
        // connects afresh instead of failing. The body is a copy and survives this.
        if (head.contains("\r\nconnection: close"))
            Close();
        return body;
    }

private:
    // Binds the socket to the client's own address before connecting, so that the server sees the
    // clients as different hosts. A failure at either step closes the socket and gives false; if
    // no socket was made at all, `bind` fails on -1 and ends the same way.
    bool Connect()
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        // Sends small requests at once instead of holding them back to join them with later data,
        // which would add waiting time to the measurement.
        setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Port 0 lets the system choose a free port. The same structure is then refilled with the
        // server's port and address for `connect`.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {m_from}, .sin_zero = {}};
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return Close(), false;
        address.sin_port = htons(static_cast<std::uint16_t>(m_port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return Close(), false;
        return true;
    }

    // `send` may take only part of the bytes, so the loop goes on from where it stopped.
    // `MSG_NOSIGNAL` turns a connection closed by the server into an error return; without it the
    // signal would end the whole process.
    bool SendAll(const QByteArray& bytes) const
    {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t count =
                send(m_socket, bytes.constData() + sent, std::size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (count <= 0)
                return false;
            sent += count;
        }
        return true;
    }

    // Appends whatever has arrived, up to 64 KB, and waits if there is nothing yet. A count of 0
    // means that the server has closed the connection, and is a failure here like an error.
    bool Receive(QByteArray& answer) const
    {
        char buffer[1 << 16];
        const ssize_t count = recv(m_socket, buffer, sizeof buffer, 0);
        if (count <= 0)
            return false;
        answer.append(buffer, count);
        return true;
    }

    // Gives `nullopt` so that `Ask` can close and fail in one statement. Setting the socket to -1
    // makes a second call harmless, such as the destructor's, and tells `Ask` to connect again.
    std::nullopt_t Close()
    {
        if (m_socket >= 0)
            close(m_socket);
        m_socket = -1;
        return std::nullopt;
    }

    int m_port;
    // Held in network byte order, ready for `bind`.
    in_addr_t m_from;
    int m_socket = -1;
};

/// The server's time per request while `clients` ask the same over and over, each for its next answer as
/// soon as it has the last: the time of a stretch over the requests answered in it. Every answer must be the
/// one of the first request, byte for byte.
double ServerMicroseconds(int port, const QByteArray& request, int clients, double seconds)
{
    // The yardstick must itself be a success: an error sent with status 200 would match its own
    // repetitions, and the run would measure how fast the server refuses.
    const std::optional<QByteArray> expected = Client(port, 0).Ask(request);
    if (!expected || !expected->startsWith(R"({"Error":{"Number":0,)"))
        throw std::runtime_error("The server does not answer: "
                                 + expected.value_or("nothing").left(200).toStdString());

    std::printf("%d clients ask %s\n", clients, request.first(request.indexOf(" HTTP")).constData());
    std::fflush(stdout);
    std::atomic<bool> isMeasuring = false;
    std::atomic<bool> isStopping = false;
    std::atomic<long> answered = 0;
    std::atomic<long> failed = 0;
    std::vector<std::jthread> threads;
    for (int number = 0; number < clients; ++number) {
        threads.emplace_back([&, number] {
            Client client(port, number);
            // A failure counts even during the warm-up, an answer only while the measurement runs.
            while (!isStopping) {
                const std::optional<QByteArray> answer = client.Ask(request);
                if (!answer || *answer != *expected)
                    ++failed;
                else if (isMeasuring)
                    ++answered;
            }
        });
    }
    // Every client has its connection and the server's caches are warm.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long before = answered;
    isMeasuring = true;
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // The count is taken first and the clock right after it, and only then are the threads told to
    // stop, so the requests still under way at the end are left out.
    const long count = answered - before;
    const double elapsed = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    isStopping = true;
    // Destroying a `jthread` joins it, so after this `failed` is final and nothing uses the local
    // variables that the threads hold by reference.
    threads.clear();
    if (failed > 0)
        throw std::runtime_error(std::to_string(failed) + " requests failed.");
    std::printf("%d clients: %ld answers of %lld bytes in %.2f s, %.0f a second\n", clients, count,
                static_cast<long long>(expected->size()), elapsed / 1e6, count / (elapsed / 1e6));
    // This is the elapsed time shared out over all answers, not how long one client waits: 30,000
    // answers in 3 seconds give 100 µs, whether 1 or 128 clients got them.
    return elapsed / double(count);
}

/// The server's statements for one request, in their order, each compiled once.
class SqlFloor
{
public:
    explicit SqlFloor(const QString& path)
    {
        if (sqlite3_open(path.toUtf8().constData(), &m_connection) != SQLITE_OK)
            throw std::runtime_error("The floor cannot open the database.");
        // The server has the same file open, so a lock may be held for a moment; SQLite then
        // retries for up to 10 seconds before it reports an error.
        sqlite3_busy_timeout(m_connection, 10'000);
    }
    ~SqlFloor()
    {
        // The statements go first, as `sqlite3_close` refuses to close a connection that still has
        // some.
        for (const auto& [sql, statement] : m_statements)
            sqlite3_finalize(statement);
        sqlite3_close(m_connection);
    }

    /// Runs a statement to its end, reading every column; gives the first column of each row.
    template <typename... Values>
    std::vector<int> Run(const char* sql, const Values&... values)
    {
        // The reference points into the map, so a statement compiled here is stored at once and
        // found by its text the next time.
        sqlite3_stmt*& statement = m_statements[sql];
        if (!statement && sqlite3_prepare_v2(m_connection, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_connection));
        // SQLite numbers parameters from 1, and the fold binds the values from left to right, so
        // they must come in the order of the question marks. All are bound as integers.
        int parameter = 0;
        (sqlite3_bind_int64(statement, ++parameter, values), ...);
        std::vector<int> firsts;
        int result = SQLITE_OK;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            firsts.push_back(sqlite3_column_int(statement, 0));
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // Asking for the content makes SQLite fetch it, long texts included. The pointer
                // is null for NULL and for empty content, which add nothing.
                if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
                    m_read += sqlite3_column_int64(statement, column);
                else if (sqlite3_column_blob(statement, column))
                    m_read += sqlite3_column_bytes(statement, column);
            }
        }
        if (result != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_connection));
        // A finished statement takes no new values until it is reset.
        sqlite3_reset(statement);
        return firsts;
    }

    /// What `/api/present/get` runs for the owner of the presentation.
    void Get(const Workload& work)
    {
        // For 20 scenes this makes 68 statements: 2 to begin, 2 on the presentation, 3 in `Info`,
        // 20 for the sizes, 40 for the scenes with their placements, and the commit.
        Begin(work.UserId);
        Run("SELECT 1 FROM presents WHERE owner = ? AND id = ?", work.UserId, work.PresentId);
        Run("SELECT form FROM presents WHERE id = ?", work.PresentId);
        Info(work.UserId, work.PresentId, work.UserId);
        for (const int scene : work.SceneIds)
            Run("SELECT length(CAST(coalesce(form, '') AS BLOB)) + length(CAST(name AS BLOB)) FROM scenes "
                "WHERE id = ?",
                scene);
        for (const int scene : work.SceneIds) {
            Run("SELECT owner, name, date, coalesce(form, '{}') FROM scenes WHERE id = ?", scene);
            Run("SELECT is_linked, is_data_bound FROM placements WHERE present = ? AND scene = ?",
                work.PresentId, scene);
        }
        Run("COMMIT");
    }

    /// What `/api/present/infolistV2` runs.
    void List(const Workload& work)
    {
        Begin(work.UserId);
        // `Run` has collected the ids and reset its statement before the loop starts, so the
        // statements inside can run freely. With 20 own presentations and 10 shared ones the
        // request takes 84 statements.
        for (const int id : Run("SELECT id FROM readable_presents WHERE user = ? ORDER BY id", work.UserId)) {
            // The owner is the first column of the only row; `at` throws if the presentation is
            // not there.
            const int owner = Run("SELECT owner, name, date, is_shared, properties, intro, logo, version "
                                  "FROM presents WHERE id = ?",
                                  id)
                                  .at(0);
            Run("SELECT name, surname, company FROM users WHERE id = ?", owner);
            // Only the owner's entries need the users they are shared with.
            if (owner == work.UserId)
                Run("SELECT user FROM shares WHERE present = ? ORDER BY rowid", id);
        }
        Run("COMMIT");
    }

    /// The requests a second, the best of a few stretches.
    double Microseconds(const std::function<void()>& request, double seconds)
    {
        // The result is the time of one request in microseconds, so the smallest of the three
        // stretches is the best. A stretch ends only after a whole request, and dividing by the
        // real elapsed time allows for the overrun.
        double best = std::numeric_limits<double>::max();
        for (int stretch = 0; stretch < 3; ++stretch) {
            const Clock::time_point start = Clock::now();
            long count = 0;
            while (Clock::now() - start < std::chrono::duration<double>(seconds / 3)) {
                request();
                ++count;
            }
            best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - start).count()
                                      / double(count));
        }
        return best;
    }

private:
    // `IMMEDIATE` takes the write lock at the start although only reading follows, so this waits
    // while another connection is writing.
    void Begin(int userId)
    {
        Run("BEGIN IMMEDIATE");
        Run("SELECT user_token_digest, session_token_digest FROM users WHERE id = ?", userId);
    }

    void Info(int ownerId, int presentId, int userId)
    {
        Run("SELECT owner, name, date, is_shared, properties, intro, logo, version FROM presents WHERE id = "
            "?",
            presentId);
        Run("SELECT name, surname, company FROM users WHERE id = ?", ownerId);
        if (ownerId == userId)
            Run("SELECT user FROM shares WHERE present = ? ORDER BY rowid", presentId);
    }

    sqlite3* m_connection = nullptr;
    // The keys only view the SQL text, which must outlive this object; the callers here pass
    // string literals.
    std::map<std::string_view, sqlite3_stmt*> m_statements;
    qint64 m_read = 0;
};

TEST(ServerSqlBenchmark, TheServerAgainstTheSqlOfItsAnswers)
{
    LocalServerFixture server({Ayse, Burak});
    const Workload work = Prepare(server);
    const int port = QUrl(server.DirectUrl()).port();
    SqlFloor floor(server.DatabaseFile());

    // The floor before and after the server, the better of the two: it is the yardstick.
    double floorGet = floor.Microseconds([&] { floor.Get(work); }, 1.5);
    double floorList = floor.Microseconds([&] { floor.List(work); }, 1.5);
    const double getAtMany = ServerMicroseconds(port, work.GetRequest, ManyClients, 3);
    const double listAtMany = ServerMicroseconds(port, work.ListRequest, ManyClients, 3);
    const double getAtOne = ServerMicroseconds(port, work.GetRequest, 1, 2);
    const double listAtOne = ServerMicroseconds(port, work.ListRequest, 1, 2);
    // What HTTP alone takes of one client's time: an answer that asks nothing of the database.
    const QByteArray test =
        "GET " + QByteArray(ConnectionTestEndPoint) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // This answer goes through the same check as the others and must begin with error number 0
    // too.
    const double emptyAtOne = ServerMicroseconds(port, test, 1, 1);
    floorGet = std::min(floorGet, floor.Microseconds([&] { floor.Get(work); }, 1.5));
    floorList = std::min(floorList, floor.Microseconds([&] { floor.List(work); }, 1.5));
    std::printf("The floor: get %.0f a second, the list %.0f a second\n", 1e6 / floorGet, 1e6 / floorList);
    // The share is the floor's time over the server's: 0.5 would mean that the server answers half
    // as often as the bare SQL runs.
    std::printf("One client: the list %.0f a second, %.2f of the floor's; an empty answer %.0f µs\n",
                1e6 / listAtOne, floorList / listAtOne, emptyAtOne);

    Report({"server-get-vs-sql", getAtMany, floorGet, 1.6, "µs"});
    Report({"server-list-vs-sql", listAtMany, floorList, 1.6, "µs"});
    Report({"server-get-one-client-vs-sql", getAtOne, floorGet, 4, "µs"});
}

} // namespace
} // namespace Dravik::VelantoConnect::Benchmark
