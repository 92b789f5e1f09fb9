/*
 * Drives a Database store against a real SQLite file and checks what callers may rely on:
 * statements compiled once and reused, reads that run beside a write, and waiting writes that
 * share a commit while a failing one is undone alone. Each test opens its store on the path from
 * DatabasePath, creates its own table, and reads back through the store after the threads it
 * started have finished. HeldWrites and Queue fix the order in which writes from several threads
 * arrive, by holding the first inside its transaction until the others have had time to wait.
 * OtherConnection stands for an outside process on the same file, and FullDisk limits the room
 * that writes find. Most checks compare the stored ids with the writes that returned without an
 * exception.
 */
#include "localserver/store/Database.h"
#include "support/FullDisk.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <future>
#include <set>
#include <thread>

namespace Dravik::VelantoConnect::Testing {

namespace {

// Gives the same name on each call and deletes the file found there, so a store on it has to be
// closed before the next call. The loops below keep to this by letting their stores go out of
// scope at the end of a round.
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

    // Takes several statements separated by semicolons, stops at the first that fails and returns
    // its code. No busy timeout is set, so a lock held elsewhere comes back as an error at once.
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

    // Counted after the table is filled, so that the statements used for that do not blur the
    // difference.
    const int before = store.CompiledStatements();
    // "iki" has id 2, so ids 1 and 3 remain. A hundred rounds with the same text may add one
    // compiled statement, not a hundred.
    for (int round = 0; round < 100; ++round)
        ASSERT_EQ(store.Ids("SELECT id FROM notes WHERE text <> ? ORDER BY id", QString("iki")),
                  (std::vector<int>{1, 3}));
    EXPECT_EQ(store.CompiledStatements(), before + 1);

    // A text in use gets a statement of its own, and both are kept.
    {
        // While `outer` is alive its statement has a bound value and a position in its rows.
        // Handing the same statement to `inner` would move both, and then they could not stand on
        // "iki" and "bir" at once.
        SqlRows outer = store.Query("SELECT text FROM notes WHERE id >= ? ORDER BY id", 2);
        SqlRows inner = store.Query("SELECT text FROM notes WHERE id >= ? ORDER BY id", 1);
        ASSERT_TRUE(outer.Next() && inner.Next());
        EXPECT_EQ(outer.Text(0), "iki");
        EXPECT_EQ(inner.Text(0), "bir");
    }
    // Taken once both statements have been given back, so the rounds that follow must find two
    // idle ones and compile nothing.
    const int both = store.CompiledStatements();
    for (int round = 0; round < 3; ++round) {
        SqlRows outer = store.Query("SELECT text FROM notes WHERE id >= ? ORDER BY id", 2);
        // Bound to 3 here where the earlier pair used 1 and 2: a statement that was not reset, or
        // that kept its old value, would not start on "üç".
        SqlRows inner = store.Query("SELECT text FROM notes WHERE id >= ? ORDER BY id", 3);
        ASSERT_TRUE(outer.Next() && inner.Next());
        EXPECT_EQ(outer.Text(0), "iki");
        EXPECT_EQ(inner.Text(0), "üç");
    }
    EXPECT_EQ(store.CompiledStatements(), both);

    // No value of an earlier use stays bound.
    store.Query("SELECT ?1 IS NULL", QByteArray(1 << 20, 'x')).Next();
    // The line above bound a megabyte to this same text and gave the statement back at the end of
    // its expression. SQLite reads a parameter without a value as NULL, so the answer is 1; a blob
    // left bound would make it 0.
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
        // One step leaves the statement in the middle of its result, which keeps a read open in
        // SQLite until the statement is reset. That has to happen when `rows` goes out of scope,
        // although the statement itself is kept.
        ASSERT_TRUE(rows.Next());
    }
    OtherConnection other(path);
    EXPECT_EQ(other.Run("BEGIN EXCLUSIVE; INSERT INTO numbers VALUES (10); COMMIT"), SQLITE_OK);
    // Ten rows from the loop and one from the other connection. A read still open from before
    // would go on showing the ten it began with.
    EXPECT_EQ(store.Ids("SELECT count(*) FROM numbers"), std::vector<int>{11});
}

TEST(Database, KeptStatementsOutliveSchemaChangesAndErrors)
{
    const QString path = DatabasePath();
    Database store(path);
    store.Run("CREATE TABLE places (id INTEGER PRIMARY KEY, name TEXT UNIQUE)");
    store.Run("INSERT INTO places (name) VALUES (?)", QString("Ankara"));
    // The text is the same at every call, so each call after the first can meet the kept
    // statement. `SELECT *` makes that statement depend on the table's columns, and column 1 is
    // the name.
    const auto names = [&store] {
        std::vector<QString> found;
        for (SqlRows rows = store.Query("SELECT * FROM places ORDER BY id"); rows.Next();)
            found.push_back(rows.Text(1));
        return found;
    };
    ASSERT_EQ(names(), std::vector<QString>{"Ankara"});

    // Another program changes the table underneath.
    OtherConnection other(path);
    // The new table has a third column, so the columns that `*` stood for when the statement was
    // compiled are out of date.
    ASSERT_EQ(other.Run("DROP TABLE places; CREATE TABLE places (id INTEGER PRIMARY KEY, name TEXT UNIQUE, "
                        "size INTEGER); INSERT INTO places (name) VALUES ('İzmir'), ('Muğla')"),
              SQLITE_OK);
    EXPECT_EQ(names(), (std::vector<QString>{"İzmir", "Muğla"}));
    ASSERT_EQ(other.Run("DROP TABLE places"), SQLITE_OK);
    // With the table gone the statement cannot be compiled again, and the error must reach the
    // caller as an exception.
    EXPECT_THROW(names(), std::runtime_error);
    // The same text has to work once the table is back, so the failure above must not leave a
    // broken statement among the kept ones.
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
    // InTransaction hands on what its work returns, here the new row's id. "Şırnak" has id 1 and
    // the id 2 that "Van" took was rolled back, so "Kars" gets 2; a 3 would mean that "Van" had
    // stayed.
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
                // Keeps n within 1 to 100, with each thread starting elsewhere. Thread 3 in round
                // 0 gives 1 + 111 % 100 = 12: the row 101 - 12 = 89 exists, and the row 100 + 12 =
                // 112 does not.
                const int n = 1 + (thread * 37 + round) % 100;
                // Stays open across the HasRow call, so each thread uses two statements at once
                // while the other threads ask for the same texts.
                SqlRows outer = store.Query("SELECT n FROM numbers WHERE n = ?", n);
                const bool hasInner = store.HasRow("SELECT 1 FROM numbers WHERE n = ?", 101 - n);
                if (!outer.Next() || outer.Int(0) != n || !hasInner
                    || store.HasRow("SELECT 1 FROM numbers WHERE n = ?", 100 + n))
                    ++wrong;
            }
        });
    }
    // Destroying a jthread joins it, so `wrong` is final before it is checked.
    threads.clear();
    EXPECT_EQ(wrong, 0);
}

TEST(Database, ReadsGoBesideAWriteAndSeeOnlyWhatWasKept)
{
    Database store(DatabasePath());
    store.Run("CREATE TABLE accounts (id INTEGER PRIMARY KEY, balance INTEGER)");
    store.Run("INSERT INTO accounts VALUES (1, 100), (2, 0)");
    // Both rows are read in one read transaction, so they come from one state of the file.
    const auto balances = [&store] {
        return store.InReadTransaction([&] { return store.Ids("SELECT balance FROM accounts ORDER BY id"); });
    };

    // A read while a write is under way neither waits for it nor sees it.
    std::promise<void> written;
    std::promise<void> read;
    // Stops halfway through a transfer: 10 has left account 1 and has not yet reached account 2.
    // The two promises keep it there until the main thread has read.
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
    // Must return before `read` is set, because the writer waits for that. A read that waited for
    // the write would leave both threads waiting for each other. The half-done transfer would show
    // as 90 and 0.
    EXPECT_EQ(balances(), (std::vector<int>{100, 0}));
    read.set_value();
    // Joined first, so that the commit is over before the balances are read again.
    writer.join();
    EXPECT_EQ(balances(), (std::vector<int>{90, 10}));

    // A read that tries to write fails, and its connection reads on.
    EXPECT_THROW(store.InReadTransaction([&] {
        store.Run("DELETE FROM accounts");
        return true;
    }),
                 std::runtime_error);
    // Shows both that the DELETE removed nothing and that the connection on which it failed can
    // still read.
    EXPECT_EQ(balances(), (std::vector<int>{90, 10}));

    // Many readers beside many writes always see whole transfers.
    std::atomic<bool> isDone = false;
    std::atomic<int> torn = 0;
    std::vector<std::jthread> readers;
    for (int thread = 0; thread < 6; ++thread) {
        readers.emplace_back([&] {
            while (!isDone) {
                const std::vector<int> seen = balances();
                // A transfer moves 1 between the accounts, so the sum is 100 before and after it.
                // A read between its two updates would find 99.
                if (seen.size() != 2 || seen[0] + seen[1] != 100)
                    ++torn;
            }
        });
    }
    // Starts from 90 and 10, so ninety transfers of 1 end at 0 and 100.
    for (int transfer = 0; transfer < 90; ++transfer) {
        store.InTransaction([&] {
            store.Run("UPDATE accounts SET balance = balance - 1 WHERE id = 1");
            store.Run("UPDATE accounts SET balance = balance + 1 WHERE id = 2");
            return true;
        });
    }
    // Set before the readers are joined, since they loop until they see it.
    isDone = true;
    readers.clear();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(balances(), (std::vector<int>{0, 100}));
}

/// Writes that come while the first of them is held under way, each in a thread of its own: they queue
/// behind it in the order given and then run, so that those after the first can share a commit. A write
/// that is kept is handed to `onKept` at once, on its thread. The first write's own work runs once the others
/// wait.
class HeldWrites
{
public:
    using Write = std::function<void()>;

    // Does all the work before it returns: the threads are joined at its end, so Failures() is
    // complete for anyone who holds the object. `writes` must not be empty, because the first is
    // the one that is held. `onKept` runs on several threads, perhaps at once, and must allow for
    // that.
    HeldWrites(Database& store, const std::vector<Write>& writes,
               const std::function<void(std::size_t)>& onKept = {})
        : m_failures(writes.size())
    {
        std::promise<void> isUnderWay;
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        std::vector<std::jthread> threads;
        // Each thread writes only the slot of its own index, in a vector that is never resized, so
        // no lock is needed. The prefix keeps the entry from being empty even where the exception
        // has no text. What `onKept` throws is recorded as a failure as well.
        const auto attempt = [&](std::size_t index, const Write& write) {
            try {
                store.InTransaction([&] {
                    write();
                    return true;
                });
                if (onKept)
                    onKept(index);
            } catch (const std::exception& error) {
                m_failures[index] = std::string("failed: ") + error.what();
            }
        };
        threads.emplace_back([&] {
            // Signals from inside the transaction, so the writer is known to be taken before a
            // second write is started.
            attempt(0, [&] {
                isUnderWay.set_value();
                released.wait();
                writes[0]();
            });
        });
        isUnderWay.get_future().wait();
        for (std::size_t index = 1; index < writes.size(); ++index) {
            threads.emplace_back(attempt, index, writes[index]);
            // Each is in the queue before the next comes.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Lets the first write finish once the others have had their 20 milliseconds each to join
        // the queue.
        release.set_value();
    }

    /// What each write failed with: empty for one that was kept.
    const std::vector<std::string>& Failures() const { return m_failures; }

private:
    std::vector<std::string> m_failures;
};

// Reads in a read transaction, apart from any write under way, so it returns ids that have been
// committed.
std::vector<int> StoredIds(Database& store)
{
    return store.InReadTransaction([&] { return store.Ids("SELECT id FROM notes ORDER BY id"); });
}

// The write runs later and on another thread, so the id and text are copied into it. The store is
// held by reference and must outlive it.
HeldWrites::Write Note(Database& store, int id, const QByteArray& text)
{
    return [&store, id, text] { store.Run("INSERT INTO notes VALUES (?, ?)", id, text); };
}

TEST(Database, ABlobMeasuredInAReadIsReadWholeWhateverIsWrittenMeanwhile)
{
    Database store(DatabasePath());
    store.Run("CREATE TABLE notes (id INTEGER PRIMARY KEY, text BLOB NOT NULL)");
    const QByteArray stored(100'000, 'a');
    store.Run("INSERT INTO notes VALUES (1, ?)", stored);
    // Runs the write on a thread of its own, apart from the read transaction open on this one, and
    // joins it at once. The change is therefore committed before the read goes on to fetch the
    // blob.
    const auto writeMeanwhile = [&](const char* sql, const auto&... values) {
        std::jthread([&] { store.InTransaction([&] { return store.Insert(sql, values...); }); }).join();
    };

    // A download measures the stored bytes and then reads them into a room of that size; a file shortened,
    // grown or removed in between changes neither.
    for (const QByteArray& other : {QByteArray(10, 'b'), QByteArray(300'000, 'c'), QByteArray()}) {
        const QByteArray read = store.InReadTransaction([&] {
            SqlRows size = store.Query("SELECT length(text) FROM notes WHERE id = 1");
            size.Next();
            // Filled with a byte that the stored text does not contain, so any part left unread
            // makes the comparison fail.
            QByteArray room(size.Int64(0), '?');
            if (other.isNull())
                writeMeanwhile("DELETE FROM notes WHERE id = 1");
            else
                writeMeanwhile("UPDATE notes SET text = ? WHERE id = 1", other);
            store.ReadBlob("notes", "text", 1, std::span<char>(room.data(), room.size()));
            return room;
        });
        EXPECT_TRUE(read == stored) << other.size();
        // Puts the first text back for the next round, whether the row was changed or is gone.
        writeMeanwhile("INSERT OR REPLACE INTO notes VALUES (1, ?)", stored);
    }
    // A room of another size is refused rather than filled in part.
    for (const qsizetype size : {99'999, 100'001}) {
        QByteArray room(size, '?');
        EXPECT_THROW(store.InReadTransaction([&] {
            store.ReadBlob("notes", "text", 1, std::span<char>(room.data(), room.size()));
            return true;
        }),
                     std::runtime_error)
            << size;
    }
}

TEST(Database, WritesThatWaitShareACommitAndAFailingOneFailsAlone)
{
    Database store(DatabasePath());
    store.InTransaction(
        [&] { return store.Insert("CREATE TABLE notes (id INTEGER PRIMARY KEY, text BLOB UNIQUE)"); });
    const int before = store.Commits();
    std::vector<HeldWrites::Write> writes;
    for (int id = 1; id <= 11; ++id)
        writes.push_back(Note(store, id, QByteArray::number(id)));
    // The fourth breaks a constraint after a write of its own.
    writes[3] = [&] {
        store.Run("INSERT INTO notes VALUES (?, ?)", 4, QByteArray("four"));
        store.Run("INSERT INTO notes VALUES (?, ?)", 40, QByteArray("four"));
    };
    // A write is told that it was kept only once another connection can see it.
    std::atomic<int> unseen = 0;
    const HeldWrites held(store, writes, [&](std::size_t index) {
        const std::vector<int> ids = StoredIds(store);
        // Index 0 wrote id 1, hence the + 1. Counts the writes that were reported as kept before a
        // separate read could find their row.
        unseen += std::ranges::count(ids, static_cast<int>(index) + 1) == 1 ? 0 : 1;
    });

    for (std::size_t index = 0; index < writes.size(); ++index)
        EXPECT_EQ(held.Failures()[index].empty(), index != 3) << index << held.Failures()[index];
    EXPECT_THAT(held.Failures()[3], ::testing::HasSubstr("UNIQUE"));
    EXPECT_EQ(StoredIds(store), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(unseen, 0);
    // The first, held, commits alone; the ten that waited for it share one, or two where one came late.
    EXPECT_LE(store.Commits() - before, 3);
}

TEST(Database, AFullDiskFailsTheWritesThatFindNoRoomAndKeepsEveryOther)
{
    // A write too large for what is left of the disk, in a commit that it shares with others, fails at the
    // commit; a larger one, which SQLite spills to the file while it runs, fails in its work, which rolls
    // back the transaction of those before it.
    for (const int largeBytes : {1 << 20, 16 << 20}) {
        const QString path = DatabasePath();
        std::vector<int> kept;
        std::vector<std::string> failures;
        {
            Database store(path);
            store.InTransaction(
                [&] { return store.Insert("CREATE TABLE notes (id INTEGER PRIMARY KEY, text BLOB)"); });
            // Committed before the disk fills, so a rollback that went too far back would lose
            // them.
            for (int id = 1; id <= 3; ++id)
                store.InTransaction(
                    [&] { return store.Insert("INSERT INTO notes VALUES (?, 'earlier')", id); });
            std::vector<HeldWrites::Write> writes;
            // The writes have ids 4 to 9, so the large one, id 6, is at index 2, with two writes
            // before it and three after it. The others carry 1000 bytes each.
            for (int id = 4; id <= 9; ++id)
                writes.push_back(Note(store, id, QByteArray(id == 6 ? largeBytes : 1000, 'x')));
            // Leaves 256 KiB beyond the present size of the log: enough for the five small writes,
            // too little for 1 MiB or 16 MiB. It is declared after the store, so it goes first and
            // the store closes without the limit.
            const FullDisk full(QFileInfo(path + "-wal").size() + (256 << 10));
            failures = HeldWrites(store, writes).Failures();
            kept = StoredIds(store);
        }
        for (std::size_t index = 0; index < failures.size(); ++index)
            EXPECT_EQ(failures[index].empty(), index != 2) << largeBytes << " " << index << failures[index];
        EXPECT_EQ(kept, (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9})) << largeBytes;
        // With room again, the file holds the same, whole.
        Database again(path);
        EXPECT_EQ(StoredIds(again), kept) << largeBytes;
        EXPECT_EQ(again.InReadTransaction([&] {
            // SQLite answers this check with a single row "ok" when it finds nothing wrong.
            SqlRows check = again.Query("PRAGMA integrity_check");
            check.Next();
            return check.Text(0);
        }),
                  "ok");
    }
}

// The text is not UNIQUE here, so tests can write the same text under many ids.
void CreateNotes(Database& store)
{
    store.InTransaction(
        [&] { return store.Insert("CREATE TABLE notes (id INTEGER PRIMARY KEY, text BLOB)"); });
}

TEST(Database, AWriteThatThrowsFailsAloneWhereverItIsInItsCommit)
{
    // Thrown by the program rather than by SQLite, after a write of its own.
    const std::vector<std::pair<std::string, std::function<void()>>> throws{
        {"refusal", [] { throw std::runtime_error("refused"); }}, {"memory", [] { throw std::bad_alloc(); }}};
    for (const auto& [kind, fail] : throws) {
        // A count of 1 makes the held write itself fail with nobody waiting. With 4, the failure
        // is tried at each place: position 2, for example, must leave ids 1, 2 and 4.
        for (const std::size_t count : {1, 4}) {
            for (std::size_t position = 0; position < count; ++position) {
                Database store(DatabasePath());
                CreateNotes(store);
                std::vector<HeldWrites::Write> writes;
                std::vector<int> expected;
                for (std::size_t index = 0; index < count; ++index) {
                    const int id = static_cast<int>(index) + 1;
                    writes.push_back(Note(store, id, "kept"));
                    if (index == position)
                        writes.back() = [&store, id, fail] {
                            store.Run("INSERT INTO notes VALUES (?, 'lost')", id);
                            fail();
                        };
                    else
                        expected.push_back(id);
                }
                const std::vector<std::string> failures = HeldWrites(store, writes).Failures();
                const std::string where = kind + " " + std::to_string(position) + "/" + std::to_string(count);
                EXPECT_EQ(StoredIds(store), expected) << where;
                for (std::size_t index = 0; index < count; ++index)
                    EXPECT_EQ(failures[index].empty(), index != position) << where << " " << index;
                // The writer goes on.
                store.InTransaction([&] { return store.Insert("INSERT INTO notes VALUES (100, 'after')"); });
                expected.push_back(100);
                EXPECT_EQ(StoredIds(store), expected) << where;
            }
        }
    }
}

TEST(Database, AWriteInsideAnotherJoinsIt)
{
    // On a thread of its own, so that a write that waits for itself fails the test rather than hanging it;
    // the store is then left to that thread.
    auto store = std::make_unique<Database>(DatabasePath());
    CreateNotes(*store);
    // Shared with the detached thread, which may still need the promise after the test has given
    // up on it.
    const auto done = std::make_shared<std::promise<std::vector<int>>>();
    // Refers to the store itself and not to the unique_ptr, which is gone once the test function
    // returns.
    std::thread([&store = *store, done] {
        const auto note = [&](int id) {
            return store.InTransaction([&] { return store.Insert("INSERT INTO notes VALUES (?, 'x')", id); });
        };
        try {
            store.InTransaction([&] {
                note(1);
                note(2);
                try {
                    // Note 3 is itself a finished write one level further in, and must still be
                    // undone when the write around it throws. Notes 1 and 2 and the outer
                    // transaction must survive that.
                    store.InTransaction([&]() -> bool {
                        note(3);
                        throw std::runtime_error("refused");
                    });
                } catch (const std::runtime_error&) {}
                return note(4);
            });
            try {
                // Here the outermost write throws, so note 5 goes too, although the write that
                // made it had returned normally.
                store.InTransaction([&]() -> bool {
                    note(5);
                    throw std::runtime_error("refused");
                });
            } catch (const std::runtime_error&) {}
            done->set_value(StoredIds(store));
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    }).detach();
    std::future<std::vector<int>> ids = done->get_future();
    if (ids.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        (void)store.release();
        FAIL() << "A write inside another waits for itself.";
    }
    EXPECT_EQ(ids.get(), (std::vector<int>{1, 2, 4}));
}

/// Runs `work` on a thread of its own, which `threads` ends, once it waits for its turn: a write given
/// after it comes after it. What it throws goes to `failure`.
void Queue(std::vector<std::jthread>& threads, std::string& failure, const std::function<void()>& work)
{
    threads.emplace_back([&failure, work] {
        try {
            work();
        } catch (const std::exception& error) {
            failure = error.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

TEST(Database, AWriteInsideAReadIsKeptWithThoseThatShareItsCommit)
{
    Database store(DatabasePath());
    CreateNotes(store);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<std::string> failures(3);
    // Starts as true, so the check for false passes only if the query has really run.
    bool wasSeen = true;
    {
        std::vector<std::jthread> threads;
        Queue(threads, failures[0], [&] {
            store.InTransaction([&] {
                released.wait();
                return store.Insert("INSERT INTO notes VALUES (1, 'first')");
            });
        });
        Queue(threads, failures[1], [&] {
            store.InTransaction([&] { return store.Insert("INSERT INTO notes VALUES (2, 'second')"); });
        });
        // The last in the commit, which it makes on the writer.
        Queue(threads, failures[2], [&] {
            store.InReadTransaction([&] {
                // Fixes what this read sees while the first write is still held, so it finds no
                // row. SQLite does not let a connection write from a view that other commits have
                // overtaken, which is why the insert that follows cannot use the reading
                // connection.
                wasSeen = store.HasRow("SELECT 1 FROM notes");
                return store.InTransaction(
                    [&] { return store.Insert("INSERT INTO notes VALUES (3, 'from a read')"); });
            });
        });
        // Must come before the end of the block, where the threads are joined, or the first would
        // wait for ever.
        release.set_value();
    }
    EXPECT_EQ(failures, std::vector<std::string>(3));
    EXPECT_FALSE(wasSeen);
    EXPECT_EQ(StoredIds(store), (std::vector<int>{1, 2, 3}));
    store.InTransaction([&] { return store.Insert("INSERT INTO notes VALUES (4, 'after')"); });
    EXPECT_EQ(StoredIds(store), (std::vector<int>{1, 2, 3, 4}));
}

TEST(Database, ALargeWriteDoesNotHoldTheWritesBeforeItInItsCommit)
{
    Database store(DatabasePath());
    CreateNotes(store);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> isLargeDone = false;
    std::vector<std::string> failures(4);
    // Whether the large write had been done when each was answered.
    std::vector<int> afterLarge(4, -1);
    {
        std::vector<std::jthread> threads;
        const auto small = [&](int id) {
            store.InTransaction([&] { return store.Insert("INSERT INTO notes VALUES (?, 'small')", id); });
            // Noted as soon as InTransaction returns, that is, when the caller learns that its
            // write was kept.
            afterLarge[static_cast<std::size_t>(id)] = isLargeDone ? 1 : 0;
        };
        Queue(threads, failures[0], [&] {
            store.InTransaction([&] {
                released.wait();
                return store.Insert("INSERT INTO notes VALUES (0, 'first')");
            });
            afterLarge[0] = isLargeDone ? 1 : 0;
        });
        Queue(threads, failures[1], [&] { small(1); });
        Queue(threads, failures[2], [&] {
            store.InTransaction(
                [&] {
                    store.Insert("INSERT INTO notes VALUES (2, 'large')");
                    // Gives the writes before it time to be answered and to note the flag while it
                    // is still false. If they had to wait for this one's commit, they would find
                    // it true.
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    isLargeDone = true;
                    return true;
                },
                Database::WriteSize::Large);
        });
        Queue(threads, failures[3], [&] { small(3); });
        release.set_value();
    }
    EXPECT_EQ(failures, std::vector<std::string>(4));
    EXPECT_EQ(afterLarge[0], 0);
    EXPECT_EQ(afterLarge[1], 0);
    // Queued behind the large write, so it cannot be answered before that one has done its work.
    EXPECT_EQ(afterLarge[3], 1);
    EXPECT_EQ(StoredIds(store), (std::vector<int>{0, 1, 2, 3}));
}

TEST(Database, WritesWaitForAnotherProcessThatWritesAndThenShareACommit)
{
    const QString path = DatabasePath();
    Database store(path);
    CreateNotes(store);
    OtherConnection other(path);
    // Takes SQLite's write lock at once, so the store's first write cannot start until the COMMIT
    // below.
    ASSERT_EQ(other.Run("BEGIN IMMEDIATE"), SQLITE_OK);
    ASSERT_EQ(other.Run("INSERT INTO notes VALUES (100, 'other')"), SQLITE_OK);
    const int before = store.Commits();
    std::vector<std::string> failures(6);
    {
        std::vector<std::jthread> threads;
        // Six writes at 50 milliseconds each arrive while the lock is held, so the first has to
        // wait for about 300 milliseconds without failing.
        for (std::size_t index = 0; index < failures.size(); ++index)
            Queue(threads, failures[index], [&store, index] {
                store.InTransaction([&] {
                    return store.Insert("INSERT INTO notes VALUES (?, 'x')", static_cast<int>(index));
                });
            });
        EXPECT_EQ(other.Run("COMMIT"), SQLITE_OK);
    }
    EXPECT_EQ(failures, std::vector<std::string>(6));
    EXPECT_EQ(StoredIds(store), (std::vector<int>{0, 1, 2, 3, 4, 5, 100}));
    // The first, which waited at its start, commits alone; the others share.
    EXPECT_LE(store.Commits() - before, 3);
}

TEST(Database, AWriteThatGoesOnAfterItsTransactionWasRolledBackKeepsNothing)
{
    // SQLite rolls back the whole transaction where a write spills onto a full disk; a work that catches that
    // and writes on, itself or by a write inside it, would otherwise write without a transaction.
    for (const bool isNested : {false, true}) {
        const QString path = DatabasePath();
        Database store(path);
        CreateNotes(store);
        const auto note = [&](int id) { store.Run("INSERT INTO notes VALUES (?, 'x')", id); };
        const FullDisk full(QFileInfo(path + "-wal").size() + (256 << 10));
        // The work ends normally, having caught the error itself, yet the call must throw:
        // returning would tell the caller that its rows were kept when the transaction is gone.
        EXPECT_THROW(store.InTransaction([&] {
            note(1);
            try {
                store.Run("INSERT INTO notes VALUES (2, ?)", QByteArray(16 << 20, 'x'));
            } catch (const std::runtime_error&) {}
            if (isNested)
                store.InTransaction([&] {
                    note(3);
                    return true;
                });
            else
                note(3);
            return true;
        }),
                     std::runtime_error)
            << isNested;
        // Note 1 went with the rollback, and note 3 must not have been stored on its own after it.
        EXPECT_EQ(StoredIds(store), std::vector<int>()) << isNested;
    }
}

TEST(Database, ManyWritersAndReadersKeepExactlyTheWritesThatWereAnsweredAsKept)
{
    // Writes of all kinds at once: small, large, failing after a write of their own, and with a write inside.
    Database store(DatabasePath());
    CreateNotes(store);
    constexpr int Writers = 8;
    constexpr int WritesEach = 150;
    // One list for each writer, filled by that writer's thread alone, so these need no lock.
    // `seen` is shared by the readers and has one.
    std::vector<std::vector<int>> kept(Writers);
    std::vector<std::vector<int>> failed(Writers);
    std::mutex seenMutex;
    std::set<int> seen;
    std::atomic<bool> isDone = false;
    {
        std::vector<std::jthread> readers;
        for (int reader = 0; reader < 2; ++reader)
            readers.emplace_back([&] {
                while (!isDone) {
                    // Read before the lock is taken, so the two readers can be in the store at the
                    // same time.
                    const std::vector<int> ids = StoredIds(store);
                    const std::scoped_lock lock(seenMutex);
                    seen.insert(ids.begin(), ids.end());
                }
            });
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < Writers; ++writer)
            writers.emplace_back([&, writer] {
                for (int write = 0; write < WritesEach; ++write) {
                    // Odd ids, with the even one after each left for the write inside. Writer 3 at
                    // write 10 gets 30,021 and may use 30,022. Offsets reach 300 at most, so the
                    // writers' ranges never meet.
                    const int id = writer * 10'000 + write * 2 + 1;
                    // Stepping by 7 goes through all five remainders in any five writes in a row,
                    // so each writer has 30 of each kind. Writer 3 at write 4 gives 31 % 5 = 1, a
                    // refusal; 0 and 4 are plain small writes.
                    const int kind = (write * 7 + writer) % 5;
                    try {
                        store.InTransaction(
                            [&] {
                                store.Run("INSERT INTO notes VALUES (?, 'x')", id);
                                if (kind == 1)
                                    throw std::runtime_error("refused");
                                if (kind == 2)
                                    store.InTransaction([&] {
                                        return store.Insert("INSERT INTO notes VALUES (?, 'inside')", id + 1);
                                    });
                                return true;
                            },
                            kind == 3 ? Database::WriteSize::Large : Database::WriteSize::Small);
                        // Reached only when InTransaction has returned, so the list holds exactly
                        // what the store reported as kept.
                        kept[static_cast<std::size_t>(writer)].push_back(id);
                        if (kind == 2)
                            kept[static_cast<std::size_t>(writer)].push_back(id + 1);
                    } catch (const std::runtime_error&) {
                        failed[static_cast<std::size_t>(writer)].push_back(id);
                    }
                }
            });
        writers.clear();
        // Set after the writers are joined, so the readers watch until the last write; the end of
        // the block then joins them.
        isDone = true;
    }
    std::vector<int> expected;
    for (const std::vector<int>& ids : kept)
        expected.insert(expected.end(), ids.begin(), ids.end());
    std::ranges::sort(expected);
    EXPECT_EQ(StoredIds(store), expected);
    for (const std::vector<int>& ids : failed) {
        // 150 / 5 = 30 refusals are meant. An unexpected error from the store lands in the same
        // list and makes it longer.
        EXPECT_EQ(ids.size(), static_cast<std::size_t>(WritesEach / 5));
        for (const int id : ids)
            EXPECT_EQ(seen.count(id), 0u) << id;
    }
    // Writes that waited shared commits.
    EXPECT_LT(store.Commits(), Writers * WritesEach * 4 / 5);
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
