// A save file damaged between two runs: every form of damage, on each of the four
// files, costs nothing but that file's changes since the save before, and only that
// file; a value its map cannot hold is damage too. A file the permissions keep
// closed is no damage: it is left alone.

#include "engine/io/Plist.h"
#include "engine/io/PosixFile.h"
#include "state/SaveCheck.h"
#include "state/SaveFile.h"
#include "state/StorageManager.h"
#include "support/FileText.h"
#include "support/GameDataFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Builds a save folder in a temporary place, harms it the way a crash, a broken disk or a stray
// edit might, and starts a StorageManager on it to see what survives. The usual path is two saves,
// so that generation 2 lies in the files and generation 1 in their .bak copies, then the harm,
// then a fresh load. The outcome is read in three places: the loaded values, the load report and
// the files on disk. Maps are named by bits, so one check can cover a single map or all but one.
// Tests that loop empty the shared folder before each case.
struct MapFile {
    const char* file;
    unsigned map;
};
// The order of the rows matters: the hostile values further down choose their file by position, 0
// for the integer file up to 3 for the string file.
const MapFile kMapFiles[] = {{StorageManager::kIntFile, StorageManager::kIntMap},
                             {StorageManager::kDoubleFile, StorageManager::kDoubleMap},
                             {StorageManager::kBoolFile, StorageManager::kBoolMap},
                             {StorageManager::kStringFile, StorageManager::kStringMap}};

// The stream is a temporary, so it is closed at the end of the statement and the text is in the
// file before the next line runs. Text already there is replaced.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The name only labels failure messages. The function gets the full path of a file that already
// holds a good save.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> apply;
};

// The old file has to go first: mkfifo, create_directory and create_symlink do not replace a
// regular file that has the name.
void replaceWith(const std::string& path, const std::function<void()>& make)
{
    fs::remove_all(path);
    make();
}

const std::vector<Damage>& damages()
{
    // Built once and shared by every call, since each entry takes its path as an argument. The
    // FIFO and the device link also test for hangs: a plain blocking open of a FIFO waits for a
    // writer, and /dev/zero has no end to read up to.
    static const std::vector<Damage> all = {
        {"empty", [](const std::string& p) { writeText(p, ""); }},
        {"truncated", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"garbage", [](const std::string& p) { writeText(p, "\x01\xff garbage \x7f"); }},
        {"NUL bytes", [](const std::string& p) { writeText(p, std::string(300, '\0')); }},
        {"wrong root",
         [](const std::string& p) {
             // Well-formed XML and a proper property list, so only the kind of the root is wrong:
             // an array where a map file has a dictionary.
             writeText(p, "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer></array></plist>");
         }},
        {"HTML", [](const std::string& p) { writeText(p, "<?xml version=\"1.0\"?><html><body/></html>"); }},
        {"directory", [](const std::string& p) { replaceWith(p, [&] { fs::create_directory(p); }); }},
        {"FIFO", [](const std::string& p) { replaceWith(p, [&] { ::mkfifo(p.c_str(), 0600); }); }},
        {"link to a device", [](const std::string& p) { replaceWith(p, [&] { fs::create_symlink("/dev/zero", p); }); }},
        {"dangling link", [](const std::string& p) { replaceWith(p, [&] { fs::create_symlink(p + ".nowhere", p); }); }},
    };
    return all;
}

class SaveRecovery : public ::testing::Test {
protected:
    void SetUp() override { dir = fixture::makeTempDir("recovery"); }
    void TearDown() override
    {
        std::error_code ignored;
        // Gives the owner access again to whatever a test closed. A link without a target makes
        // this call fail, because it follows links, and that error is ignored.
        for (const auto& entry : fs::recursive_directory_iterator(dir, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir, ignored);
    }

    // Stands for a program start: the new manager knows nothing but what the folder holds. In a
    // call such as expectValues(*reopen(), ...) the temporary manager lives until the whole
    // expression is done.
    std::unique_ptr<StorageManager> reopen() const
    {
        auto store = std::make_unique<StorageManager>(dir);
        store->load();
        return store;
    }

    // Two saves: the first one ends up as the previous generation of every file.
    void writeTwoGenerations() const
    {
        auto store = reopen();
        writeValues(*store, 1);
        // Waiting here keeps the generations apart. The writer works in the background and the
        // last text for a path wins, so without the wait the second save could replace the first
        // before it reached the disk, leaving no generation 1 to fall back on.
        store->saveAndWait();
        writeValues(*store, 2);
        store->saveAndWait();
    }
    // Generation 1 stores 1, 1.5, false and 1000, generation 2 stores 2, 2.5, true and 2000, so
    // each value tells which of the two it came from. Generation 3 stores false for B again, as
    // generation 1 does.
    static void writeValues(StorageManager& store, int generation)
    {
        store.saveInt("I", generation);
        store.saveDouble("D", generation + 0.5);
        store.saveBool("B", generation == 2);
        store.saveLongLong("S", 1000LL * generation);
    }
    // The mask names the maps to skip, and 0 checks all four. With the double file damaged, a call
    // with (2, kDoubleMap) checks the other three for generation 2, and one with (1, ~kDoubleMap &
    // kAllMaps) checks the double map alone for generation 1.
    static void expectValues(const StorageManager& store, int generation, unsigned except, const std::string& why)
    {
        if (!(except & StorageManager::kIntMap)) {
            EXPECT_EQ(store.loadInt("I"), generation) << why;
        }
        if (!(except & StorageManager::kDoubleMap)) {
            EXPECT_EQ(store.loadDouble("D"), generation + 0.5) << why;
        }
        if (!(except & StorageManager::kBoolMap)) {
            EXPECT_EQ(store.loadBool("B"), generation == 2) << why;
        }
        if (!(except & StorageManager::kStringMap)) {
            EXPECT_EQ(store.loadLongLong("S"), 1000LL * generation) << why;
        }
    }

    // Paths are built as dir + name without a separator, so this has to end in a slash.
    std::string dir;
};

TEST_F(SaveRecovery, EveryDamagedFileIsRestoredFromItsPreviousGenerationAndTheOthersStayAsTheyWere)
{
    for (const auto& damage : damages()) {
        for (const auto& [file, map] : kMapFiles) {
            const std::string why = std::string(damage.name) + " " + file;
            // Ten kinds of damage on four files make 40 cases. Each starts from an empty folder,
            // so no .bak or .corrupt of the case before can help or disturb it.
            fs::remove_all(dir);
            fs::create_directories(dir);
            writeTwoGenerations();
            damage.apply(dir + file);

            auto store = reopen();
            EXPECT_TRUE(store->getLoadReport().heldSave) << why;
            // Compared as a whole mask, so a second map restored without need fails the test too.
            EXPECT_EQ(store->getLoadReport().restored, map) << why;
            EXPECT_EQ(store->getLoadReport().lost, 0u) << why;
            expectValues(*store, 2, map, why);
            expectValues(*store, 1, ~map & StorageManager::kAllMaps, why);
            EXPECT_EQ(store->takeRecovery().restored, map) << why;

            // The restored file is back under its own name at once, whole.
            store->flush();
            expectValues(*reopen(), 2, map, why + " after a restart");
            // Reads the file directly, because a manager would fall back to the previous
            // generation and hide a file that is still damaged.
            EXPECT_TRUE(eng::plist::parseDocument(fixture::readText(dir + file)).has_value()) << why;
        }
    }
}

TEST_F(SaveRecovery, ASaveCutOffPartWayLeavesTheFourFilesAllAsBeforeOrAllNew)
{
    // A save whose four new texts were written ahead of their files (as a third
    // generation), cut off at each step that follows.
    struct Cut {
        const char* when;
        bool journal;
        int filesMoved;
        int generation; // what the next start reads from every file
    };
    // The journal decides. Without it the texts written ahead are dropped and generation 2 stays;
    // once it exists, the next start completes the moves, however many were already done, and
    // reads generation 3.
    const Cut cuts[] = {{"before the journal", false, 0, 2},
                        {"after the journal", true, 0, 3},
                        {"after two files took their place", true, 2, 3},
                        {"after the last file took its place", true, 4, 3}};
    for (const Cut& cut : cuts) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeTwoGenerations();
        const std::string ahead = dir + "ahead/";
        fs::create_directories(ahead);
        {
            // A real manager in a folder of its own produces the third texts, so they have the
            // form a save gives them while the main folder stays at generation 2. The block ends
            // its life before its files are copied and its folder is removed.
            StorageManager third(ahead);
            writeValues(third, 3);
            third.saveAndWait();
        }
        std::string names;
        int moved = 0;
        for (const auto& [file, map] : kMapFiles) {
            const std::string path = dir + file;
            fs::copy_file(ahead + file, savefile::nextPathFor(path));
            names += std::string(file) + "\n";
            // With filesMoved at 2, the counter reads 0 and 1 for the integer and double files,
            // which move, then 2 and 3 for the others, which stay under their written-ahead names.
            if (cut.journal && moved++ < cut.filesMoved)
                eng::posix_file::moveKeepingPrevious(savefile::nextPathFor(path), path,
                                                     savefile::previousPathFor(path));
        }
        fs::remove_all(ahead);
        // The journal lists all four names, one to a line, including files already moved. Writing
        // it after the moves makes no difference here, as the next start sees only the final state
        // of the folder.
        if (cut.journal) writeText(savefile::journalPathFor(dir + StorageManager::kIntFile), names);

        auto store = reopen();
        expectValues(*store, cut.generation, 0, cut.when);
        EXPECT_EQ(store->getLoadReport().restored | store->getLoadReport().lost, 0u) << cut.when;
        for (const auto& [file, map] : kMapFiles)
            EXPECT_FALSE(fs::exists(savefile::nextPathFor(dir + file))) << cut.when << " " << file;
        EXPECT_FALSE(fs::exists(savefile::journalPathFor(dir + StorageManager::kIntFile))) << cut.when;
        // A second start must find a settled folder, with nothing left to finish or undo.
        expectValues(*reopen(), cut.generation, 0, std::string(cut.when) + ", started again");
    }
}

TEST_F(SaveRecovery, WithoutAGenerationOnlyTheDamagedMapIsLostAndTheBrokenFileIsKept)
{
    for (const auto& [file, map] : kMapFiles) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeTwoGenerations();
        // With the previous generation gone there is nothing to restore from, so the map counts as
        // lost and not as restored.
        fs::remove(savefile::previousPathFor(dir + file));
        writeText(dir + file, "broken");

        auto store = reopen();
        EXPECT_EQ(store->getLoadReport().lost, map) << file;
        expectValues(*store, 2, map, file);
        EXPECT_EQ(fixture::readText(dir + file + ".corrupt"), "broken");
        store->saveAndWait();
        EXPECT_EQ(fixture::readText(dir + file + ".corrupt"), "broken") << "no save overwrites the broken copy";
    }
}

TEST_F(SaveRecovery, AFolderWithOneFileDeletedHoldsASaveAndReportsThatMapLost)
{
    writeTwoGenerations();
    fs::remove(dir + StorageManager::kBoolFile);
    // The previous generation goes too, otherwise the map could still be restored from it.
    fs::remove(dir + StorageManager::kBoolFile + std::string(".bak"));
    const auto store = reopen();
    // The three files that remain show that this is no first start, so the missing one is reported
    // as a loss.
    EXPECT_TRUE(store->getLoadReport().heldSave);
    EXPECT_EQ(store->getLoadReport().lost, StorageManager::kBoolMap);

    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto empty = reopen();
    EXPECT_FALSE(empty->getLoadReport().heldSave) << "an empty folder is a first start";
    EXPECT_EQ(empty->getLoadReport().lost, 0u);
}

TEST_F(SaveRecovery, EachSaveKeepsTheFileItReplacesAsThePreviousGeneration)
{
    writeTwoGenerations();
    for (const auto& [file, map] : kMapFiles) {
        const auto previous = eng::plist::parseDocument(fixture::readText(dir + file + ".bak"));
        ASSERT_TRUE(previous.has_value()) << file;
        // writeValues puts one key in each map, so a whole previous file holds one entry.
        EXPECT_EQ(previous->size(), 1u) << file;
    }
    EXPECT_EQ(eng::plist::readFile(dir + "dataint.db.bak").at("I").asInt(), 1);
    EXPECT_EQ(eng::plist::readFile(dir + "dataint.db").at("I").asInt(), 2);
}

TEST_F(SaveRecovery, RebuildingAMapKeepsTheOthersAndHoldsSavesBackMeanwhile)
{
    writeTwoGenerations();
    auto store = reopen();
    store->saveInt("unsaved", 9);
    const std::string doubleFileBefore = fixture::readText(dir + StorageManager::kDoubleFile);
    store->rebuildMaps(StorageManager::kDoubleMap, [&] {
        // The integer map is not in the mask, so this 77 must be undone. What comes back is the
        // map as it was in memory before the rebuild, with "unsaved" at 9, and not the older state
        // on disk.
        store->saveInt("I", 77);
        store->saveDouble("D", 42.0);
        store->save(); // held back: nothing half-rebuilt reaches the disk
        EXPECT_EQ(fixture::readText(dir + StorageManager::kDoubleFile), doubleFileBefore);
    });
    store->flush();
    EXPECT_EQ(store->loadInt("I"), 2) << "the integer map is kept as it was";
    EXPECT_EQ(store->loadInt("unsaved"), 9);
    EXPECT_EQ(store->loadDouble("D"), 42.0);
    EXPECT_EQ(reopen()->loadDouble("D"), 42.0);
    EXPECT_EQ(reopen()->loadInt("unsaved"), 9) << "changes made before the rebuild are saved as usual";
    EXPECT_EQ(store->takeRecovery().rebuilt, StorageManager::kDoubleMap);
}

TEST_F(SaveRecovery, ANumberOfTheOtherKindReadsAsItsValue)
{
    // Whole reals are accepted up to the edge of the range: -2147483648.0 is the lowest 32-bit
    // integer.
    writeText(dir + StorageManager::kIntFile,
              eng::plist::serialize(eng::ValueMap{{"FKSPK7QP", eng::Value(1.0)}, {"low", eng::Value(-2147483648.0)}}));
    writeText(dir + StorageManager::kDoubleFile, eng::plist::serialize(eng::ValueMap{{"whole", eng::Value(4)}}));
    // An empty map still needs its file: with the others present, a missing one would be reported
    // as lost and fail the check below.
    writeText(dir + StorageManager::kBoolFile, eng::plist::serialize(eng::ValueMap{}));
    writeText(dir + StorageManager::kStringFile,
              eng::plist::serialize(
                  eng::ValueMap{{"time", eng::Value(int64_t{1767225600123})}, {"real", eng::Value(1767225600000.0)}}));
    auto store = reopen();
    EXPECT_EQ(store->getLoadReport().restored | store->getLoadReport().lost, 0u);
    EXPECT_EQ(store->loadInt("FKSPK7QP"), 1) << "an integral real where an integer belongs";
    EXPECT_EQ(store->loadInt("low"), INT32_MIN);
    EXPECT_EQ(store->loadDouble("whole"), 4.0);
    EXPECT_EQ(store->loadLongLong("time"), 1767225600123);
    EXPECT_EQ(store->loadLongLong("real"), 1767225600000);

    // Changes the integer map so that its file is written again, which turns the real 1.0 read
    // from it into an integer on disk.
    store->saveInt("other", 2);
    store->saveAndWait();
    EXPECT_EQ(eng::plist::readFile(dir + StorageManager::kIntFile).at("FKSPK7QP").getType(), eng::Value::Type::INTEGER)
        << "written back in its own kind";
}

TEST_F(SaveRecovery, AValueItsMapCannotHoldMakesTheFileDamagedAndItIsRestoredFromItsGeneration)
{
    struct Hostile {
        size_t file; // index into kMapFiles
        const char* name;
        eng::Value value;
    };
    // The counterpart of the whole reals accepted above: 2.5 has a fraction, while 3e9 and 2^40
    // are beyond 2147483647. Kinds are not converted either, so a boolean is no number, 1 is no
    // boolean and the text "1.5" is no double.
    const Hostile hostiles[] = {
        {0, "text in the integer file", eng::Value("abc")},
        {0, "fraction in the integer file", eng::Value(2.5)},
        {0, "integer beyond 32 bits", eng::Value(int64_t{1} << 40)},
        {0, "real beyond 32 bits", eng::Value(3e9)},
        {0, "boolean in the integer file", eng::Value(true)},
        {0, "array in the integer file", eng::Value(eng::ValueVector{eng::Value(1)})},
        {1, "boolean in the double file", eng::Value(true)},
        {1, "text in the double file", eng::Value("1.5")},
        {2, "integer in the boolean file", eng::Value(1)},
        {2, "text in the boolean file", eng::Value("true")},
        {3, "boolean in the string file", eng::Value(false)},
        {3, "fraction in the string file", eng::Value(0.5)},
        {3, "dictionary in the string file", eng::Value(eng::ValueMap{})},
    };
    for (const Hostile& hostile : hostiles) {
        const auto& [file, map] = kMapFiles[hostile.file];
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeTwoGenerations();
        auto stored = eng::plist::readFile(dir + file);
        // The bad value sits beside a good one, yet the whole file is given up: its own key also
        // reads as generation 1 afterwards.
        stored["hostile"] = hostile.value;
        writeText(dir + file, eng::plist::serialize(stored));

        auto store = reopen();
        EXPECT_EQ(store->getLoadReport().restored, map) << hostile.name;
        expectValues(*store, 2, map, hostile.name);
        expectValues(*store, 1, ~map & StorageManager::kAllMaps, hostile.name);
        EXPECT_TRUE(fs::exists(dir + file + ".corrupt")) << hostile.name;
        EXPECT_EQ(store->takeRecovery().restored, map) << hostile.name;
        // Lets the restored file reach the disk before the next round empties the folder.
        store->flush();
    }
}

TEST_F(SaveRecovery, TheChecksOfAWholeSetNameTheFileAndTheKey)
{
    // The maps stand in the order integer, double, boolean, string. An empty answer means the set
    // is accepted, which here covers a whole real among the integers and a map with no keys.
    std::array<eng::ValueMap, 4> set;
    set[0]["I"] = eng::Value(1.0);
    set[3]["S"] = eng::Value("1767225600000");
    EXPECT_EQ(savecheck::whySetRefused(set), "");
    set[2]["B"] = eng::Value("yes");
    EXPECT_EQ(savecheck::whySetRefused(set), "dataBool.db: B holds a text where a boolean belongs");
}

TEST_F(SaveRecovery, AFileThePermissionsKeepClosedIsLeftAloneAndSavingSaysWhy)
{
    // Root can read a file whatever its mode, so the file would not be closed at all.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not keep root out";
    for (const auto& [file, map] : kMapFiles) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeTwoGenerations();
        const std::string path = dir + file;
        const std::string text = fixture::readText(path);
        fs::permissions(path, fs::perms::none);

        auto store = reopen();
        EXPECT_EQ(store->getLoadReport().closed, map) << file;
        // The closed map still gets values, those of generation 1, because the .bak beside the
        // file stays readable.
        expectValues(*store, 1, ~map & StorageManager::kAllMaps, file);
        EXPECT_EQ(store->takeRecovery().closed, map) << file;
        EXPECT_FALSE(fs::exists(path + ".corrupt")) << file << " is not damaged";
        writeValues(*store, 3);
        store->saveAndWait();
        EXPECT_NE(store->getSaveFailure().find(file), std::string::npos) << store->getSaveFailure();

        // Opened again only so that the test can read it. The text must still be that of
        // generation 2, although a save of generation 3 ran in between.
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(fixture::readText(path), text) << file << " is never saved over";
        expectValues(*reopen(), 3, map, std::string(file) + ": the others are saved");
    }
}

TEST_F(SaveRecovery, ASaveKeepsTheFilesPermissions)
{
    const std::string path = dir + "kept.db";
    writeText(path, "old");
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(eng::posix_file::replaceKeepingPrevious(path, "new", path + ".bak").ok());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions. 0600 is stricter than the 0644
    // a new file gets under the common umask of 022, so a replacement that forgot to copy the mode
    // would show.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(fixture::readText(path), "new");
    EXPECT_EQ(fixture::readText(path + ".bak"), "old");
}

TEST_F(SaveRecovery, AFirstStartFromAnEmptyFolderWritesNothingToTheLog)
{
    // Neither the load, which finds no files, nor the first save, which has no older file to keep,
    // may report anything.
    testing::internal::CaptureStderr();
    auto store = reopen();
    store->saveInt("I", 1);
    store->saveAndWait();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SaveRecovery, AFolderThatIsAFileMakesSavesFailUntilOneReachesTheDisk)
{
    const std::string blocked = dir + "blocked";
    writeText(blocked, "a file where the folder belongs");
    // This path has no slash at its end, unlike dir, and the file is later expected at blocked +
    // "/dataint.db", so the manager has to add the separator itself.
    auto store = std::make_unique<StorageManager>(blocked);
    store->load();
    EXPECT_EQ(store->getSaveFailure(), "") << "nothing tried yet";
    store->saveInt("I", 1);
    store->saveAndWait();
    const std::string failure = store->getSaveFailure();
    EXPECT_NE(failure.find(blocked), std::string::npos) << failure;

    // Clears the obstacle while the same manager lives on, so the retry works from the values it
    // still has in memory.
    fs::remove(blocked);
    fs::create_directory(blocked);
    store->saveAndWait(); // a failed map is written again without a new change
    EXPECT_EQ(store->getSaveFailure(), "");
    EXPECT_EQ(eng::plist::readFile(blocked + "/dataint.db").at("I").asInt(), 1);
}

} // namespace
