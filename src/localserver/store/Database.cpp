#include "localserver/store/Database.h"

#include "localserver/store/Schema.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Dravik::VelantoConnect {

namespace {

/// Another process, such as add-user, may be writing.
constexpr int BusyTimeoutMilliseconds = 10'000;

/// A transaction that writes for others takes no more writes once it holds this many, or once it has been
/// open this long, so that the first of them does not wait long for those after it.
constexpr int MostWritesInOneCommit = 64;
constexpr auto LongestOpenCommit = std::chrono::milliseconds(10);

[[noreturn]] void ThrowLastError(sqlite3* connection)
{
    throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(connection));
}

} // namespace

/// A text that more users than this hold at once gets statements that are not kept.
constexpr std::size_t KeptPerText = 4;

StatementCache::~StatementCache()
{
    for (const auto& [sql, statements] : m_kept) {
        for (sqlite3_stmt* statement : statements)
            sqlite3_finalize(statement);
    }
}

sqlite3_stmt* StatementCache::Take(std::string_view sql)
{
    {
        const std::scoped_lock lock(m_mutex);
        const auto kept = m_kept.find(sql);
        if (kept != m_kept.end() && !kept->second.empty()) {
            sqlite3_stmt* statement = kept->second.back();
            kept->second.pop_back();
            return statement;
        }
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr)
        != SQLITE_OK)
        ThrowLastError(m_connection);
    ++m_compiledCount;
    return statement;
}

void StatementCache::Give(std::string_view sql, sqlite3_stmt* statement)
{
    // A reset gives the error of the last step again, which its user has had already.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    {
        const std::scoped_lock lock(m_mutex);
        auto kept = m_kept.find(sql);
        if (kept == m_kept.end())
            kept = m_kept.try_emplace(std::string(sql)).first;
        if (kept->second.size() < KeptPerText) {
            kept->second.push_back(statement);
            return;
        }
    }
    sqlite3_finalize(statement);
}

SqlRows::SqlRows(StatementCache& cache, const char* sql)
    : m_connection(cache.Connection())
    , m_statement(cache.Take(sql), GiveBack{&cache, sql})
{}

void SqlRows::Bind(qint64 value)
{
    Check(sqlite3_bind_int64(m_statement.get(), ++m_boundCount, value));
}

void SqlRows::Bind(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    Check(sqlite3_bind_text64(m_statement.get(), ++m_boundCount, bytes.constData(), bytes.size(),
                              SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqlRows::Bind(const QByteArray& bytes)
{
    Check(sqlite3_bind_blob64(m_statement.get(), ++m_boundCount, bytes.constData(), bytes.size(),
                              SQLITE_TRANSIENT));
}

bool SqlRows::Next()
{
    const int result = sqlite3_step(m_statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        ThrowLastError(m_connection);
    return result == SQLITE_ROW;
}

qint64 SqlRows::Int64(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}

QByteArray SqlRows::Bytes(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement.get(), column));
    return {bytes, sqlite3_column_bytes(m_statement.get(), column)};
}

void SqlRows::Check(int result) const
{
    if (result != SQLITE_OK)
        ThrowLastError(m_connection);
}

namespace {

/// The connection that the calling thread has been lent for reading, and its database.
struct Lent
{
    const Database* Owner = nullptr;
    void* Connection = nullptr;
};
thread_local Lent t_lent;

/// The database whose write's work the calling thread runs.
thread_local const Database* t_writing = nullptr;

class WritingScope
{
public:
    explicit WritingScope(const Database* database)
        : m_outer(std::exchange(t_writing, database))
    {}
    ~WritingScope() { t_writing = m_outer; }
    WritingScope(const WritingScope&) = delete;
    WritingScope& operator=(const WritingScope&) = delete;

private:
    const Database* m_outer;
};

std::unique_ptr<sqlite3, int (*)(sqlite3*)> OpenFile(const QString& path)
{
    // Counting the memory in use takes a lock of the whole library at every allocation, which readers on
    // several threads would wait for. It can be switched off only before the first connection.
    static const bool isConfigured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)isConfigured;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.toUtf8().constData(), &opened);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, &sqlite3_close);
    if (result != SQLITE_OK || sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds) != SQLITE_OK)
        ThrowLastError(opened);
    return connection;
}

} // namespace

Database::Connection::Connection(const QString& path)
    : Handle(OpenFile(path))
    , Statements(Handle.get())
{}

Database::Database(const QString& path)
    : m_path(path)
    , m_writer(std::make_unique<Connection>(path))
    , m_folder(QFileInfo(path).absolutePath())
{
    sqlite3* connection = m_writer->Handle.get();
    // Readers then go beside the writer. Where another program holds the file in the older way, it stays
    // so, and readers wait for writes as before.
    sqlite3_exec(connection, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    // A commit is on the disk before the write that made it is answered.
    sqlite3_exec(connection, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (sqlite3_exec(connection, DatabaseSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
        ThrowLastError(connection);
}

Database::~Database() = default;

struct Database::WriteTurn
{
    enum class State { Waiting, Ran, Kept, Again, Failed };
    State Now = State::Waiting;
    /// Runs in a transaction of its own, after its shared one failed.
    bool IsAlone = false;
    std::exception_ptr Failure;
};

void Database::RunWrite(const std::function<void()>& work, WriteSize size)
{
    // A write inside another is a part of it: waiting for a turn of its own, it would wait for itself.
    if (IsWriting()) {
        RequireOpenTransaction();
        InSavepoint(work);
        return;
    }
    WriteTurn turn;
    std::unique_lock lock(m_turnsMutex);
    m_waiting.push_back(&turn);
    while (true) {
        m_turnsChanged.wait(lock, [&] { return m_waiting.front() == &turn; });
        // The writes in the open transaction would otherwise wait for this one as well.
        if (size == WriteSize::Large && m_isOpen) {
            EndTransaction(lock, false);
            m_turnsChanged.notify_all();
            continue;
        }
        lock.unlock();
        bool isRun = false;
        bool isBroken = false;
        try {
            if (!m_isOpen) {
                RunOnWriter("BEGIN IMMEDIATE");
                m_isOpen = true;
                m_openedAt = std::chrono::steady_clock::now();
            }
            ++m_ranInOpen;
            InSavepoint(work);
            isRun = true;
        } catch (...) {
            // Some failures, such as a full disk, roll back the whole transaction, and the writes before
            // this one in it with it.
            isBroken = m_isOpen && sqlite3_get_autocommit(m_writer->Handle.get()) != 0;
            turn.Failure = std::current_exception();
            turn.Now = WriteTurn::State::Failed;
        }
        lock.lock();
        m_isBroken = m_isBroken || isBroken;
        if (isRun) {
            turn.Now = WriteTurn::State::Ran;
            m_group.push_back(&turn);
        }
        const bool isLast = turn.IsAlone || m_isBroken || m_waiting.size() == 1 || m_waiting[1]->IsAlone
                            || static_cast<int>(m_group.size()) >= MostWritesInOneCommit
                            || std::chrono::steady_clock::now() - m_openedAt >= LongestOpenCommit;
        if (isLast)
            EndTransaction(lock, true);
        else
            m_waiting.pop_front();
        m_turnsChanged.notify_all();
        m_turnsChanged.wait(lock, [&] { return turn.Now != WriteTurn::State::Ran; });
        if (turn.Now == WriteTurn::State::Kept)
            return;
        if (turn.Now == WriteTurn::State::Failed)
            std::rethrow_exception(turn.Failure);
        turn.Now = WriteTurn::State::Waiting;
    }
}

void Database::InSavepoint(const std::function<void()>& work)
{
    RunOnWriter("SAVEPOINT write");
    try {
        const WritingScope writing(this);
        work();
        RunOnWriter("RELEASE write");
    } catch (...) {
        if (!sqlite3_get_autocommit(m_writer->Handle.get()))
            sqlite3_exec(m_writer->Handle.get(), "ROLLBACK TO write; RELEASE write", nullptr, nullptr,
                         nullptr);
        throw;
    }
}

void Database::EndTransaction(std::unique_lock<std::mutex>& lock, bool isDone)
{
    lock.unlock();
    std::exception_ptr failure;
    if (m_isOpen && !m_isBroken) {
        try {
            RunOnWriter("COMMIT");
            ++m_commits;
        } catch (...) {
            failure = std::current_exception();
            RollBack();
        }
    } else if (m_isOpen) {
        failure = std::make_exception_ptr(std::runtime_error("Database: the transaction was rolled back."));
        RollBack();
    }
    lock.lock();
    // A write that was alone in its transaction fails with it; the others try again, each alone.
    const bool isAlone = m_ranInOpen == 1;
    std::vector<WriteTurn*> again;
    for (WriteTurn* write : m_group) {
        if (!failure) {
            write->Now = WriteTurn::State::Kept;
        } else if (isAlone && !m_isBroken) {
            write->Failure = failure;
            write->Now = WriteTurn::State::Failed;
        } else {
            write->Now = WriteTurn::State::Again;
            write->IsAlone = true;
            again.push_back(write);
        }
    }
    m_group.clear();
    m_isOpen = false;
    m_isBroken = false;
    m_ranInOpen = 0;
    if (isDone)
        m_waiting.pop_front();
    m_waiting.insert(m_waiting.begin(), again.begin(), again.end());
}

void Database::RunOnWriter(const char* sql)
{
    SqlRows(m_writer->Statements, sql).Next();
}

Database::ReadTurn::ReadTurn(Database& database)
    : m_database(database)
{
    {
        const std::scoped_lock lock(database.m_readersMutex);
        if (!database.m_readers.empty()) {
            m_reader = std::move(database.m_readers.back());
            database.m_readers.pop_back();
        }
    }
    if (!m_reader) {
        m_reader = std::make_unique<Connection>(database.m_path);
        // A reader keeps fewer pages than the writer: there is one for each request that reads at once, and
        // an answer holds what it read besides. The system keeps the file's pages too.
        if (sqlite3_exec(m_reader->Handle.get(), "PRAGMA query_only = ON; PRAGMA cache_size = -512", nullptr,
                         nullptr, nullptr)
            != SQLITE_OK)
            ThrowLastError(m_reader->Handle.get());
    }
    t_lent = {&database, m_reader.get()};
}

Database::ReadTurn::~ReadTurn()
{
    t_lent = {};
    // Ends the transaction where the work did not; it wrote nothing.
    if (!sqlite3_get_autocommit(m_reader->Handle.get()))
        sqlite3_exec(m_reader->Handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    const std::scoped_lock lock(m_database.m_readersMutex);
    m_database.m_readers.push_back(std::move(m_reader));
}

bool Database::IsWriting() const
{
    return t_writing == this;
}

Database::Connection& Database::Current()
{
    // A write inside a read writes on the writer.
    if (IsWriting())
        RequireOpenTransaction();
    else if (t_lent.Owner == this)
        return *static_cast<Connection*>(t_lent.Connection);
    return *m_writer;
}

void Database::RequireOpenTransaction() const
{
    // What a write did after would be kept at once, each statement on its own.
    if (sqlite3_get_autocommit(m_writer->Handle.get()))
        throw std::runtime_error("Database: the transaction was rolled back.");
}

void Database::WriteBlob(const char* table, const char* column, qint64 row, QIODevice& source)
{
    constexpr qint64 PieceBytes = 1 << 20;
    sqlite3_blob* opened = nullptr;
    sqlite3* connection = Current().Handle.get();
    if (sqlite3_blob_open(connection, "main", table, column, row, 1, &opened) != SQLITE_OK)
        ThrowLastError(connection);
    const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> blob(opened, &sqlite3_blob_close);
    QByteArray piece;
    for (int offset = 0; !source.atEnd();) {
        piece = source.read(PieceBytes);
        if (piece.isEmpty())
            throw std::runtime_error("Database: the content to store could not be read.");
        if (sqlite3_blob_write(blob.get(), piece.constData(), static_cast<int>(piece.size()), offset)
            != SQLITE_OK)
            ThrowLastError(connection);
        offset += static_cast<int>(piece.size());
    }
}

namespace {

using OpenBlob = std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)>;

OpenBlob OpenToRead(sqlite3* connection, const char* table, const char* column, qint64 row)
{
    sqlite3_blob* opened = nullptr;
    if (sqlite3_blob_open(connection, "main", table, column, row, 0, &opened) != SQLITE_OK)
        ThrowLastError(connection);
    return {opened, &sqlite3_blob_close};
}

constexpr int PieceBytes = 1 << 20;

void ReadPieces(sqlite3* connection, sqlite3_blob* blob, std::span<char> room)
{
    const auto size = static_cast<int>(room.size());
    for (int offset = 0; offset < size; offset += PieceBytes) {
        if (sqlite3_blob_read(blob, room.data() + offset, std::min(PieceBytes, size - offset), offset)
            != SQLITE_OK)
            ThrowLastError(connection);
    }
}

} // namespace

QByteArray Database::ReadBlob(const char* table, const char* column, qint64 row)
{
    sqlite3* connection = Current().Handle.get();
    const OpenBlob blob = OpenToRead(connection, table, column, row);
    QByteArray bytes(sqlite3_blob_bytes(blob.get()), Qt::Uninitialized);
    ReadPieces(connection, blob.get(), bytes);
    return bytes;
}

void Database::ReadBlob(const char* table, const char* column, qint64 row, std::span<char> room)
{
    sqlite3* connection = Current().Handle.get();
    const OpenBlob blob = OpenToRead(connection, table, column, row);
    if (static_cast<std::size_t>(sqlite3_blob_bytes(blob.get())) != room.size())
        throw std::runtime_error("Database: a stored value is not of the size measured.");
    ReadPieces(connection, blob.get(), room);
}

bool Database::HoldsBlob(const char* table, const char* column, qint64 row, const QByteArray& bytes)
{
    sqlite3* connection = Current().Handle.get();
    const OpenBlob blob = OpenToRead(connection, table, column, row);
    if (sqlite3_blob_bytes(blob.get()) != bytes.size())
        return false;
    QByteArray piece(std::min<qsizetype>(PieceBytes, bytes.size()), Qt::Uninitialized);
    for (qsizetype offset = 0; offset < bytes.size(); offset += PieceBytes) {
        const std::span<char> room(
            piece.data(), static_cast<std::size_t>(std::min<qsizetype>(PieceBytes, bytes.size() - offset)));
        if (sqlite3_blob_read(blob.get(), room.data(), static_cast<int>(room.size()),
                              static_cast<int>(offset))
            != SQLITE_OK)
            ThrowLastError(connection);
        if (std::memcmp(room.data(), bytes.constData() + offset, room.size()) != 0)
            return false;
    }
    return true;
}

int Database::LastId() const
{
    return static_cast<int>(sqlite3_last_insert_rowid(m_writer->Handle.get()));
}

void Database::RollBack()
{
    // This fails, harmlessly, where SQLite has rolled back by itself.
    sqlite3_exec(m_writer->Handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace Dravik::VelantoConnect
