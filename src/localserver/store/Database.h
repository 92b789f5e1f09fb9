#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Dravik::VelantoConnect {

/// A prepared statement and the row it stands on.
class SqlRows
{
public:
    SqlRows(sqlite3* connection, const char* sql);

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

    sqlite3* m_connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
    int m_boundCount = 0;
};

/// The SQLite file. Values reach it only as parameters; a failure throws `std::runtime_error`.
class Database
{
public:
    /// Makes the file and its tables when they are not there.
    explicit Database(const QString& path);

    /// Runs `work` while no other thread can, and keeps all of its writes or, when it throws, none.
    template <typename Work>
    auto InTransaction(Work work)
    {
        const std::scoped_lock lock(m_mutex);
        Run("BEGIN IMMEDIATE");
        try {
            auto result = work();
            Run("COMMIT");
            return result;
        } catch (...) {
            RollBack();
            throw;
        }
    }

    template <typename... Values>
    SqlRows Query(const char* sql, const Values&... values)
    {
        SqlRows rows(m_connection.get(), sql);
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

    /// Where the file is, for temporary files that should be on the same disk.
    QString Folder() const { return m_folder; }

    /// Fills a BLOB of one row, which holds `zeroblob(size)` already, from `source` a piece at a time.
    void WriteBlob(const char* table, const char* column, qint64 row, QIODevice& source);

private:
    int LastId() const;
    void RollBack();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    QString m_folder;
    std::mutex m_mutex;
};

} // namespace Dravik::VelantoConnect
