#include "localserver/store/Database.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <sqlite3.h>

#include <future>
#include <thread>

namespace Dravik::VelantoConnect::Testing {

namespace {

QString DatabasePath()
{
    const QString path = TempFolder() + "/statements.sqlite";
    QFile::remove(path);
    return path;
}

/// Another process on the same file, such as add-user, which does not wait.
class OtherConnection
{
public:
    explicit OtherConnection(const QString& path) { sqlite3_open(path.toUtf8().constData(), &m_connection); }
    ~OtherConnection() { sqlite3_close(m_connection); }

    int Run(const char* sql) { return sqlite3_exec(m_connection, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_connection = nullptr;
};

TEST(Database, AStatementIsCompiledOnceAndComesBackClean)
{
    Database store(DatabasePath());
    store.Run("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT UNIQUE)");
    for (const char* text : {"bir", "iki", "üç"})
        store.Run("INSERT INTO notes (text) VALUES (?)", QString(text));

    const int before = store.CompiledStatements();
    for (int round = 0; round < 100; ++round)
        ASSERT_EQ(store.Ids("SELECT id FROM notes WHERE text <> ? ORDER BY id", QString("iki")),
                  (std::vector<int>{1, 3}));
    EXPECT_EQ(store.CompiledStatements(), before + 1);

    // A text in use gets a statement of its own, and both are kept.
    {
        SqlRows outer = store.Query("SELECT text FROM notes WHERE id >= ? ORDER BY id", 2);
        SqlRows inner = store.Query("SELECT text FROM notes WHERE id >= ? ORDER BY id", 1);
        ASSERT_TRUE(outer.Next() && inner.Next());
        EXPECT_EQ(outer.Text(0), "iki");
        EXPECT_EQ(inner.Text(0), "bir");
    }
    const int both = store.CompiledStatements();
    for (int round = 0; round < 3; ++round) {
        SqlRows outer = store.Query("SELECT text FROM notes WHERE id >= ? ORDER BY id", 2);
        SqlRows inner = store.Query("SELECT text FROM notes WHERE id >= ? ORDER BY id", 3);
        ASSERT_TRUE(outer.Next() && inner.Next());
        EXPECT_EQ(outer.Text(0), "iki");
        EXPECT_EQ(inner.Text(0), "üç");
    }
    EXPECT_EQ(store.CompiledStatements(), both);

    // No value of an earlier use stays bound.
    store.Query("SELECT ?1 IS NULL", QByteArray(1 << 20, 'x')).Next();
    SqlRows unbound = store.Query("SELECT ?1 IS NULL");
    ASSERT_TRUE(unbound.Next());
    EXPECT_EQ(unbound.Int(0), 1);
}

TEST(Database, AKeptStatementHoldsNoReadOfTheFile)
{
    const QString path = DatabasePath();
    Database store(path);
    store.Run("CREATE TABLE numbers (n INTEGER)");
    for (int n = 0; n < 10; ++n)
        store.Run("INSERT INTO numbers VALUES (?)", n);
    {
        // Left on its first row of ten.
        SqlRows rows = store.Query("SELECT n FROM numbers");
        ASSERT_TRUE(rows.Next());
    }
    OtherConnection other(path);
    EXPECT_EQ(other.Run("BEGIN EXCLUSIVE; INSERT INTO numbers VALUES (10); COMMIT"), SQLITE_OK);
    EXPECT_EQ(store.Ids("SELECT count(*) FROM numbers"), std::vector<int>{11});
}

TEST(Database, KeptStatementsOutliveSchemaChangesAndErrors)
{
    const QString path = DatabasePath();
    Database store(path);
    store.Run("CREATE TABLE places (id INTEGER PRIMARY KEY, name TEXT UNIQUE)");
    store.Run("INSERT INTO places (name) VALUES (?)", QString("Ankara"));
    const auto names = [&store] {
        std::vector<QString> found;
        for (SqlRows rows = store.Query("SELECT * FROM places ORDER BY id"); rows.Next();)
            found.push_back(rows.Text(1));
        return found;
    };
    ASSERT_EQ(names(), std::vector<QString>{"Ankara"});

    // Another program changes the table underneath.
    OtherConnection other(path);
    ASSERT_EQ(other.Run("DROP TABLE places; CREATE TABLE places (id INTEGER PRIMARY KEY, name TEXT UNIQUE, "
                        "size INTEGER); INSERT INTO places (name) VALUES ('İzmir'), ('Muğla')"),
              SQLITE_OK);
    EXPECT_EQ(names(), (std::vector<QString>{"İzmir", "Muğla"}));
    ASSERT_EQ(other.Run("DROP TABLE places"), SQLITE_OK);
    EXPECT_THROW(names(), std::runtime_error);
    ASSERT_EQ(other.Run("CREATE TABLE places (id INTEGER PRIMARY KEY, name TEXT UNIQUE); "
                        "INSERT INTO places (name) VALUES ('Şırnak')"),
              SQLITE_OK);
    EXPECT_EQ(names(), std::vector<QString>{"Şırnak"});

    // A failed statement works again, and so does a transaction after one that failed.
    EXPECT_THROW(store.InTransaction([&] {
        store.Run("INSERT INTO places (name) VALUES (?)", QString("Van"));
        return store.Insert("INSERT INTO places (name) VALUES (?)", QString("Şırnak"));
    }),
                 std::runtime_error);
    EXPECT_EQ(store.InTransaction(
                  [&] { return store.Insert("INSERT INTO places (name) VALUES (?)", QString("Kars")); }),
              2);
    EXPECT_EQ(names(), (std::vector<QString>{"Şırnak", "Kars"}));
}

TEST(Database, ThreadsShareTheKeptStatements)
{
    Database store(DatabasePath());
    store.Run("CREATE TABLE numbers (n INTEGER PRIMARY KEY)");
    store.InTransaction([&] {
        for (int n = 1; n <= 100; ++n)
            store.Run("INSERT INTO numbers VALUES (?)", n);
        return true;
    });
    std::atomic<int> wrong = 0;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 8; ++thread) {
        threads.emplace_back([&, thread] {
            for (int round = 0; round < 500; ++round) {
                const int n = 1 + (thread * 37 + round) % 100;
                SqlRows outer = store.Query("SELECT n FROM numbers WHERE n = ?", n);
                const bool hasInner = store.HasRow("SELECT 1 FROM numbers WHERE n = ?", 101 - n);
                if (!outer.Next() || outer.Int(0) != n || !hasInner
                    || store.HasRow("SELECT 1 FROM numbers WHERE n = ?", 100 + n))
                    ++wrong;
            }
        });
    }
    threads.clear();
    EXPECT_EQ(wrong, 0);
}

TEST(Database, ReadsGoBesideAWriteAndSeeOnlyWhatWasKept)
{
    Database store(DatabasePath());
    store.Run("CREATE TABLE accounts (id INTEGER PRIMARY KEY, balance INTEGER)");
    store.Run("INSERT INTO accounts VALUES (1, 100), (2, 0)");
    const auto balances = [&store] {
        return store.InReadTransaction([&] { return store.Ids("SELECT balance FROM accounts ORDER BY id"); });
    };

    // A read while a write is under way neither waits for it nor sees it.
    std::promise<void> written;
    std::promise<void> read;
    std::jthread writer([&] {
        store.InTransaction([&] {
            store.Run("UPDATE accounts SET balance = balance - 10 WHERE id = 1");
            written.set_value();
            read.get_future().wait();
            store.Run("UPDATE accounts SET balance = balance + 10 WHERE id = 2");
            return true;
        });
    });
    written.get_future().wait();
    EXPECT_EQ(balances(), (std::vector<int>{100, 0}));
    read.set_value();
    writer.join();
    EXPECT_EQ(balances(), (std::vector<int>{90, 10}));

    // A read that tries to write fails, and its connection reads on.
    EXPECT_THROW(store.InReadTransaction([&] {
        store.Run("DELETE FROM accounts");
        return true;
    }),
                 std::runtime_error);
    EXPECT_EQ(balances(), (std::vector<int>{90, 10}));

    // Many readers beside many writes always see whole transfers.
    std::atomic<bool> isDone = false;
    std::atomic<int> torn = 0;
    std::vector<std::jthread> readers;
    for (int thread = 0; thread < 6; ++thread) {
        readers.emplace_back([&] {
            while (!isDone) {
                const std::vector<int> seen = balances();
                if (seen.size() != 2 || seen[0] + seen[1] != 100)
                    ++torn;
            }
        });
    }
    for (int transfer = 0; transfer < 90; ++transfer) {
        store.InTransaction([&] {
            store.Run("UPDATE accounts SET balance = balance - 1 WHERE id = 1");
            store.Run("UPDATE accounts SET balance = balance + 1 WHERE id = 2");
            return true;
        });
    }
    isDone = true;
    readers.clear();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(balances(), (std::vector<int>{0, 100}));
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
