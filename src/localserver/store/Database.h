#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Dravik::VelantoConnect {

/// The statements of one connection, each compiled once and kept for the next use of the same text. A
/// statement is lent to one user at a time; a text in use elsewhere gets another statement. What comes back
/// is reset and has no values bound, so that it holds neither a read of the file nor a copy of a value.
/// SQLite compiles a kept statement again by itself when the schema has changed.
class StatementCache
{
public:
    explicit StatementCache(sqlite3* connection)
        : m_connection(connection)
    {}
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    /// The texts are the program's own, so there are few of them.
    sqlite3_stmt* Take(std::string_view sql);
    void Give(std::string_view sql, sqlite3_stmt* statement);

    sqlite3* Connection() const { return m_connection; }
    /// How many statements have been compiled so far.
    int CompiledCount() const { return m_compiledCount; }

private:
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    sqlite3* m_connection;
    std::atomic<int> m_compiledCount = 0;
    std::mutex m_mutex;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>> m_kept;
};

/// A prepared statement and the row it stands on. It goes back to its cache when it ends.
class SqlRows
{
public:
    SqlRows(StatementCache& cache, const char* sql);

    void Bind(qint64 value);
    void Bind(const QString& text);
    void Bind(const QByteArray& bytes);

    /// Moves to the next row; false after the last.
    bool Next();
    int Int(int column) const { return static_cast<int>(Int64(column)); }
    qint64 Int64(int column) const;
    QString Text(int column) const { return QString::fromUtf8(Bytes(column)); }
    QByteArray Bytes(int column) const;

private:
    void Check(int result) const;

    struct GiveBack
    {
        StatementCache* Cache;
        const char* Sql;
        void operator()(sqlite3_stmt* statement) const { Cache->Give(Sql, statement); }
    };

    sqlite3* m_connection;
    std::unique_ptr<sqlite3_stmt, GiveBack> m_statement;
    int m_boundCount = 0;
};

/// The SQLite file. Values reach it only as parameters; a failure throws `std::runtime_error`. One connection
/// writes, one transaction at a time; reads have connections of their own, which go beside each other and
/// beside the writer, each seeing the file as the last write before it left it.
class Database
{
public:
    /// Makes the file and its tables when they are not there.
    explicit Database(const QString& path);
    ~Database();

    /// How long a write keeps the writer, as far as its caller knows.
    enum class WriteSize {
        Small,
        /// Such as a file of many MiB: the writes before it are committed first, rather than wait for it.
        Large
    };

    /// Runs `work` while no other thread can write, and keeps all of its writes or, when it throws, none.
    /// Writes take their turns in the order in which they come, and those that wait while one is under way
    /// share its commit (`RunWrite`), so that one sync of the file serves them all. `work` may run again,
    /// alone, when something else in its commit fails; nothing is kept of a run that did not commit.
    template <typename Work>
    auto InTransaction(Work work, WriteSize size = WriteSize::Small)
    {
        std::optional<decltype(work())> result;
        RunWrite([&] { result.emplace(work()); }, size);
        return std::move(*result);
    }

    /// Runs `work`, which only reads, in a transaction of its own beside the others. A write in it fails.
    /// Inside a write's work, it reads what that write has written so far.
    template <typename Work>
    auto InReadTransaction(Work work)
    {
        if (IsWriting())
            return work();
        const ReadTurn turn(*this);
        Run("BEGIN");
        auto result = work();
        Run("COMMIT");
        return result;
    }

    template <typename... Values>
    SqlRows Query(const char* sql, const Values&... values)
    {
        SqlRows rows(Current().Statements, sql);
        (rows.Bind(values), ...);
        return rows;
    }

    template <typename... Values>
    void Run(const char* sql, const Values&... values)
    {
        Query(sql, values...).Next();
    }

    template <typename... Values>
    bool HasRow(const char* sql, const Values&... values)
    {
        return Query(sql, values...).Next();
    }

    /// The first column of every row.
    template <typename... Values>
    std::vector<int> Ids(const char* sql, const Values&... values)
    {
        std::vector<int> ids;
        for (SqlRows rows = Query(sql, values...); rows.Next();)
            ids.push_back(rows.Int(0));
        return ids;
    }

    /// Runs an INSERT and gives the new row's id.
    template <typename... Values>
    int Insert(const char* sql, const Values&... values)
    {
        Run(sql, values...);
        return LastId();
    }

    /// How many statements the writer has compiled: a text that is asked for again is not compiled again.
    int CompiledStatements() const { return m_writer->Statements.CompiledCount(); }

    /// How many transactions the writer has committed: writes that waited for one another share one.
    int Commits() const { return m_commits; }

    /// Where the file is, for temporary files that should be on the same disk.
    QString Folder() const { return m_folder; }

    /// The BLOB or text of one row, read a piece at a time into the bytes given back. Reading it as a column
    /// would hold it twice for a while, once in SQLite's memory and once in the copy.
    QByteArray ReadBlob(const char* table, const char* column, qint64 row);
    /// The same into `room`, which must be as large as the BLOB, as the caller has measured it in the same
    /// transaction.
    void ReadBlob(const char* table, const char* column, qint64 row, std::span<char> room);

    /// Whether the BLOB of one row holds `bytes`, compared a piece at a time. The row must hold a BLOB.
    bool HoldsBlob(const char* table, const char* column, qint64 row, const QByteArray& bytes);

    /// Fills a BLOB of one row, which holds `zeroblob(size)` already, from `source` a piece at a time.
    void WriteBlob(const char* table, const char* column, qint64 row, QIODevice& source);

private:
    struct Connection
    {
        explicit Connection(const QString& path);
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;

        std::unique_ptr<sqlite3, int (*)(sqlite3*)> Handle;
        /// Ends before the connection, which closes only once its statements are gone.
        StatementCache Statements;
    };

    /// Lends the calling thread a reading connection while it lasts; the transaction in it ends with it.
    class ReadTurn
    {
    public:
        explicit ReadTurn(Database& database);
        ~ReadTurn();
        ReadTurn(const ReadTurn&) = delete;
        ReadTurn& operator=(const ReadTurn&) = delete;

    private:
        Database& m_database;
        std::unique_ptr<Connection> m_reader;
    };

    /// A write waiting for its turn, or for the commit that it shares.
    struct WriteTurn;

    /// Runs `work` in its turn, in a savepoint of the transaction that the writes before it have left open,
    /// and returns once that transaction has been committed and synced, or throws what `work` threw. The
    /// last write that finds no other waiting, or that fills the transaction, commits it; a large one
    /// commits the open transaction before it starts. When the transaction cannot be committed (a full
    /// disk), each write that it held is run again in a transaction of its own, in its order and before
    /// those that came after, so that each one fails or is kept alone. Called inside a write's work, it
    /// runs `work` at once in a savepoint of that write's.
    void RunWrite(const std::function<void()>& work, WriteSize size);
    /// Call in the turn: ends the open transaction and tells its writes how it went. The write whose turn
    /// it is leaves the queue when `isDone`, else it waits behind those that are to run again.
    void EndTransaction(std::unique_lock<std::mutex>& lock, bool isDone);
    /// Runs `work` in a savepoint of the writer's, which it rolls back to when `work` throws.
    void InSavepoint(const std::function<void()>& work);
    /// Whether the calling thread is running a write's work.
    bool IsWriting() const;
    /// Throws where SQLite has rolled back the writer's transaction by itself, such as on a full disk.
    void RequireOpenTransaction() const;
    /// Runs a statement of the writes' own on the writer, whichever connection the thread reads with.
    void RunOnWriter(const char* sql);

    /// The reading connection that this thread has been lent, else the writer, whose transaction a write's
    /// work finds open.
    Connection& Current();
    int LastId() const;
    void RollBack();

    QString m_path;
    std::unique_ptr<Connection> m_writer;
    QString m_folder;

    // The writes' turns. Only the write whose turn it is, the first waiting, touches the writer and the
    // state of its transaction.
    std::mutex m_turnsMutex;
    std::condition_variable m_turnsChanged;
    std::deque<WriteTurn*> m_waiting;
    /// The writes that ran in the open transaction and wait for its commit.
    std::vector<WriteTurn*> m_group;
    bool m_isOpen = false;
    /// SQLite has rolled the open transaction back by itself, after a failure such as a full disk.
    bool m_isBroken = false;
    int m_ranInOpen = 0;
    std::atomic<int> m_commits = 0;
    std::chrono::steady_clock::time_point m_openedAt;

    /// Reading connections not lent; one is opened whenever all are.
    std::mutex m_readersMutex;
    std::vector<std::unique_ptr<Connection>> m_readers;
};

} // namespace Dravik::VelantoConnect
