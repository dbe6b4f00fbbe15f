// The one-file save: what an export holds, and how each kind of file that is not a
// good save is told apart before anything of it is used.

#include "state/SaveArchive.h"

#include "state/Inventory.h"
#include "state/Progress.h"
#include "state/RaidHistory.h"
#include "state/RareProgress.h"
#include "state/SaveKeys.h"
#include "support/GameDataFixture.h"
#include "support/StartedGameSave.h"

#include <fstream>

namespace {

using eng::Value;
using eng::ValueMap;
using savearchive::Problem;

// Builds a started game in the fixture's save, and exports of it that differ from a good one in a
// single respect.
class SaveArchive : public fixture::GameDataTest {
protected:
    // A started game in area 3 with a few things caught, bought and kept.
    ValueMap startedGame()
    {
        fixture::writeStartedGame(3, fixture::kStartMs);
        progress().setAreaLevel(2, 40);
        rareProgress().setRareFind(5, 2);
        inventory().setItemCount(ItemKind::Boost, 4);
        raidHistory().addEnemyHistory(1767225600, 1, 0.0);
        // A game without this flag is turned down as NotStarted, so the exports meant to be
        // accepted need it.
        StorageManager::getInstance()->saveBool(savekeys::kSaveInitialised, true);
        return StorageManager::getInstance()->snapshot();
    }
    // The export's document with `change` applied to it.
    template <class Change> std::string changed(Change change)
    {
        // The export is parsed, changed and written out again, so the result is still a
        // well-formed property list and the problem found comes from the change alone. 42 is the
        // export time in milliseconds.
        std::optional<ValueMap> document = eng::plist::parseDocument(savearchive::exportText(startedGame(), 42));
        change(*document);
        return eng::plist::serialize(*document);
    }
};

TEST_F(SaveArchive, AnExportReadsBackAsTheSameGameWithItsVersionAndTime)
{
    const ValueMap maps = startedGame();
    // The time lies 123 ms past a full second, so a time cut to seconds would not read back the
    // same.
    const savearchive::ReadResult read = savearchive::check(savearchive::exportText(maps, 1767225600123));
    ASSERT_TRUE(read.game) << savearchive::describe(read);
    EXPECT_EQ(read.game->exportedMs, 1767225600123);
    EXPECT_EQ(read.game->gameVersion, savearchive::gameVersion());
    // The game is held as four maps by type of value; comparing them one at a time lets a failure
    // name the map that differs.
    for (const char* name : {"int", "double", "bool", "string"})
        EXPECT_EQ(read.game->maps.at(name).asValueMap(), maps.at(name).asValueMap()) << name;
}

TEST_F(SaveArchive, EachKindOfBadFileIsToldApart)
{
    const std::string whole = savearchive::exportText(startedGame(), 42);
    // The expected problems also show which check comes first. A file one byte too large is
    // TooLarge although it holds nothing but spaces, so size counts before content. A readable
    // property list of another shape, or one without its string map, is NotASave, while text that
    // cannot be parsed is Damaged.
    const struct {
        const char* what;
        std::string text;
        Problem problem;
    } cases[] = {
        {"not a save", eng::plist::serialize({{"music_volume", Value(0.5)}}), Problem::NotASave},
        {"not a property list", "peace", Problem::Damaged},
        {"cut short", whole.substr(0, whole.size() / 2), Problem::Damaged},
        {"huge", std::string(savearchive::kLargestFile + 1, ' '), Problem::TooLarge},
        {"a future version", changed([](ValueMap& d) { d["format_version"] = Value(2); }), Problem::FutureVersion},
        {"a level out of range",
         changed([](ValueMap& d) { d["int"].asValueMap()[savekeys::indexed(savekeys::kAreaLevel, 1)] = Value(500); }),
         Problem::OutOfRange},
        {"negative peace", changed([](ValueMap& d) { d["double"].asValueMap()[savekeys::kPeaceCount] = Value(-1.0); }),
         Problem::OutOfRange},
        {"a time past the year 9999",
         changed([](ValueMap& d) { d["string"].asValueMap()[savekeys::kPeaceTime] = Value("999999999999999999"); }),
         Problem::OutOfRange},
        {"a text where a number belongs",
         changed([](ValueMap& d) { d["int"].asValueMap()[savekeys::kGameMode] = Value("free"); }), Problem::OutOfRange},
        {"a game never started",
         changed([](ValueMap& d) { d["bool"].asValueMap()[savekeys::kSaveInitialised] = Value(false); }),
         Problem::NotStarted},
        {"a map missing", changed([](ValueMap& d) { d.erase("string"); }), Problem::NotASave},
    };
    for (const auto& c : cases) {
        const savearchive::ReadResult read = savearchive::check(c.text);
        EXPECT_FALSE(read.game) << c.what;
        EXPECT_EQ(read.problem, c.problem) << c.what << ": " << savearchive::describe(read);
        EXPECT_FALSE(savearchive::describe(read).empty()) << c.what;
    }
    // Index 5 is the level out of range, so a case put in before it has to move this index. The
    // description must contain the stored key, which begins with kAreaLevel.
    const savearchive::ReadResult level = savearchive::check(cases[5].text);
    EXPECT_NE(savearchive::describe(level).find(savekeys::kAreaLevel), std::string::npos) << "names the value";
}

TEST_F(SaveArchive, AFileOnDiskIsMeasuredBeforeItIsRead)
{
    const std::string big = saves + "big.plist";
    // The temporary stream closes at the end of the statement, so the bytes are written before
    // readFile measures them. They are no property list either, and the answer is still TooLarge.
    std::ofstream(big) << std::string(savearchive::kLargestFile + 10, 'x');
    EXPECT_EQ(savearchive::readFile(big).problem, Problem::TooLarge);
    EXPECT_EQ(savearchive::readFile(saves + "none.plist").problem, Problem::Unreadable);
    const std::string good = saves + "good.plist";
    // writeFile returns an empty text when it succeeds and a message when it does not, as for the
    // folder that does not exist below.
    ASSERT_EQ(savearchive::writeFile(good, startedGame(), 42), "");
    EXPECT_TRUE(savearchive::readFile(good).game);
    EXPECT_NE(savearchive::writeFile(saves + "no-such-folder/x.plist", startedGame(), 42), "");
}

} // namespace
