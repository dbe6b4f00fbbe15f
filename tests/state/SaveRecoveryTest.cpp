// A save file damaged between two runs: every form of damage, on each of the four
// files, costs nothing but that file's changes since the save before, and only that
// file; entries of the wrong kind are read as absent and kept as they were.

#include "engine/io/Plist.h"
#include "engine/io/PosixFile.h"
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

// Pairs a save file with the bit of the map it holds, so a loop over the files can compare that
// bit with the masks in the load report.
struct MapFile {
    const char* file;
    unsigned map;
};
// The order matters to the cut-off save test, which moves files into place in this order: two
// moved files are the integer and the double file.
const MapFile kMapFiles[] = {{StorageManager::kIntFile, StorageManager::kIntMap},
                             {StorageManager::kDoubleFile, StorageManager::kDoubleMap},
                             {StorageManager::kBoolFile, StorageManager::kBoolMap},
                             {StorageManager::kStringFile, StorageManager::kStringMap}};

// The temporary stream closes at the end of the statement, so the text is in the file before the
// next statement looks at it.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct Damage {
    const char* name;
    std::function<void(const std::string& path)> apply;
    // Root can read a file whatever its permission bits say, so taking them away damages nothing
    // there and the case is skipped.
    bool needsNonRoot = false;
};

// The name has to be free first: creating a directory, a FIFO or a link fails where a file already
// stands.
void replaceWith(const std::string& path, const std::function<void()>& make)
{
    fs::remove_all(path);
    make();
}

const std::vector<Damage>& damages()
{
    // A FIFO without a writer blocks whoever opens it for reading, and /dev/zero has no end.
    // Loading has to notice the kind of file before reading it, or these cases would hang instead
    // of failing.
    static const std::vector<Damage> all = {
        {"empty", [](const std::string& p) { writeText(p, ""); }},
        {"truncated", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"garbage", [](const std::string& p) { writeText(p, "\x01\xff garbage \x7f"); }},
        {"NUL bytes", [](const std::string& p) { writeText(p, std::string(300, '\0')); }},
        {"wrong root",
         [](const std::string& p) {
             // Well-formed XML and a well-formed plist, but its root is an array where the maps
             // need a dictionary.
             writeText(p, "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer></array></plist>");
         }},
        {"HTML", [](const std::string& p) { writeText(p, "<?xml version=\"1.0\"?><html><body/></html>"); }},
        {"directory", [](const std::string& p) { replaceWith(p, [&] { fs::create_directory(p); }); }},
        {"FIFO", [](const std::string& p) { replaceWith(p, [&] { ::mkfifo(p.c_str(), 0600); }); }},
        {"link to a device", [](const std::string& p) { replaceWith(p, [&] { fs::create_symlink("/dev/zero", p); }); }},
        {"dangling link", [](const std::string& p) { replaceWith(p, [&] { fs::create_symlink(p + ".nowhere", p); }); }},
        {"no read permission", [](const std::string& p) { fs::permissions(p, fs::perms::none); }, true},
    };
    return all;
}

// Each test works in its own temporary folder. File paths are made as dir + name, so dir must end
// with a slash.
class SaveRecovery : public ::testing::Test {
protected:
    void SetUp() override { dir = fixture::makeTempDir("recovery"); }
    void TearDown() override
    {
        // The permission case leaves a file without any rights, so the owner's are added back
        // before removal. Errors from these calls go to a variable nobody reads, as cleaning up is
        // not what is tested.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir, ignored);
    }

    // Stands for a restart of the program: the new store knows only what is on disk, not what
    // another store still holds in memory.
    std::unique_ptr<StorageManager> reopen() const
    {
        auto store = std::make_unique<StorageManager>(dir);
        store->load();
        return store;
    }

    // Two saves: the first one ends up as the previous generation of every file.
    void writeTwoGenerations() const
    {
        // The first save must be on disk before the values change again. The background writer
        // keeps only the last text for a path, so without the wait generation 1 might never become
        // a file of its own.
        auto store = reopen();
        writeValues(*store, 1);
        store->saveAndWait();
        writeValues(*store, 2);
        store->saveAndWait();
    }
    // One key per map, with values that follow from the generation: 2 gives 2, 2.5, true and 2000.
    // The long long goes into the string map. The bool is true for generation 2 alone, and a
    // missing bool also reads as false, so for 1 and 3 the load report has to show that the map
    // was read.
    static void writeValues(StorageManager& store, int generation)
    {
        store.saveInt("I", generation);
        store.saveDouble("D", generation + 0.5);
        store.saveBool("B", generation == 2);
        store.saveLongLong("S", 1000LL * generation);
    }
    // Maps whose bit is set in except are not checked; 0 checks all four.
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

    std::string dir;
};

TEST_F(SaveRecovery, EveryDamagedFileIsRestoredFromItsPreviousGenerationAndTheOthersStayAsTheyWere)
{
    for (const auto& damage : damages()) {
        if (damage.needsNonRoot && ::geteuid() == 0) continue;
        for (const auto& [file, map] : kMapFiles) {
            const std::string why = std::string(damage.name) + " " + file;
            // Damage can leave a directory, a link or a copy set aside, so each case starts from
            // an empty folder.
            fs::remove_all(dir);
            fs::create_directories(dir);
            writeTwoGenerations();
            damage.apply(dir + file);

            auto store = reopen();
            EXPECT_TRUE(store->getLoadReport().heldSave) << why;
            EXPECT_EQ(store->getLoadReport().restored, map) << why;
            EXPECT_EQ(store->getLoadReport().lost, 0u) << why;
            expectValues(*store, 2, map, why);
            // The mask holds every map but the damaged one, so this call checks just that map
            // against generation 1. With the integer file damaged, "I" must read 1 while the call
            // above expects 2.5, true and 2000 from the others.
            expectValues(*store, 1, ~map & StorageManager::kAllMaps, why);
            EXPECT_EQ(store->takeRecovery().restored, map) << why;

            // The restored file is back under its own name at once, whole.
            store->flush();
            expectValues(*reopen(), 2, map, why + " after a restart");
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
    // The journal alone decides the outcome. Without it the new texts are dropped and generation 2
    // stays; with it the save is completed to generation 3, no matter how many files had already
    // moved.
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
            // Generation 3 is written by a store in a folder of its own, so the files under test
            // are untouched. The block ends that store before its files are copied.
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
            // With filesMoved at 2, the counter lets the integer and double files through at 0 and
            // 1, and the other two keep their text under the next name. The journal still lists
            // all four, so loading must accept a listed file whose next copy is already gone.
            if (cut.journal && moved++ < cut.filesMoved)
                eng::posix_file::moveKeepingPrevious(savefile::nextPathFor(path), path,
                                                     savefile::previousPathFor(path));
        }
        fs::remove_all(ahead);
        // The journal holds one file name per line and is named after the integer file. Writing it
        // after the moves changes nothing, since loading sees only the final state of the folder.
        if (cut.journal) writeText(savefile::journalPathFor(dir + StorageManager::kIntFile), names);

        auto store = reopen();
        expectValues(*store, cut.generation, 0, cut.when);
        // Completing or dropping a cut-off save is not a recovery, so no map counts as restored or
        // lost.
        EXPECT_EQ(store->getLoadReport().restored | store->getLoadReport().lost, 0u) << cut.when;
        for (const auto& [file, map] : kMapFiles)
            EXPECT_FALSE(fs::exists(savefile::nextPathFor(dir + file))) << cut.when << " " << file;
        EXPECT_FALSE(fs::exists(savefile::journalPathFor(dir + StorageManager::kIntFile))) << cut.when;
        expectValues(*reopen(), cut.generation, 0, std::string(cut.when) + ", started again");
    }
}

TEST_F(SaveRecovery, WithoutAGenerationOnlyTheDamagedMapIsLostAndTheBrokenFileIsKept)
{
    for (const auto& [file, map] : kMapFiles) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeTwoGenerations();
        // Without the previous generation there is nothing to fall back on, so the map must be
        // reported as lost, not restored.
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
    // The previous generation has to go as well, or the map would be restored from it.
    fs::remove(dir + StorageManager::kBoolFile + std::string(".bak"));
    const auto store = reopen();
    // The three remaining files show that a save was here, which makes the missing one a loss and
    // not a first start.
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
        // Both generations hold a single key per map, so any other size means that entries were
        // added or dropped.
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
    // Only the double map is named in the mask, so the change to "I" made inside the callback must
    // be undone, while the new "D" stays.
    store->rebuildMaps(StorageManager::kDoubleMap, [&] {
        store->saveInt("I", 77);
        store->saveDouble("D", 42.0);
        store->save(); // held back: nothing half-rebuilt reaches the disk
        EXPECT_EQ(fixture::readText(dir + StorageManager::kDoubleFile), doubleFileBefore);
    });
    // No save is called after the rebuild, so the one held back inside it has to be made up for by
    // rebuildMaps itself.
    store->flush();
    EXPECT_EQ(store->loadInt("I"), 2) << "the integer map is kept as it was";
    EXPECT_EQ(store->loadInt("unsaved"), 9);
    EXPECT_EQ(store->loadDouble("D"), 42.0);
    EXPECT_EQ(reopen()->loadDouble("D"), 42.0);
    EXPECT_EQ(reopen()->loadInt("unsaved"), 9) << "changes made before the rebuild are saved as usual";
    EXPECT_EQ(store->takeRecovery().rebuilt, StorageManager::kDoubleMap);
}

TEST_F(SaveRecovery, EntriesOfTheWrongKindReadAsAbsentAndAreWrittenBackUnchanged)
{
    // "huge" is 2 to the power of 40, which does not fit a 32-bit int. It must read as 0 and still
    // be written back in full.
    writeText(dir + StorageManager::kIntFile, eng::plist::serialize(eng::ValueMap{
                                                  {"text", eng::Value("abc")},
                                                  {"real", eng::Value(2.5)},
                                                  {"huge", eng::Value(int64_t{1} << 40)},
                                                  {"fine", eng::Value(3)},
                                              }));
    writeText(dir + StorageManager::kDoubleFile,
              eng::plist::serialize(eng::ValueMap{{"whole", eng::Value(4)}, {"flag", eng::Value(true)}}));
    auto store = reopen();
    EXPECT_EQ(store->loadInt("text"), 0);
    EXPECT_EQ(store->loadInt("real"), 0);
    EXPECT_EQ(store->loadInt("huge"), 0);
    EXPECT_EQ(store->loadInt("fine"), 3);
    EXPECT_EQ(store->loadDouble("whole"), 4.0) << "a whole number is still a number";
    EXPECT_EQ(store->loadDouble("flag"), 0.0);

    // Only changed maps are written, so each file needs a change of its own; otherwise the checks
    // below would just read the input again.
    store->saveInt("fine", 4);
    store->saveInt("real", 7);
    store->saveDouble("whole", 5.0);
    store->saveAndWait();
    const auto ints = eng::plist::readFile(dir + StorageManager::kIntFile);
    EXPECT_EQ(ints.at("text").asString(), "abc");
    EXPECT_EQ(ints.at("huge").asInt64(), int64_t{1} << 40);
    EXPECT_EQ(ints.at("real").getType(), eng::Value::Type::INTEGER) << "a key the game sets takes its kind";
    EXPECT_EQ(ints.at("real").asInt(), 7);
    EXPECT_TRUE(eng::plist::readFile(dir + StorageManager::kDoubleFile).at("flag").asBool());
}

TEST_F(SaveRecovery, ASaveKeepsTheFilesPermissions)
{
    const std::string path = dir + "kept.db";
    writeText(path, "old");
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(eng::posix_file::replaceKeepingPrevious(path, "new", path + ".bak").ok());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask removes the file type bits from st_mode. Under the common umask of 022 a newly
    // created file would get 0644, so 0600 shows that the mode was carried over.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(fixture::readText(path), "new");
    EXPECT_EQ(fixture::readText(path + ".bak"), "old");
}

TEST_F(SaveRecovery, AFirstStartFromAnEmptyFolderWritesNothingToTheLog)
{
    // Capturing starts before the store exists and is read after saveAndWait, so messages from
    // loading and from the background write are both included.
    testing::internal::CaptureStderr();
    auto store = reopen();
    store->saveInt("I", 1);
    store->saveAndWait();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SaveRecovery, AFolderThatIsAFileMakesSavesFailUntilOneReachesTheDisk)
{
    // The path has no slash at its end, unlike dir; the last check finds the file under blocked +
    // "/", so the store adds the separator.
    const std::string blocked = dir + "blocked";
    writeText(blocked, "a file where the folder belongs");
    auto store = std::make_unique<StorageManager>(blocked);
    store->load();
    EXPECT_EQ(store->getSaveFailure(), "") << "nothing tried yet";
    store->saveInt("I", 1);
    store->saveAndWait();
    const std::string failure = store->getSaveFailure();
    EXPECT_NE(failure.find(blocked), std::string::npos) << failure;

    fs::remove(blocked);
    fs::create_directory(blocked);
    store->saveAndWait(); // a failed map is written again without a new change
    EXPECT_EQ(store->getSaveFailure(), "");
    EXPECT_EQ(eng::plist::readFile(blocked + "/dataint.db").at("I").asInt(), 1);
}

} // namespace
