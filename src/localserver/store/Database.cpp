#include "localserver/store/Database.h"

#include "localserver/store/Schema.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <stdexcept>

namespace Dravik::VelantoConnect {

namespace {

/// Another process, such as add-user, may be writing.
constexpr int BusyTimeoutMilliseconds = 10'000;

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

Database::Database(const QString& path)
    : m_connection(Open(path))
    , m_statements(m_connection.get())
    , m_folder(QFileInfo(path).absolutePath())
{
    sqlite3* connection = m_connection.get();
    if (sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds) != SQLITE_OK
        || sqlite3_exec(connection, DatabaseSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
        ThrowLastError(connection);
}

std::unique_ptr<sqlite3, int (*)(sqlite3*)> Database::Open(const QString& path)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.toUtf8().constData(), &opened);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, &sqlite3_close);
    if (result != SQLITE_OK)
        ThrowLastError(opened);
    return connection;
}

void Database::WriteBlob(const char* table, const char* column, qint64 row, QIODevice& source)
{
    constexpr qint64 PieceBytes = 1 << 20;
    sqlite3_blob* opened = nullptr;
    if (sqlite3_blob_open(m_connection.get(), "main", table, column, row, 1, &opened) != SQLITE_OK)
        ThrowLastError(m_connection.get());
    const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> blob(opened, &sqlite3_blob_close);
    QByteArray piece;
    for (int offset = 0; !source.atEnd();) {
        piece = source.read(PieceBytes);
        if (piece.isEmpty())
            throw std::runtime_error("Database: the content to store could not be read.");
        if (sqlite3_blob_write(blob.get(), piece.constData(), static_cast<int>(piece.size()), offset)
            != SQLITE_OK)
            ThrowLastError(m_connection.get());
        offset += static_cast<int>(piece.size());
    }
}

int Database::LastId() const
{
    return static_cast<int>(sqlite3_last_insert_rowid(m_connection.get()));
}

void Database::RollBack()
{
    // This fails, harmlessly, where SQLite has rolled back by itself.
    sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace Dravik::VelantoConnect
