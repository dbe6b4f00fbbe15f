/*
 * Runs StorageManager on a temporary folder and checks what reaches the disk and what comes back.
 * A typical test sets values on one store, calls saveNow() to queue the write and wait for it,
 * then builds a second store with reopen(), which knows nothing but the files. Others delete,
 * swap, damage or cut short a file in between and check that the loss stays within one map. Two
 * tests exchange files with Python's plistlib to prove the format outside this program. Looking at
 * a file after save() alone would race with the background writer.
 */
#include "state/StorageManager.h"

#include "engine/io/Plist.h"
#include "support/FileText.h"
#include "support/GameDataFixture.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

const char* const kAllFiles[] = {StorageManager::kIntFile, StorageManager::kDoubleFile, StorageManager::kBoolFile,
                                 StorageManager::kStringFile};

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller renames it or hands it to another process. Binary mode keeps them exactly as given.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Saves and waits for the background writer, so the files can be looked at.
void saveNow(StorageManager& store)
{
    store.save();
    store.flush();
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override { dir = fixture::makeTempDir("store"); }
    void TearDown() override { fs::remove_all(dir); }

    // File names are appended without a separator, so dir has to end in a slash.
    bool exists(const char* file) const { return fs::exists(dir + file); }
    // Stands for a restart: the new store takes its values from the folder alone, even while the
    // store that wrote them is still alive.
    std::unique_ptr<StorageManager> reopen() const
    {
        auto store = std::make_unique<StorageManager>(dir);
        store->load();
        return store;
    }

    std::string dir;
};

TEST_F(StorageTest, FirstStartReadsZeroesAndWritesNothing)
{
    auto store = reopen();
    EXPECT_EQ(store->loadInt("OQIK48S6"), 0);
    EXPECT_EQ(store->loadDouble("SSDFA566"), 0.0);
    EXPECT_FALSE(store->loadBool("A35PDSCL"));
    EXPECT_EQ(store->loadString("anything"), "");
    EXPECT_EQ(store->loadLongLong("SSDF8966"), 0);
    // Reading missing keys must not count as a change. If the loads above put default entries into
    // the maps and marked them for writing, files would appear here.
    saveNow(*store);
    for (const char* file : kAllFiles)
        EXPECT_FALSE(exists(file)) << file;
}

TEST_F(StorageTest, OnlyMapsChangedSinceTheLastSaveAreWritten)
{
    auto store = reopen();
    store->saveInt("S6ASER6S_3", 3);
    saveNow(*store);
    EXPECT_TRUE(exists(StorageManager::kIntFile));
    EXPECT_FALSE(exists(StorageManager::kDoubleFile));
    EXPECT_FALSE(exists(StorageManager::kBoolFile));
    EXPECT_FALSE(exists(StorageManager::kStringFile));

    // Comparing write times shows that the int file was left alone. The read in between must not
    // mark its map as changed, and the bool gives the second save something real to write.
    const auto written = fs::last_write_time(dir + StorageManager::kIntFile);
    (void)store->loadInt("S6ASER6S_3");
    store->saveBool("PAI48R6S_1", true);
    saveNow(*store);
    EXPECT_TRUE(exists(StorageManager::kBoolFile));
    EXPECT_EQ(fs::last_write_time(dir + StorageManager::kIntFile), written) << "an unchanged map is not written";
}

TEST_F(StorageTest, AFileGoneOrReplacedUnderTheRunningGameIsWrittenAgain)
{
    auto store = reopen();
    store->saveInt("S6ASER6S_3", 3);
    store->saveBool("PAI48R6S_1", true);
    saveNow(*store);

    // The folder emptied and made again while the game runs.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // No value has changed since the last save, so the files come back only if the store also
    // looks at what is on disk and not just at its own change marks.
    saveNow(*store);
    EXPECT_EQ(eng::plist::readFile(dir + StorageManager::kIntFile).at("S6ASER6S_3").asInt(), 3);
    EXPECT_TRUE(eng::plist::readFile(dir + StorageManager::kBoolFile).at("PAI48R6S_1").asBool());
    EXPECT_FALSE(exists(StorageManager::kDoubleFile)) << "a map never saved stays unwritten";

    // Emptied while a save is on its way to the disk, at every moment of it.
    for (int round = 0; round < 30; ++round) {
        // A new number for each round keeps a file left over from the round before from passing as
        // this round's save.
        store->saveInt("S6ASER6S_3", round);
        // There is no flush here on purpose: the rename below has to be able to hit the writer at
        // work.
        store->save();
        // The last character is the slash, so "store/" would become "store-away/", a sibling that
        // the rename can reach within the same parent.
        const std::string away = dir.substr(0, dir.size() - 1) + "-away/";
        fs::rename(dir, away);
        fs::create_directories(dir);
        saveNow(*store);
        // The name must be free again for the next round, because a rename onto a folder that
        // still holds files fails. With the moved folder gone, the save that follows has to leave
        // complete files in dir itself.
        fs::remove_all(away);
        saveNow(*store);
        ASSERT_TRUE(exists(StorageManager::kBoolFile)) << "round " << round;
        ASSERT_EQ(reopen()->loadInt("S6ASER6S_3"), round) << "round " << round;
    }
    store->saveInt("S6ASER6S_3", 3);
    saveNow(*store);

    // Another file put in its place (an old copy put back by hand).
    writeText(dir + "other", eng::plist::serialize(eng::ValueMap{{"S6ASER6S_3", eng::Value(1)}}));
    // The path still exists after this, so a check for a missing file would notice nothing. The
    // replacement holds 1 and memory holds 3; the 3 expected below means the store saw the swap
    // and wrote its own map again.
    fs::rename(dir + "other", dir + StorageManager::kIntFile);
    saveNow(*store);
    EXPECT_EQ(reopen()->loadInt("S6ASER6S_3"), 3);
}

TEST_F(StorageTest, EveryKindSurvivesASaveAndALoad)
{
    struct Time {
        const char* key;
        long long ms;
    };
    // Times go through the string map as decimal text, so they must not pass through a 32-bit int
    // or a double on the way. The last value is the largest a long long can hold, where one digit
    // more would overflow.
    const Time times[] = {{"SSDF8966", 1767225600123LL},
                          {"NEGATIVE", -86400000LL},
                          {"BEYOND32", 1LL << 40},
                          {"LIMIT", 9223372036854775807LL}};
    // These are compared for exact equality after loading, so the text in the file needs enough
    // digits to give back the same double, up to 17 significant ones.
    const double doubles[] = {0.1, 999999999999999.0, 123456789.123456789, -2.5e-9};

    auto store = reopen();
    store->saveInt("FSFSSFQP", -7);
    store->saveInt("MASK665Q", 0x7fffffff);
    for (size_t i = 0; i < std::size(doubles); ++i)
        store->saveDouble("D" + std::to_string(i), doubles[i]);
    // The two keys differ only in the case of one letter and hold different values, so a lookup
    // that ignored case would lose one of them.
    store->saveDouble("S589Dq96P", 2.0);
    store->saveDouble("S589DQ96P", 3.0);
    store->saveBool("PS4A55126", true);
    store->saveBool("PSF665126", false);
    for (const auto& t : times)
        store->saveLongLong(t.key, t.ms);
    // The & and < have to be escaped in XML, and the other characters take several bytes each in
    // UTF-8.
    store->saveString("NAME", "白雪姫 & <小人>");
    saveNow(*store);

    auto loaded = reopen();
    EXPECT_EQ(loaded->loadInt("FSFSSFQP"), -7);
    EXPECT_EQ(loaded->loadInt("MASK665Q"), 0x7fffffff);
    for (size_t i = 0; i < std::size(doubles); ++i)
        EXPECT_EQ(loaded->loadDouble("D" + std::to_string(i)), doubles[i]);
    EXPECT_EQ(loaded->loadDouble("S589Dq96P"), 2.0);
    EXPECT_EQ(loaded->loadDouble("S589DQ96P"), 3.0);
    EXPECT_TRUE(loaded->loadBool("PS4A55126"));
    EXPECT_FALSE(loaded->loadBool("PSF665126"));
    for (const auto& t : times)
        EXPECT_EQ(loaded->loadLongLong(t.key), t.ms) << t.key;
    EXPECT_EQ(loaded->loadString("NAME"), "白雪姫 & <小人>");
}

TEST_F(StorageTest, LongLongTextIsReadAsLeadingDecimal)
{
    auto store = reopen();
    // Strings and long longs share one map, so a key written as text can be read as a number.
    // Reading stops at the first character that does not fit: "123abc" gives 123, while "x9" has
    // no leading digits and gives 0.
    const std::pair<const char*, long long> cases[] = {{"", 0}, {"-42", -42}, {"+17", 17}, {"123abc", 123}, {"x9", 0}};
    for (const auto& [text, expected] : cases) {
        store->saveString("T", text);
        EXPECT_EQ(store->loadLongLong("T"), expected) << '"' << text << '"';
    }
}

TEST_F(StorageTest, ChangesNotSavedAreGoneAfterARestart)
{
    auto store = reopen();
    store->saveInt("IAPOWI03", 1);
    saveNow(*store);
    store->saveInt("IAPOWI03", 2);
    // Destroys the store while the 2 is still unsaved, which shows that its destructor does not
    // write pending changes.
    store.reset();
    EXPECT_EQ(reopen()->loadInt("IAPOWI03"), 1);
}

TEST_F(StorageTest, ADeletedFileLeavesTheOtherMapsIntact)
{
    auto store = reopen();
    store->saveInt("I", 1);
    store->saveDouble("D", 2.5);
    store->saveBool("B", true);
    store->saveLongLong("S", 4);
    saveNow(*store);
    // Each kind has its own file, so this costs the doubles alone; they read as 0.0, just as on a
    // first start.
    fs::remove(dir + StorageManager::kDoubleFile);

    auto loaded = reopen();
    EXPECT_EQ(loaded->loadInt("I"), 1);
    EXPECT_EQ(loaded->loadDouble("D"), 0.0);
    EXPECT_TRUE(loaded->loadBool("B"));
    EXPECT_EQ(loaded->loadLongLong("S"), 4);
}

TEST_F(StorageTest, AnUnreadableFileIsKeptAsideAndNotOverwritten)
{
    // In turn: an empty file, plain text, a plist cut off inside a value, well-formed XML with a
    // different root, and a proper plist whose top level is an array where a dictionary is needed.
    // The last two parse as XML, so the loader must check the structure as well.
    const std::string broken[] = {
        "",
        "garbage that is not XML",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>OQIK48S6</key><integer>3",
        "<?xml version=\"1.0\"?><html><body/></html>",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>",
    };
    for (const auto& contents : broken) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            // The inner scope ends this store before the damaged int file is written. The bool it
            // saves is the healthy neighbour that must still load.
            auto store = reopen();
            store->saveBool("A35PDSCL", true);
            saveNow(*store);
        }
        writeText(dir + StorageManager::kIntFile, contents);

        auto store = reopen();
        EXPECT_EQ(store->loadInt("OQIK48S6"), 0);
        EXPECT_TRUE(store->loadBool("A35PDSCL")) << "the other maps load as usual";
        ASSERT_TRUE(fs::exists(dir + "dataint.db.corrupt")) << contents;
        EXPECT_EQ(fixture::readText(dir + "dataint.db.corrupt"), contents);

        // Saving creates a new int file under the usual name, while the copy set aside keeps its
        // contents byte for byte.
        store->saveInt("OQIK48S6", 5);
        saveNow(*store);
        EXPECT_EQ(fixture::readText(dir + "dataint.db.corrupt"), contents) << "the broken copy stays on disk";
        EXPECT_EQ(reopen()->loadInt("OQIK48S6"), 5);
    }
}

TEST_F(StorageTest, ASecondUnreadableFileDoesNotReplaceTheFirstOneKeptAside)
{
    writeText(dir + StorageManager::kIntFile, "first");
    // The returned store is dropped at once; loading by itself is what moves the file aside. That
    // frees the usual name for the second broken file.
    reopen();
    writeText(dir + StorageManager::kIntFile, "second");
    reopen();
    EXPECT_EQ(fixture::readText(dir + "dataint.db.corrupt"), "first");
    EXPECT_EQ(fixture::readText(dir + "dataint.db.corrupt-2"), "second");
}

TEST_F(StorageTest, AWriteCutShortLeavesTheOldFileWholeAndIsRetried)
{
    auto store = reopen();
    store->saveInt("OQIK48S6", 1);
    saveNow(*store);
    const std::string before = fixture::readText(dir + StorageManager::kIntFile);

    // Enough keys that the new file is far larger than the limit below.
    for (int i = 0; i < 2000; ++i)
        store->saveInt("KEY_" + std::to_string(i), i);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
    // limit fails with an error instead, which is the case the store has to handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = original;
    // Lowers the soft limit alone. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    limited.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limited);
    saveNow(*store);
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    // The old file is unchanged to the last byte, so the new contents cannot have been written
    // over it in place.
    EXPECT_EQ(fixture::readText(dir + StorageManager::kIntFile), before);
    EXPECT_EQ(reopen()->loadInt("KEY_1999"), 0);

    // The map is still dirty, so the next save writes it without a new change.
    saveNow(*store);
    EXPECT_EQ(reopen()->loadInt("KEY_1999"), 1999);
}

bool havePython() { return std::system("python3 -c 'import plistlib' >/dev/null 2>&1") == 0; }

// The script gets the folder as its first argument. A failed assert or an uncaught exception in
// Python makes the returned status non-zero. Neither path is quoted for the shell, so dir must not
// contain spaces.
int runPython(const std::string& dir, const std::string& script)
{
    const std::string path = dir + "check.py";
    writeText(path, script);
    return std::system(("python3 " + path + " " + dir).c_str());
}

TEST_F(StorageTest, SaveFilesReadInPythonsPlistlib)
{
    if (!havePython()) GTEST_SKIP() << "python3 with plistlib is not installed";
    auto store = reopen();
    store->saveInt("S6ASER6S_3", 3);
    store->saveInt("FSFSSFQP", -1);
    store->saveDouble("SSDFA566", 123456789.123456789);
    store->saveDouble("S589Dq96P", 0.1);
    store->saveBool("A35PDSCL", true);
    store->saveBool("PAI48R6S_2", false);
    store->saveLongLong("SSDF8966", 1767225600123LL);
    store->saveString("NAME", "白雪姫 & <小人>");
    saveNow(*store);

    // Comparing whole dictionaries also catches keys that should not be there. Long longs are
    // expected as strings in dataString.db, and the raw script starts at column zero because
    // Python counts indentation.
    const int status = runPython(dir, R"(
import plistlib, sys
d = sys.argv[1]
def load(name):
    with open(d + name, 'rb') as f:
        return plistlib.load(f, fmt=plistlib.FMT_XML)
ints, doubles, bools, strings = (load(n) for n in ('dataint.db', 'dataDouble.db', 'dataBool.db', 'dataString.db'))
assert ints == {'S6ASER6S_3': 3, 'FSFSSFQP': -1}, ints
assert doubles == {'SSDFA566': 123456789.123456789, 'S589Dq96P': 0.1}, doubles
assert bools == {'A35PDSCL': True, 'PAI48R6S_2': False}, bools
assert strings == {'SSDF8966': '1767225600123', 'NAME': '白雪姫 & <小人>'}, strings
)");
    EXPECT_EQ(status, 0);
}

TEST_F(StorageTest, FilesWrittenByPythonsPlistlibLoadInTheXmlAndTheBinaryForm)
{
    if (!havePython()) GTEST_SKIP() << "python3 with plistlib is not installed";
    // The name is pasted into the script after "plistlib.", so the same values are written once as
    // XML and once as binary.
    for (const std::string form : {"FMT_XML", "FMT_BINARY"}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        const int status = runPython(dir, R"(
import plistlib, sys
d = sys.argv[1]
def dump(name, value):
    with open(d + name, 'wb') as f:
        plistlib.dump(value, f, fmt=plistlib.)" +
                                              form + R"()
dump('dataint.db', {'OQIK48S6': 12, 'MASK665Q': 2147483647, 'NEG': -3})
dump('dataDouble.db', {'SSDFA566': 999999999999999.0, 'PSDF8126': 0.30000000000000004})
dump('dataBool.db', {'A35PDSCL': True, 'PS4A55126': False})
dump('dataString.db', {'SSDF8966': '-1767225600123', 'NAME': '小人の森'})
)");
        ASSERT_EQ(status, 0) << form;
        auto store = reopen();
        // Both fields have to be zero for the combined value to be zero: a file from another
        // writer is neither a loss nor a reason to restore.
        EXPECT_EQ(store->getLoadReport().restored | store->getLoadReport().lost, 0u) << form;
        EXPECT_EQ(store->loadInt("OQIK48S6"), 12) << form;
        EXPECT_EQ(store->loadInt("MASK665Q"), 2147483647) << form;
        EXPECT_EQ(store->loadInt("NEG"), -3) << form;
        EXPECT_EQ(store->loadDouble("SSDFA566"), 999999999999999.0) << form;
        EXPECT_EQ(store->loadDouble("PSDF8126"), 0.30000000000000004) << form;
        EXPECT_TRUE(store->loadBool("A35PDSCL")) << form;
        EXPECT_FALSE(store->loadBool("PS4A55126")) << form;
        EXPECT_EQ(store->loadLongLong("SSDF8966"), -1767225600123LL) << form;
        EXPECT_EQ(store->loadString("NAME"), "小人の森") << form;
        EXPECT_FALSE(fs::exists(dir + "dataint.db.corrupt")) << form;
        // Written back in the XML form.
        store->saveInt("OQIK48S6", 13);
        store->saveAndWait();
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. In the second round the file began as binary, so the prefix shows that saving
        // changed its form.
        EXPECT_EQ(fixture::readText(dir + "dataint.db").rfind("<?xml", 0), 0u) << form;
    }
}

} // namespace
