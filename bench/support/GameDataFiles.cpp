/*
 * Prepares what the state benchmarks read: a resource root with the data tables, and the save of a
 * game under way. The tables in the source tree are used when they are complete; otherwise each is
 * built in memory from loop counters and written as a property list into the scratch folder.
 * Nothing in the builders is random, so generated tables are the same on every run. The save is
 * made by calling the setters of the shared state objects, after the storage has been pointed at
 * its folder, and ends with one explicit save.
 */
#include "support/GameDataFiles.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "state/AdCounters.h"
#include "state/GameDataTables.h"
#include "state/GameTexts.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/PostingTimers.h"
#include "state/Progress.h"
#include "state/RaidHistory.h"
#include "state/RaidState.h"
#include "state/RareProgress.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace bench {

namespace {

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

// The order of these paths matters: generated tables are matched to them by index.
constexpr auto& kTables = GameDataTables::kFiles;

// One line of dialogue with its markup. The face cycles through 1 to 5 and the number itself
// stands in the text, so different numbers give different strings: 7 gives face hime_03 and a
// sentence with 7 in it.
std::string line(int n)
{
    return "[face:hime_0" + std::to_string(n % 5 + 1) + "]森の小人たちは今日も元気です。" + std::to_string(n) +
           "人のピースが、お城のまわりで歌っています。[wait:0.5]敵が来るまえに守りましょう！";
}

ValueMap messages()
{
    ValueMap root;
    for (int script = 0; script < 24; ++script) {
        ValueVector rows;
        for (int row = 0; row < 40; ++row) {
            rows.emplace_back(ValueMap{{"text", Value(line(script * 40 + row))},
                                       {"command", Value(row % 4 == 0 ? "NAME:HIME,FACE:1,BGM:bgm_stage01" : "")}});
        }
        root["txt_script" + std::to_string(script)] = Value(std::move(rows));
    }
    return root;
}

ValueMap stageParameters()
{
    ValueMap areas, charas, rares;
    for (int a = 0; a <= 13; ++a) {
        // Hit points grow with the square of the area's number plus one: 10000 for area 0, 160000
        // for area 3. Only area 0 starts with people of its own in def_peace.
        areas["area_" + std::to_string(a)] =
            Value(ValueMap{{"name", Value("しあわせの森" + std::to_string(a))},
                           {"story_name", Value("第" + std::to_string(a) + "話 森の歌")},
                           {"costume", Value(a % 4)},
                           {"fort", Value("fort_" + std::to_string(a) + "_")},
                           {"balcony", Value("balcony_01.png")},
                           {"bg", Value("bg_area_" + std::to_string(a))},
                           {"bgm", Value("bgm_stage0" + std::to_string(a % 4))},
                           {"hp", Value(1.0e4 * (a + 1) * (a + 1))},
                           {"def_peace", Value(a == 0 ? 20 : 0)}});
    }
    for (int c = 0; c < 16; ++c) {
        // Even characters get an empty scale and odd ones a number written as text, so a reader of
        // this table meets both forms.
        ValueMap chara{{"name", Value("登場人物" + std::to_string(c))},
                       {"pack", Value("tex_face_" + std::to_string(c))},
                       {"scale", Value(c % 2 ? "0.9" : "")}};
        // The tens digit keeps the faces of different characters apart: character 2 gets face_21
        // to face_26.
        for (int n = 1; n <= 6; ++n)
            chara["anim" + std::to_string(n)] = Value("face_" + std::to_string(c * 10 + n));
        charas["CHARA" + std::to_string(c)] = Value(std::move(chara));
    }
    for (int r = 1; r <= 24; ++r) {
        // Integer division puts two rare people on each stage: 1 and 2 on stage 1, 23 and 24 on
        // stage 12.
        ValueMap rare{{"name", Value("めずらしい小人" + std::to_string(r))},
                      {"stage", Value((r + 1) / 2)},
                      {"lv", Value(r * 3)},
                      {"rare", Value(r % 6)},
                      {"percent", Value(0.75)},
                      {"item_pop", Value(2.5)},
                      {"get", Value(5000 * r)},
                      {"open1", Value(1)},
                      {"open2", Value(5)},
                      {"open3", Value(20)},
                      {"item", Value(r % 3 + 1)}};
        for (int m = 1; m <= 3; ++m) {
            rare["mes" + std::to_string(m) + "_1"] = Value("ひみつ" + std::to_string(m));
            rare["mes" + std::to_string(m) + "_2"] = Value(line(r * 3 + m));
        }
        rares["rare_" + std::to_string(r)] = Value(std::move(rare));
    }
    return {{"scene", Value(areas)}, {"message_chara", Value(charas)}, {"rare_chara", Value(rares)}};
}

ValueMap gameParameters()
{
    // Ranges and lists are stored as text, such as "300-900" or "0,10,25,50,100", and single
    // amounts as numbers.
    ValueMap game{{"init_peace", Value(100.0)},
                  {"time_gauge_max", Value(10)},
                  {"time_gauge_recov", Value(180)},
                  {"time_movi_up_amt", Value(20)},
                  {"time_moti_down", Value("300,250,200,150,100")},
                  {"motivation_para", Value("0,10,25,50,100")},
                  {"time_enemy_app", Value("300-900")},
                  {"time_enemy_dis", Value("60-120")},
                  {"time_enemy_attack", Value("5-10")},
                  {"time_enemy_back_attack", Value("60-240")},
                  {"time_enemy_dam", Value(20.0)},
                  {"time_nex_tw_bonus", Value(720)},
                  {"time_tw_amp", Value(1800)},
                  {"tw_amp", Value(50)}};
    // Each text key gets its own line, numbered in the order of kTextKeys, so a key added there
    // gets a generated text without a change here.
    int lineNumber = 0;
    for (const TextKeyEntry& text : kTextKeys)
        game[text.dataKey] = Value(line(lineNumber++));
    // Eleven prices growing with the square: 1000, 4000, 9000 and so on up to 121000.
    ValueVector prices;
    for (int c = 0; c <= 10; ++c)
        prices.emplace_back(1000.0 * (c + 1) * (c + 1));
    const ValueMap item{{"name", Value("王子の護衛")},
                        {"item_desc", Value(line(1))},
                        {"result", Value(line(2))},
                        {"result2", Value(line(3))},
                        {"img", Value("item_01")}};
    return {{"game", Value(game)},
            {"nomal_item", Value(ValueMap{{"item1", Value(item)}})},
            {"puchas_item", Value(ValueMap{{"item2", Value(item)}, {"item3", Value(item)}})},
            {"nomal_item_price", Value(prices)}};
}

// Two curves of 100 values for each area, with level 1 at index 0. The divisors are floating-point
// so that the fractions survive: for area 0 at level 33, sec is 0.37 * 33 * 2 = 24.42, where level
// 10 still gets a factor of about 1.3.
ValueMap stageData()
{
    ValueMap root;
    for (int a = 0; a <= 13; ++a) {
        ValueVector sec, lvup;
        for (int level = 1; level <= 100; ++level) {
            sec.emplace_back(0.37 * (a + 1) * level * (1.0 + level / 33.0));
            lvup.emplace_back(113.7 * (a + 1) * level * level * (1.0 + a / 7.0));
        }
        root["area_" + std::to_string(a)] = Value(ValueMap{{"sec", Value(sec)}, {"lvup", Value(lvup)}});
    }
    return root;
}

ValueMap gat()
{
    ValueVector scenes, events;
    for (int s = 1; s <= 7; ++s)
        scenes.emplace_back("screen_" + std::to_string(s));
    // Integer division gathers ten neighbouring events in a category: 10 to 19 share category_1, 1
    // to 9 fall in category_0, and 290 is alone in category_29.
    for (int e = 1; e <= 290; ++e) {
        events.emplace_back(ValueMap{{"category", Value("category_" + std::to_string(e / 10))},
                                     {"action", Value("action_" + std::to_string(e))},
                                     {"label", Value("label_" + std::to_string(e))},
                                     {"value", Value(std::to_string(e))}});
    }
    return {{"scene", Value(scenes)}, {"event", Value(events)}};
}

} // namespace

std::string scratchDirectory(const char* tag)
{
    // Removed when the benchmark ends.
    static std::vector<std::string> made;
    // The handler is registered on the first call only, when `made` already exists. Exit work runs
    // in reverse order, so the list is still alive when the handler walks it.
    if (made.empty()) {
        std::atexit([] {
            // With an error code, remove_all reports a failure instead of throwing while the
            // program exits.
            std::error_code ignored;
            for (const auto& dir : made)
                std::filesystem::remove_all(dir, ignored);
        });
    }
    // mkdtemp replaces the X's in place, so this has to be a writable string; afterwards it holds
    // the real name.
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("peace-bench-") + tag + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) std::perror("mkdtemp");
    made.push_back(pattern);
    // The closing slash lets callers append a relative name directly; the list for removal keeps
    // the path without it.
    return pattern + "/";
}

std::string prepareGameData(const std::string& sourceDir, const std::string& scratchDir)
{
    const std::string real = sourceDir + "/resources/";
    // One absent table is enough to fall back to generated ones, so real and generated tables are
    // never mixed.
    bool allReal = true;
    for (const char* table : kTables)
        allReal = allReal && std::filesystem::exists(real + table);
    size_t bytes = 0;
    if (allReal) {
        for (const char* table : kTables)
            bytes += std::filesystem::file_size(real + table);
        std::printf("data: the real tables under %slists (%zu KB)\n", real.c_str(), bytes / 1024);
        return real;
    }
    // The folder has to exist before the files are written into it, and `scratchDir` must end in a
    // slash, since names are simply appended.
    std::filesystem::create_directories(scratchDir + "lists");
    // The entries must stand in the order of kFiles, and there must be one for each path: the loop
    // below takes its length from the paths, not from this array.
    const ValueMap tables[] = {{{"opening_text", Value(ValueVector{Value(line(1)), Value(line(2)), Value(line(3))})},
                                {"opening_bgm", Value("bgm_opening")}},
                               messages(),
                               stageParameters(),
                               gameParameters(),
                               stageData(),
                               gat()};
    for (size_t i = 0; i < std::size(kTables); ++i) {
        const std::string path = scratchDir + kTables[i];
        eng::plist::writeFile(path, tables[i]);
        bytes += std::filesystem::file_size(path);
    }
    std::printf("data: generated tables of the real shape (%zu KB; the real ones are not in place yet)\n",
                bytes / 1024);
    return scratchDir;
}

void writeMidGameSave(const std::string& saveDir)
{
    StorageManager::getInstance()->setDirectory(saveDir);
    // A fixed moment in milliseconds instead of the real time, so every run writes the same times.
    const long long now = 1767225600000LL;
    progress().setNowAreaNumber(7);
    progress().setGameMode(GameMode::FreePlay);
    for (int f = 0; f <= 15; ++f)
        progress().setGameFlag(f, f < 9 ? 1 : 0);
    for (int a = 0; a <= 13; ++a) {
        // Levels fall by three from area to area: 40 for area 0, 19 for area 7, then 1 for those
        // not reached yet. Area 7, the current one, is open but not cleared.
        progress().setAreaLevel(a, a < 8 ? 40 - a * 3 : 1);
        progress().setAreaClearFlag(a, a < 7);
        progress().setAreaEventFlag(a, a < 8);
    }
    for (int r = 1; r <= 24; ++r) {
        rareProgress().setRareFind(r, r < 15 ? r * 2 : 0);
        rareProgress().decSaveRare(r);
        rareProgress().decSaveNormalRare(r);
    }
    for (ItemKind item : kItemKinds) {
        inventory().setItemCount(item, toStored(item) * 2);
        inventory().setItemUse(item, toStored(item));
    }
    for (int k = 1; k <= 9; ++k)
        adCounters().setAdKey(k, k * 3);
    // Seven raids an hour apart. The history takes seconds in an int, hence the division:
    // 1767225600 still fits below 2147483647.
    for (int raid = 0; raid < 7; ++raid)
        raidHistory().addEnemyHistory(static_cast<int>(now / 1000) + raid * 3600, raid % 3, 1.5e6);
    progress().setMotivationGauge(250);
    progress().setVitalityGauge(7);
    playStatistics().setEnemyIn(40);
    playStatistics().setEnemyAttack(38);
    postingTimers().initTwitterTime();
    for (int s = 1; s <= 12; ++s) {
        inventory().onEventItem(savekeys::perScript(savekeys::kEventItemPeace, "txt_stage" + std::to_string(s)));
        inventory().onEventItem(savekeys::perScript(savekeys::kEventItemGift, "txt_stage" + std::to_string(s)));
    }
    progress().setPeaceCount(123456789.25);
    progress().addPeaceTotal(987654321.5);
    progress().setAreaFortHp(3.3e5);
    progress().setMagnification(1.0);
    progress().setVitalityTime(now);
    progress().setMotivationTime(now);
    progress().setPeaceTime(now);
    // Both enemy times lie ahead of the saved moment, by ten minutes and by five seconds.
    raidState().setEnemyTime(now + 600000);
    raidState().setEnemyTime2(now + 5000);
    StorageManager::getInstance()->save();
}

} // namespace bench
