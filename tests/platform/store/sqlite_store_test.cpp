/*
 * Drives the SQLite-backed Store against real files in a temporary folder that each test gets for
 * itself. Values go in through the typed setters and come back through the getters, often after
 * the store has been destroyed and the path opened again, so that the file and not the live object
 * answers. Other tests prepare the path first, with junk bytes, foreign tables, a held lock or
 * read-only permissions, and check which store Store::open then hands back. The process-wide Log
 * is the second witness: it is cleared before each test, and errorCount or Log::contains tells
 * whether a problem was reported.
 */
#include "platform/log/log.h"
#include "platform/store/store.h"
#include "platform/store/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <set>

namespace platform {
namespace {

using testing::TempFolder;
using testing::readBytes;
using testing::writeBytes;

// Counts the error lines the Log holds at this moment, adding each comparison as 0 or 1. The
// figure covers everything since the last Log::clear, so a test that logs during its preparation
// must clear again before it counts.
int errorCount() {
    int count = 0;
    for (const auto& line : Log::lines()) count += line.level == LogLevel::Error;
    return count;
}

// Runs SQL on a plain SQLite connection, the way something other than the game would.
void runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The text is copied before sqlite3_free releases the buffer, and the connection is closed
    // before the result is asserted, so a failed statement leaves neither behind. The assertion
    // returns from this function alone; the caller carries on.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

// The standard fixes the output of mt19937, so a given seed yields the same junk on every run. The
// cast keeps the low eight bits of each draw.
std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

class SqliteStoreTest : public ::testing::Test {
protected:
    // Log lines outlive a test, so without this an error logged by an earlier test in the same
    // process would be counted here.
    void SetUp() override { Log::clear(); }

    TempFolder folder;
    // Must stay declared after folder, whose file() it calls while being initialised. It is just a
    // name: no file exists there until a test or Store::open creates one.
    std::string path = folder.file("store.db");
};

TEST_F(SqliteStoreTest, ValuesKeepTheirTypeAndSurviveReopening) {
    // The values sit at the edges of each type. The explicit length 3 keeps the text from ending
    // at its NUL byte, the quoted key would break a statement built by pasting keys into SQL, and
    // the empty string is a key like the others.
    const std::vector<Store::Entry> values = {
        {"int.zero", 0},
        {"int.min", std::numeric_limits<std::int32_t>::min()},
        {"int.max", std::numeric_limits<std::int32_t>::max()},
        {"float.cash", 20.0f},
        {"float.fraction", 0.1f},
        {"float.negative", -1234.5f},
        {"float.tiny", std::numeric_limits<float>::denorm_min()},
        {"float.huge", std::numeric_limits<float>::max()},
        {"float.infinite", std::numeric_limits<float>::infinity()},
        {"string.empty", std::string()},
        {"string.flag", std::string("On")},
        {"string.moon", std::string("Mondlicht \xE2\x98\xBE")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.long", std::string(100'000, 'w')},
        {"'; DROP TABLE store; --", std::string("still here")},
        {"", 7},
    };
    // Run on the store that did the writing and again on the reopened one. The defaults 99, 99.0f
    // and "fallback" appear nowhere in the table, so a lost or mistyped value cannot pass by
    // matching its default.
    auto check = [&](const Store& store) {
        for (const auto& [key, value] : values) {
            SCOPED_TRACE(key);
            if (const auto* i = std::get_if<std::int32_t>(&value))
                EXPECT_EQ(store.getInt(key, 99), *i);
            else if (const auto* f = std::get_if<float>(&value))
                EXPECT_EQ(store.getFloat(key, 99.0f), *f);
            else
                EXPECT_EQ(store.getString(key, "fallback"), std::get<std::string>(value));
            EXPECT_TRUE(store.hasKey(key));
        }
        const auto listed = store.entries();
        // Has to be an assertion that stops: with more entries than keys, the loop below would
        // step expectedKey past the end of the set.
        ASSERT_EQ(listed.size(), values.size());
        // The set puts the keys in byte order, which is the order entries() must list them in: the
        // empty key first, then the one starting with a quote, then "float.cash".
        std::set<std::string> sorted;
        for (const auto& entry : values) sorted.insert(entry.key);
        auto expectedKey = sorted.begin();
        for (const auto& entry : listed) EXPECT_EQ(entry.key, *expectedKey++);
    };

    {
        // The inner block destroys this store before the path is opened again, so the second check
        // reads what reached the file.
        auto store = Store::open(path);
        for (const auto& [key, value] : values) {
            const bool written = std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // Each alternative of the variant compiles just its own setter, so the stored
                    // type follows the type in the table with no conversion on the way.
                    if constexpr (std::is_same_v<T, std::int32_t>) return store->setInt(key, v);
                    else if constexpr (std::is_same_v<T, float>) return store->setFloat(key, v);
                    else return store->setString(key, v);
                },
                value);
            EXPECT_TRUE(written) << key;
        }
        check(*store);
    }
    auto reopened = Store::open(path);
    EXPECT_EQ(reopened->path(), path);
    check(*reopened);
    EXPECT_EQ(errorCount(), 0);
}

// Types are not converted on reading: the int 5 is not handed out as 5.0f, nor the text "5" as an
// int. A mismatch counts as an ordinary absence, so the final count expects no error in the log.
TEST_F(SqliteStoreTest, ReadingAnotherTypeThanWrittenYieldsTheDefault) {
    auto store = Store::open(path);
    store->setInt("int", 5);
    store->setFloat("float", 5.5f);
    store->setString("string", "5");

    EXPECT_EQ(store->getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->getString("int", "none"), "none");
    EXPECT_EQ(store->getInt("float", -1), -1);
    EXPECT_EQ(store->getString("float", "none"), "none");
    EXPECT_EQ(store->getInt("string", -1), -1);
    EXPECT_EQ(store->getFloat("string", -1.0f), -1.0f);

    // A later write of another type replaces the value and its type.
    store->setString("int", "now text");
    EXPECT_EQ(store->getInt("int", -1), -1);
    EXPECT_EQ(store->getString("int"), "now text");
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(SqliteStoreTest, AbsentKeysYieldTheDefault) {
    auto store = Store::open(path);
    EXPECT_EQ(store->getInt("missing"), 0);
    EXPECT_EQ(store->getInt("missing", 3), 3);
    EXPECT_EQ(store->getFloat("missing", 20.0f), 20.0f);
    EXPECT_EQ(store->getString("missing", "Off"), "Off");
    EXPECT_FALSE(store->hasKey("missing"));
    EXPECT_TRUE(store->entries().empty());

    store->setInt("gone", 1);
    EXPECT_TRUE(store->deleteKey("gone"));
    // Deleting reports whether the key is gone afterwards, not whether it was there, so an unknown
    // key succeeds too.
    EXPECT_TRUE(store->deleteKey("never there"));
    // Closes the store first, so the next open proves that the deletion reached the file.
    store.reset();
    EXPECT_FALSE(Store::open(path)->hasKey("gone"));
}

// A refused write must leave the earlier 20.0f in place and log exactly one error. SQLite turns a
// bound NaN into NULL, which could not come back as a float.
TEST_F(SqliteStoreTest, AValueThatIsNotANumberIsRefused) {
    auto store = Store::open(path);
    store->setFloat("totalCash", 20.0f);
    EXPECT_FALSE(store->setFloat("totalCash", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(store->getFloat("totalCash"), 20.0f);
    EXPECT_EQ(errorCount(), 1);
}

TEST_F(SqliteStoreTest, AWriteBlockedByAnotherProcessFailsWithAnError) {
    auto store = Store::open(path);
    store->setInt("currentLevel", 2);

    // A second connection in this same process is enough, because SQLite keeps connections apart
    // by its own locks. BEGIN IMMEDIATE takes the write lock at once without changing anything;
    // readers may still go on, which is why getInt can return the old 2 while the write of 3
    // fails. The rollback frees the lock, and the same store object must then write again without
    // being reopened.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->setInt("currentLevel", 3));
    EXPECT_TRUE(Log::contains("cannot write \"currentLevel\""));
    EXPECT_EQ(store->getInt("currentLevel"), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->setInt("currentLevel", 3));
    EXPECT_EQ(store->getInt("currentLevel"), 3);
}

// One way of spoiling the store's path. The name becomes the suffix of the test's name, so it may
// hold only letters, digits and underscores; make writes the file and must leave no connection
// open on it.
struct UnreadableFile {
    const char* name;
    std::function<void(const std::string& path)> make;
};

// GoogleTest finds this by its name and argument type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const UnreadableFile& file, std::ostream* out) { *out << file.name; }

class SqliteStoreUnreadableTest : public SqliteStoreTest,
                                  public ::testing::WithParamInterface<UnreadableFile> {};

// The player's file is never destroyed: it stays on disk under another name, the game gets a
// fresh store at the usual place, and the next start opens that store without complaint.
TEST_P(SqliteStoreUnreadableTest, IsSetAsideAndAFreshStoreTakesItsPlace) {
    GetParam().make(path);
    const std::string original = readBytes(path);
    // Assertions inside make return from make alone, and readBytes gives an empty string for a
    // file it cannot open, so this stops the test when the preparation produced nothing.
    ASSERT_FALSE(original.empty());
    // Some cases build their file with Store itself; whatever that logged must not count toward
    // the single error expected below.
    Log::clear();

    {
        auto store = Store::open(path);
        EXPECT_EQ(store->path(), path);
        EXPECT_TRUE(store->entries().empty());
        EXPECT_TRUE(store->setFloat("totalCash", 35.0f));
        EXPECT_EQ(store->getFloat("totalCash"), 35.0f);
    }
    EXPECT_EQ(errorCount(), 1);
    EXPECT_TRUE(Log::contains("is not a store"));

    std::vector<std::string> aside;
    // The time in the name is unknown, so the file is found by its prefix. Companions ending in
    // -wal or -shm may have moved along with it and are skipped, leaving exactly one main file to
    // compare byte for byte.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("store.db.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            aside.push_back(entry.path().string());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(Log::contains(aside[0]));
    EXPECT_EQ(readBytes(aside[0]), original);

    Log::clear();
    auto reopened = Store::open(path);
    EXPECT_EQ(reopened->getFloat("totalCash"), 35.0f);
    EXPECT_EQ(errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreUnreadableTest,
    ::testing::Values(
        UnreadableFile{"RandomBytes",
                       [](const std::string& path) { writeBytes(path, randomBytes(8192, 1)); }},
        UnreadableFile{"TextFile",
                       [](const std::string& path) { writeBytes(path, "totalCash=20\n"); }},
        UnreadableFile{"SqliteFileOfSomethingElse",
                       [](const std::string& path) {
                           // A sound SQLite database, so opening it succeeds and its tables alone
                           // show that it is not a store.
                           runSql(path, "CREATE TABLE scores (name TEXT, points INTEGER);"
                                        "INSERT INTO scores VALUES ('wolf', 3)");
                       }},
        UnreadableFile{"TableNamedStoreWithOtherColumns",
                       [](const std::string& path) {
                           runSql(path, "CREATE TABLE store (k TEXT, v TEXT);"
                                        "INSERT INTO store VALUES ('totalCash', '20')");
                       }},
        UnreadableFile{"StoreWithAnExtraTable",
                       [](const std::string& path) {
                           // The temporary store is destroyed at the end of this statement, so the
                           // file is closed before runSql adds a table to it.
                           Store::open(path)->setInt("currentLevel", 4);
                           runSql(path, "CREATE TABLE extra (x)");
                       }},
        UnreadableFile{"StoreWithDamagedPages",
                       [](const std::string& path) {
                           {
                               auto store = Store::open(path);
                               // 300 texts of 200 bytes come to 60,000 bytes, well over the 16,384
                               // that the size check below demands, so the damaged block lies
                               // inside the file.
                               for (int i = 0; i < 300; ++i)
                                   store->setString("key" + std::to_string(i),
                                                    std::string(200, 'x'));
                           }
                           std::string bytes = readBytes(path);
                           ASSERT_GT(bytes.size(), 4u * 4096);
                           const std::string junk = randomBytes(4096, 2);
                           // Overwrites bytes 8192 to 12287 and keeps the length. The SQLite
                           // header at the start stays whole, so the file still passes for a
                           // database until its content is examined.
                           bytes.replace(2 * 4096, junk.size(), junk);
                           writeBytes(path, bytes);
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// SQLite takes a file of zero bytes for a new database, so this is not damage: no error is logged
// and nothing is set aside.
TEST_F(SqliteStoreTest, AnEmptyFileBecomesAStoreWithoutComplaint) {
    writeBytes(path, "");
    auto store = Store::open(path);
    EXPECT_TRUE(store->setInt("FirstRun", 3));
    EXPECT_EQ(store->getInt("FirstRun"), 3);
    EXPECT_EQ(errorCount(), 0);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("store.db.corrupt-"));
}

TEST_F(SqliteStoreTest, SettingAsideTakesTheCompanionFilesAndOverwritesNothing) {
    // Three different seeds and lengths, so a companion file that was swapped, cut short or
    // rewritten would show in the comparisons at the end.
    const std::string main = randomBytes(4096, 3);
    const std::string wal = randomBytes(1000, 4);
    const std::string shm = randomBytes(500, 5);
    writeBytes(path, main);
    writeBytes(path + "-wal", wal);
    writeBytes(path + "-shm", shm);

    // Whatever second the store sets the file aside in, the plain name for it is taken.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::set<std::string> taken;
    // Occupies seven names, from one second back to five ahead: with now at 1000, those ending in
    // 999 to 1005. Each file holds its own name, so an overwritten one is noticed. The store must
    // find another name as long as it opens within those five seconds.
    for (auto t = now - 1; t <= now + 5; ++t) {
        const std::string name = path + ".corrupt-" + std::to_string(t);
        writeBytes(name, "earlier " + name);
        taken.insert(name);
    }

    auto store = Store::open(path);
    EXPECT_TRUE(store->setInt("currentLevel", 1));

    for (const auto& name : taken) EXPECT_EQ(readBytes(name), "earlier " + name);
    std::string aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().string();
        if (name.starts_with(path + ".corrupt-") && !taken.contains(name) &&
            !name.ends_with("-wal") && !name.ends_with("-shm"))
            aside = name;
    }
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(readBytes(aside), main);
    // The companions take the new main name plus their old suffix, because SQLite finds them by
    // that name; otherwise the set-aside database would lose its log.
    EXPECT_EQ(readBytes(aside + "-wal"), wal);
    EXPECT_EQ(readBytes(aside + "-shm"), shm);
}

// The parent folder does not exist and Store::open does not create it. The caller still gets a
// working store, and path() returning ":memory:" is how it can tell that nothing will be kept.
TEST_F(SqliteStoreTest, APlaceThatCannotHoldAFileGivesAStoreInMemory) {
    auto store = Store::open(folder.file("no such folder/store.db"));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->path(), ":memory:");
    EXPECT_TRUE(Log::contains("kept in memory only"));
    EXPECT_TRUE(store->setInt("currentLevel", 2));
    EXPECT_EQ(store->getInt("currentLevel"), 2);
    EXPECT_FALSE(std::filesystem::exists(folder.file("no such folder")));
}

TEST_F(SqliteStoreTest, AReadOnlyFileGivesAStoreInMemoryThatStartsFromIt) {
    {
        auto store = Store::open(path);
        ASSERT_TRUE(store->setInt("currentLevel", 4));
    }
    const std::string before = readBytes(path);
    // The lambda runs in a forked child, where a failed expectation would not reach this process,
    // so it counts failures and returns them as the exit code. The Log is checked in there too,
    // since lines logged after the fork exist only in the child.
    const int failed = testing::inProcessThatCannotWrite(path, [&] {
        auto store = Store::open(path);
        int failures = 0;
        // A null store counts as one failure here, and the guards on the next three lines then
        // keep it from being dereferenced.
        failures += !store || store->path() != ":memory:";
        failures += store && store->getInt("currentLevel") != 4;
        failures += store && !store->setInt("currentLevel", 5);
        failures += store && store->getInt("currentLevel") != 5;
        failures += !Log::contains("is read-only; this run starts from what it holds and keeps its progress in memory only");
        return failures;
    });
    // Zero also rules out the helper's own codes: 100 when the child could not give up root, 200
    // when it did not exit normally.
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(readBytes(path), before) << "the read-only file is left as it was";
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-")) << "and not set aside";
}

TEST_F(SqliteStoreTest, InMemoryStoresAreSeparate) {
    auto first = Store::open(":memory:");
    auto second = Store::open(":memory:");
    EXPECT_TRUE(first->setString("Music", "Off"));
    EXPECT_EQ(first->getString("Music", "On"), "Off");
    EXPECT_EQ(second->getString("Music", "On"), "On");
    EXPECT_EQ(first->path(), ":memory:");
    EXPECT_EQ(errorCount(), 0);
}

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied at once, because the setenv or unsetenv that follows may invalidate the pointer
        // getenv returned. A null value means the variable is to be unset for the test.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Kept as a pointer, so the name must outlive this object; the string literals used here do.
    const char* name_;
    // Empty when the variable was not set at all, which the destructor restores by unsetting it; a
    // variable set to "" comes back as "".
    std::optional<std::string> old_;
};

TEST_F(SqliteStoreTest, DefaultPathIsInTheUsersDataFolder) {
    const std::string data = folder.file("data");
    const std::string home = folder.file("home");
    // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values all fall back to
    // .local/share under HOME.
    struct Case {
        const char* xdg;
        std::string expected;
    } cases[] = {
        {data.c_str(), data + "/moonfang/store.db"},
        {nullptr, home + "/.local/share/moonfang/store.db"},
        {"", home + "/.local/share/moonfang/store.db"},
        {"relative/data", home + "/.local/share/moonfang/store.db"},
    };
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Lives for one pass of the loop, so each case starts from the original value, while HOME
        // stays replaced throughout.
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(Store::defaultPath(), c.expected);
        // Neither data nor home was created by the test, so defaultPath itself must have made the
        // folders.
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(c.expected).parent_path()));
    }
}

}  // namespace
}  // namespace platform
