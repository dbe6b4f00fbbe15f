/*
 * Fills the game's data tables from simple formulas, writes them as plist files and loads them
 * with reloadGameData(). A test can compute its expected numbers with the same helpers that filled
 * the tables, so data and expectation stay in step. GameDataTest ties this together: before each
 * test it makes the folders, writes the tables, sets the clock, random seed and paths, and then
 * reloads, since the reload has to find the new root. After the test it flushes the save before
 * the folders are deleted.
 */
#pragma once
// A complete, small set of the six game-data tables with predictable values,
// written into a fresh temporary resource root, plus a fresh save directory, a
// virtual clock and a seeded random source. Every state, service and app test
// starts from it, so each test sees an empty save and known data.

#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/io/Random.h"
#include "state/AdCounters.h"
#include "state/GameModel.h"
#include "state/GameTexts.h"
#include "state/StorageManager.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace fixture {

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

// 2026-01-01 00:00:00 UTC.
inline constexpr int64_t kStartMs = 1767225600000;

// Production of area a at level L, and the cost of reaching level L.
inline double secOf(int area, int level) { return (area + 1) * 1.0 * level; }
// Grows with the square of the level: area 2 at level 3 costs 10 * 3 * 9 = 270.
inline double lvupOf(int area, int level) { return 10.0 * (area + 1) * level * level; }
// Area 0 has 1000 and area 13 has 14000, so no two areas share a value and a mixed-up area shows
// in a test.
inline double fortHpOf(int area) { return 1000.0 * (area + 1); }
// The text carries its own key, so a test can tell which key was looked up, not just that some
// text came back.
inline std::string textOf(const std::string& key) { return "T:" + key; }

inline std::string makeTempDir(const char* tag)
{
    // mkdtemp replaces the six X characters in this very buffer, so the string has to be writable
    // and holds the real folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string("peace-") + tag + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary directory";
    // The trailing slash is part of the contract: callers append file names directly, as in root +
    // "lists".
    return pattern + "/";
}

inline ValueMap openingTable()
{
    return {{"opening_text", Value(ValueVector{Value("むかしむかし"), Value("森の奥に"), Value("小人たちが")})},
            {"opening_bgm", Value("bgm_opening")}};
}

inline ValueMap messageTable()
{
    // Both keys are present in each row; a line with no command has an empty string, as the second
    // row of txt_opening does.
    auto row = [](const char* text, const char* command) {
        return Value(ValueMap{{"text", Value(text)}, {"command", Value(command)}});
    };
    return {{"txt_opening", Value(ValueVector{row("はじめまして", "FACE:HIME"), row("よろしくね", "")})},
            {"txt_stage01", Value(ValueVector{row("ひとつめの砦", "BGM:bgm_stage")})}};
}

inline ValueMap stageParameterTable()
{
    ValueMap areas;
    // Areas run from 0 to 13 here and in stageDataTable(); keep the two ranges equal, or an area
    // has a description without production and cost lists.
    for (int a = 0; a <= 13; ++a) {
        const std::string n = std::to_string(a);
        // Costumes repeat 0 to 3, so area 5 gets 1. Only area 0 has a def_peace other than 0.
        areas["area_" + n] = Value(ValueMap{{"name", Value("エリア" + n)},
                                            {"story_name", Value("物語" + n)},
                                            {"costume", Value(a % 4)},
                                            {"fort", Value("fort_" + n + "_")},
                                            {"balcony", Value("balcony_" + n)},
                                            {"bg", Value("bg_area_" + n)},
                                            {"bgm", Value("bgm_area_" + n)},
                                            {"hp", Value(fortHpOf(a))},
                                            {"def_peace", Value(a == 0 ? 10 : 0)}});
    }
    // The two characters differ on purpose in shape: HIME has both animations and a scale given as
    // text, while KOBITO has no anim2 key and an empty scale.
    ValueMap charas{{"HIME", Value(ValueMap{{"name", Value("白雪姫")},
                                            {"anim1", Value("hime_01")},
                                            {"anim2", Value("hime_02")},
                                            {"pack", Value("tex_face_hime")},
                                            {"scale", Value("0.8")}})},
                    {"KOBITO", Value(ValueMap{{"name", Value("小人")},
                                              {"anim1", Value("kobito_01")},
                                              {"pack", Value("tex_face_kobito")},
                                              {"scale", Value("")}})}};
    ValueMap rares;
    for (int r = 1; r <= 24; ++r) {
        const std::string n = std::to_string(r);
        // Integer division puts two characters on each stage: 1 and 2 on stage 1, 23 and 24 on
        // stage 12. The rare value cycles through 0 to 5, and item through 2, 3, 1, so character 4
        // has stage 2, rare 4 and item 2.
        rares["rare_" + n] = Value(ValueMap{{"name", Value("レア" + n)},
                                            {"stage", Value((r + 1) / 2)},
                                            {"lv", Value(r)},
                                            {"rare", Value(r % 6)},
                                            {"percent", Value(0.5)},
                                            {"item_pop", Value(1.5)},
                                            {"get", Value(1000 * r)},
                                            {"open1", Value(3)},
                                            {"open2", Value(5)},
                                            {"open3", Value(10)},
                                            {"mes1_1", Value("見出し1-" + n)},
                                            {"mes1_2", Value("本文1-" + n)},
                                            {"mes2_1", Value("見出し2-" + n)},
                                            {"mes2_2", Value("本文2-" + n)},
                                            {"mes3_1", Value("見出し3-" + n)},
                                            {"mes3_2", Value("本文3-" + n)},
                                            {"item", Value(r % 3 + 1)}});
    }
    return {{"scene", Value(areas)}, {"message_chara", Value(charas)}, {"rare_chara", Value(rares)}};
}

inline ValueMap itemRecord(int item)
{
    const std::string n = std::to_string(item);
    return {{"name", Value("アイテム" + n)},
            {"item_desc", Value("説明" + n)},
            {"result", Value("結果" + n)},
            {"result2", Value("結果2-" + n)},
            {"img", Value("item_" + n)}};
}

inline ValueMap gameParameterTable()
{
    // Value types are mixed: single amounts are numbers, while ranges such as "30-61" and lists
    // such as "500,400,300,200,100" are strings for the reader to split.
    ValueMap game{{"init_peace", Value(100.0)},
                  {"time_gauge_max", Value(5)},
                  {"time_gauge_recov", Value(60)},
                  {"time_movi_up_amt", Value(20)},
                  {"time_moti_down", Value("500,400,300,200,100")},
                  {"motivation_para", Value("0,10,20,30,50")},
                  {"time_enemy_app", Value("30-61")},
                  {"time_enemy_dis", Value("20-40")},
                  {"time_enemy_attack", Value("3-5")},
                  {"time_enemy_back_attack", Value("60-180")},
                  {"time_enemy_dam", Value(10.0)},
                  {"time_nex_tw_bonus", Value(180)},
                  {"time_tw_amp", Value(600)},
                  {"tw_amp", Value(50)},
                  {"review_send_url_and", Value("https://review.example.org/peace")},
                  {"url_review_active", Value("https://review.example.org/active")},
                  // An ASCII twin of the full-width reservation key, which must not be found.
                  {"txt_reservation", Value("wrong key")}};
    // Each key of the game's own text list gets its textOf() value, so a key added to that list is
    // covered here without an edit.
    for (const TextKeyEntry& text : ::kTextKeys)
        game[text.dataKey] = Value(textOf(text.dataKey));
    // These real units must come after the loop: assigning to a key replaces what it held, so in
    // the other order a placeholder could overwrite them.
    game["txt_poeple_unit"] = Value("人");
    game["txt_number_of_time_unit"] = Value("回");
    game["txt_number_unit_item1"] = Value("回分");
    game["txt_number_unit_item2"] = Value("個");
    game["txt_number_unit_item3"] = Value("枚");
    game["txt_rp_notopne"] = Value("回で解放");

    // Eleven prices, indexed by the number of charges from 0 to 10: index 0 is 100 and index 10 is
    // 1100.
    ValueVector prices;
    for (int charges = 0; charges <= 10; ++charges)
        prices.emplace_back(100.0 * (charges + 1));
    // Item 1 sits in a different group from items 2 and 3, so a lookup by item number has to
    // choose the group too.
    return {{"game", Value(game)},
            {"nomal_item", Value(ValueMap{{"item1", Value(itemRecord(1))}})},
            {"puchas_item", Value(ValueMap{{"item2", Value(itemRecord(2))}, {"item3", Value(itemRecord(3))}})},
            {"nomal_item_price", Value(prices)}};
}

inline ValueMap stageDataTable()
{
    ValueMap root;
    for (int a = 0; a <= 13; ++a) {
        ValueVector sec, lvup;
        // Levels start at 1 but the lists at 0, so level L is at index L - 1. For area 2, index 2
        // holds level 3: sec 9 and lvup 270.
        for (int level = 1; level <= 100; ++level) {
            sec.emplace_back(secOf(a, level));
            lvup.emplace_back(lvupOf(a, level));
        }
        root["area_" + std::to_string(a)] = Value(ValueMap{{"sec", Value(sec)}, {"lvup", Value(lvup)}});
    }
    return root;
}

inline ValueMap gatTable()
{
    ValueVector scenes;
    for (int s = 1; s <= 7; ++s)
        scenes.emplace_back("screen" + std::to_string(s));
    ValueVector events;
    // Event e is at index e - 1 and carries e as text in its value, which lets a recording host
    // report the row by number.
    for (int e = 1; e <= 300; ++e) {
        const std::string n = std::to_string(e);
        events.emplace_back(ValueMap{{"category", Value("cat" + n)},
                                     {"action", Value("act" + n)},
                                     {"label", Value("lab" + n)},
                                     {"value", Value(n)}});
    }
    return {{"scene", Value(scenes)}, {"event", Value(events)}};
}

inline void writeTables(const std::string& root)
{
    // The folder is made before the first write, so files placed under it have somewhere to go.
    // The root must already end in a slash.
    std::filesystem::create_directories(root + "lists");
    using Files = GameDataTables;
    eng::plist::writeFile(root + Files::kOpeningFile, openingTable());
    eng::plist::writeFile(root + Files::kMessageFile, messageTable());
    eng::plist::writeFile(root + Files::kStageParameterFile, stageParameterTable());
    eng::plist::writeFile(root + Files::kGameParameterFile, gameParameterTable());
    eng::plist::writeFile(root + Files::kStageDataFile, stageDataTable());
    eng::plist::writeFile(root + Files::kGatFile, gatTable());
}

// Fresh data, an empty save, the clock at kStartMs and a seeded random source.
class GameDataTest : public ::testing::Test {
protected:
    // A derived fixture that overrides this has to call it before touching game state.
    void SetUp() override
    {
        resources = makeTempDir("data");
        saves = makeTempDir("save");
        writeTables(resources);
        // The test keeps its own pointer to the installed clock, so it can reach the same object
        // that the game reads time from.
        clock = std::make_shared<eng::VirtualClock>(kStartMs);
        eng::Clock::install(clock);
        // A fixed seed gives each test the same random sequence, whichever tests ran before it.
        eng::Random::getInstance().seed(7);
        eng::FileUtils::getInstance().setResourceRoot(resources);
        eng::FileUtils::getInstance().setWritablePath(saves);
        StorageManager::getInstance()->setDirectory(saves);
        // Comes after the tables, clock and both paths are in place, because the data is read
        // again from the root set above.
        reloadGameData();
        // The getter is called for its effect. Reading until it answers 0 brings it to the same
        // point in its cycle for each test, whatever an earlier test in this process left behind.
        while (adCounters().getReqAdInter() != 0) {
        }
    }

    void TearDown() override
    {
        // Has to precede the removal below, so that anything still waiting to be saved is dealt
        // with while the save folder exists.
        StorageManager::getInstance()->flush();
        eng::Clock::install(nullptr);
        // With an error code remove_all reports a failure instead of throwing, so a leftover
        // temporary folder cannot fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(resources, ignored);
        std::filesystem::remove_all(saves, ignored);
    }

    // Rewrites one table with `change` applied and reloads the data.
    template <class Change> void changeGameTable(Change change)
    {
        // Starts from the stock table on each call, not from the file on disk, so a second call
        // drops the first one's change. Put changes that belong together into one callable.
        auto table = gameParameterTable();
        change(table["game"].asValueMap());
        eng::plist::writeFile(resources + GameDataTables::kGameParameterFile, table);
        reloadGameData();
    }

    // Both folder paths end in a slash, as makeTempDir() returns them.
    std::string resources;
    std::string saves;
    std::shared_ptr<eng::VirtualClock> clock;
};

} // namespace fixture
