// Every key the game's getters read is present, of the kind they expect, and every
// array is as long as the game indexes it.
#include "ContentTables.h"
#include "main/StatusLayer.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using content::at;
using content::tables;
using Type = eng::Value::Type;

// The format must take exactly one int: "area_%d" with 7 gives "area_7". The result is cut at 31
// characters.
std::string numbered(const char* format, int n)
{
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Covers presence and kind in one check, because at() gives null for a missing key and null is not
// a string. An empty string passes, so a text that must not be empty needs a check of its own.
void expectString(const eng::ValueMap& map, const std::string& key, const std::string& where)
{
    EXPECT_EQ(at(map, key).getType(), Type::STRING) << where << " " << key;
}

void expectNumber(const eng::ValueMap& map, const std::string& key, const std::string& where)
{
    EXPECT_TRUE(at(map, key).isNumber()) << where << " " << key;
}

// The length is a lower limit, so longer arrays pass. The ASSERT leaves only this helper when the
// value is no array; the calling test carries on with its next check.
void expectNumbers(const eng::Value& array, std::size_t atLeast, const std::string& where)
{
    ASSERT_EQ(array.getType(), Type::VECTOR) << where;
    const auto& entries = array.asValueVector();
    EXPECT_GE(entries.size(), atLeast) << where;
    for (const auto& entry : entries)
        EXPECT_TRUE(entry.isNumber()) << where;
}

TEST(ContentTables, AllSixFilesRead)
{
    const auto& t = tables();
    // An empty root counts as a list that could not be read. Testing this by itself tells a lost
    // file apart from the many missing keys it would cause in the other tests.
    for (const auto* root : {&t.opening, &t.messages, &t.stageParameter, &t.gameParameter, &t.stageData, &t.gat})
        EXPECT_FALSE(root->empty());
}

TEST(ContentTables, OpeningPagesAndMusic)
{
    const auto& pages = at(tables().opening, "opening_text");
    // The kind is asserted before the pages are walked, so a wrong kind ends the test instead of
    // being read as an array.
    ASSERT_EQ(pages.getType(), Type::VECTOR);
    EXPECT_GE(pages.asValueVector().size(), 2u);
    for (const auto& page : pages.asValueVector())
        EXPECT_EQ(page.getType(), Type::STRING);
    expectString(tables().opening, "opening_bgm", "opening");
}

// Goes by the list of started scripts, not by what the table holds, so a script that is absent
// from the table fails here. A row must have both strings, but either may be empty.
TEST(ContentTables, EveryStartedScriptHasRowsOfTextAndCommand)
{
    for (const auto& name : content::startedScripts()) {
        const auto& rows = at(tables().messages, name);
        ASSERT_EQ(rows.getType(), Type::VECTOR) << name;
        EXPECT_FALSE(rows.asValueVector().empty()) << name;
        for (const auto& row : rows.asValueVector()) {
            expectString(row.asValueMap(), "text", name);
            expectString(row.asValueMap(), "command", name);
        }
    }
}

TEST(ContentTables, AreaRecords)
{
    const auto& scene = at(tables().stageParameter, "scene").asValueMap();
    // Covers 14 records, area_0 to area_13, which is wider than the twelve areas that have a stage
    // script.
    for (int area = 0; area <= 13; ++area) {
        auto where = numbered("area_%d", area);
        const auto& record = at(scene, where).asValueMap();
        for (const char* key : {"name", "story_name", "fort", "balcony", "bg", "bgm"})
            expectString(record, key, where);
        for (const char* key : {"costume", "hp", "def_peace"})
            expectNumber(record, key, where);
        // Zero is refused as well as negative values, while def_peace above only has to be a
        // number.
        EXPECT_GT(at(record, "hp").asDouble(), 0.0) << where;
    }
}

TEST(ContentTables, TalkCharacters)
{
    const auto& characters = at(tables().stageParameter, "message_chara").asValueMap();
    EXPECT_FALSE(characters.empty());
    for (const auto& [id, value] : characters) {
        const auto& record = value.asValueMap();
        // Only the first face is required of every character. It is also the one the markup check
        // assumes when a face tag gives no number.
        for (const char* key : {"name", "pack", "scale", "anim1"})
            expectString(record, key, id);
        auto scale = at(record, "scale").asString();
        // The scale is stored as text and may be empty. When it is filled, the whole text must be
        // one positive number: "0.8" passes, while "0.8x" parses as 0.8 but leaves the end pointer
        // on the x and fails the second check.
        if (!scale.empty()) {
            char* end = nullptr;
            EXPECT_GT(std::strtod(scale.c_str(), &end), 0.0) << id;
            EXPECT_EQ(*end, '\0') << id << " scale " << scale;
        }
    }
}

TEST(ContentTables, TwoRareCharactersForEachPlayableArea)
{
    const auto& rares = at(tables().stageParameter, "rare_chara").asValueMap();
    // Two rares for each of 12 areas make 24. With whole-number division rares 1 and 2 give area
    // 1, rare 3 gives (3 + 1) / 2 = 2, and rare 24 gives 12.
    for (int n = 1; n <= 24; ++n) {
        auto where = numbered("rare_%d", n);
        const auto& record = at(rares, where).asValueMap();
        for (const char* key : {"name", "mes1_1", "mes1_2", "mes2_1", "mes2_2", "mes3_1", "mes3_2"})
            expectString(record, key, where);
        for (const char* key : {"stage", "lv", "rare", "percent", "item_pop", "get", "open1", "open2", "open3", "item"})
            expectNumber(record, key, where);
        // The field keeps the first two rares of its area, and the item call draws
        // rares 1 … 2a in area a: rare n must belong to area (n + 1) / 2.
        EXPECT_EQ(at(record, "stage").asInt(), (n + 1) / 2) << where;
        EXPECT_GE(at(record, "lv").asInt(), 1) << where;
        EXPECT_LE(at(record, "lv").asInt(), 100) << where;
        EXPECT_GE(at(record, "rare").asInt(), 0) << where;
        EXPECT_LE(at(record, "rare").asInt(), 5) << where;
        EXPECT_GE(at(record, "item").asInt(), 1) << where;
        EXPECT_LE(at(record, "item").asInt(), 3) << where;
        // Must be above zero, unlike percent and get, which are checked for their kind only.
        EXPECT_GT(at(record, "item_pop").asDouble(), 0.0) << where;
        // The three steps may be equal but must not fall: 5, 5, 9 passes and 5, 4, 9 fails.
        EXPECT_LE(at(record, "open1").asInt(), at(record, "open2").asInt()) << where;
        EXPECT_LE(at(record, "open2").asInt(), at(record, "open3").asInt()) << where;
    }
}

TEST(ContentTables, GameTexts)
{
    const auto& game = at(tables().gameParameter, "game").asValueMap();
    // Lookup is exact, so these keys have to match the table letter for letter, unusual spellings
    // included. The last entries hold number lists and ranges written as text, which is why they
    // are checked as strings here and have their numbers read in GameParameters.
    const char* keys[] = {"txt_vitality",
                          "txt_recovery",
                          "txt_bonds",
                          "txt_attack",
                          "txt_not_open",
                          "txt_rest_gauge",
                          "txt_ma_header",
                          "txt_ma_btn_lvlup",
                          "txt_ma_btn_st",
                          "txt_ma_not_open",
                          "txt_poeple_unit",
                          "txt_number_of_time_unit",
                          "txt_number_unit_item1",
                          "txt_number_unit_item2",
                          "txt_number_unit_item3",
                          "txt_sec_unit",
                          "txt_map_area_lv",
                          "txt_map_rare_inc",
                          "txt_map_amp",
                          "txt_map_pioneer",
                          "txt_map_btn_lvup",
                          "txt_ms_header",
                          "txt_ms_btn",
                          "txt_ms_rara_btn",
                          "txt_rp_rare",
                          "txt_rp_acq",
                          "txt_rp_find",
                          "txt_rp_wall",
                          "txt_m_header",
                          "txt_m_tw",
                          "txt_m_tw2",
                          "txt_m_review",
                          "txt_m_wall",
                          "txt_m_stat_header",
                          "txt_m_stat_total",
                          "txt_m_stat_birth",
                          "txt_m_stat_comp",
                          "txt_m_stat_enemy",
                          "txt_m_stat_enemy_atk",
                          "txt_m_stat_enemy_down",
                          "txt_m_stat_protect",
                          "txt_m_stat_atk",
                          "txt_m_stat_sns",
                          "txt_m_stat_his",
                          "txt_pop_item_amp",
                          "txt_pop_item_count",
                          "txt_pop_item_count2",
                          "txt_pop_item_peace_count",
                          "txt_pop_item_purchase",
                          "txt_pop_item_use",
                          "txt_pa_start",
                          "txt_pa_btn_start",
                          "txt_pa_tap",
                          "txt_pa_btn_tap",
                          "txt_pa_result_c",
                          "txt_pa_result_tap",
                          "txt_pa_result_total",
                          "txt_narration",
                          "txt_startbutton",
                          "txt_pa_return_btn",
                          "txt_pa_return_btn2",
                          "txt_pop_rare_disc",
                          "txt_pop_rare_tw",
                          "txt_pop_rare_tw2",
                          "txt_pop_st_clear",
                          "txt_pop_st_clear_tw",
                          "txt_pop_tu_clear",
                          "txt_pop_tu_clear_tw",
                          "txt_pop_gm_clear",
                          "txt_pop_gm_clear_tw",
                          "txt\uFF3Freservation",
                          "txt_reservation_input",
                          "txt_reservation_result",
                          "txt_reservation_ng",
                          "txt_sns_tw",
                          "txt_pa_fort_m1",
                          "txt_pa_fort_m2",
                          "txt_pa_fort_m3",
                          "txt_rp_notopne",
                          "review_send_url_and",
                          "url_review_active",
                          "time_moti_down",
                          "motivation_para",
                          "time_enemy_app",
                          "time_enemy_dis",
                          "time_enemy_attack",
                          "time_enemy_back_attack"};
    for (const char* key : keys) {
        expectString(game, key, "game");
        // Narration has no speaker: its plate is left empty and not drawn.
        if (std::string(key) != "txt_narration") {
            // expectString lets an empty text through, so emptiness is tested separately.
            EXPECT_FALSE(at(game, key).asString().empty()) << key;
        }
    }
    // The list above demands the full-width spelling, and this line demands that the plain one is
    // absent, so renaming the key or adding a second copy is noticed.
    EXPECT_TRUE(at(game, "txt_reservation").isNull()) << "the reservation title's key has a full-width low line";
    for (const char* key : {"review_send_url_and", "url_review_active"})
        EXPECT_TRUE(at(game, key).asString().starts_with("https://")) << key;
}

// "a,b,c,d,e" with `count` whole numbers.
std::vector<long> commaNumbers(const std::string& text)
{
    std::vector<long> numbers;
    std::size_t start = 0;
    // Running while start equals the size lets a trailing comma produce a last, empty piece:
    // "1,2," gives 1, 2, -1. An empty text gives a single -1.
    while (start <= text.size()) {
        auto comma = text.find(',', start);
        auto piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        char* end = nullptr;
        numbers.push_back(std::strtol(piece.c_str(), &end, 10));
        // A piece that is empty or has anything after its digits is stored as -1. It still counts
        // towards the length, and it fails the lower limits of 0 and 1 that the caller applies.
        if (piece.empty() || *end != '\0') numbers.back() = -1;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return numbers;
}

TEST(ContentTables, GameParameters)
{
    const auto& game = at(tables().gameParameter, "game").asValueMap();
    // Each of these must be a number above zero; a missing key fails the kind check first.
    for (const char* key : {"init_peace", "time_gauge_max", "time_gauge_recov", "time_movi_up_amt", "time_enemy_dam",
                            "time_nex_tw_bonus", "time_tw_amp", "tw_amp"}) {
        expectNumber(game, key, "game");
        EXPECT_GT(at(game, key).asDouble(), 0.0) << key;
    }
    // One entry per hundred motivation points; the decay periods must be positive.
    for (const char* key : {"time_moti_down", "motivation_para"}) {
        auto numbers = commaNumbers(at(game, key).asString());
        EXPECT_EQ(numbers.size(), 5u) << key;
        // The lower limit is 1 for time_moti_down and 0 for motivation_para. The key is wrapped in
        // a std::string because comparing two character pointers would compare addresses, not
        // letters.
        for (long n : numbers)
            EXPECT_GE(n, key == std::string("time_moti_down") ? 1 : 0) << key;
    }
    // "min-max" with min <= max; the offline raid interval needs at least a minute.
    for (const char* key : {"time_enemy_app", "time_enemy_dis", "time_enemy_attack", "time_enemy_back_attack"}) {
        auto text = at(game, key).asString();
        auto dash = text.find('-');
        // Without a dash both halves below would be the whole text, because npos + 1 wraps round
        // to 0. A lone "5" would then pass as the range 5 to 5, so the test has to stop here.
        ASSERT_NE(dash, std::string::npos) << key;
        // "10-20" gives 10 and 20. A text that starts with a dash leaves the first half empty,
        // which reads as 0 and fails the check for at least 1.
        int low = std::atoi(text.substr(0, dash).c_str());
        int high = std::atoi(text.substr(dash + 1).c_str());
        EXPECT_GE(low, 1) << key;
        EXPECT_LE(low, high) << key;
    }
}

// The princess's idle faces that a vitality gauge of `maximum` points shows on its
// way from empty to full (it refills one point at a time, so every value occurs).
std::set<int> reachableFaces(int maximum)
{
    std::set<int> faces;
    // The maximum itself is included, as a full gauge shows a face too. The face comes from the
    // status layer's own function, so the thresholds are not repeated in this test.
    for (int vitality = 0; vitality <= maximum; ++vitality)
        faces.insert(StatusLayer::idlePatternFor(vitality));
    return faces;
}

TEST(ContentTables, VitalityScaleShowsEveryFaceOfThePrincess)
{
    // Compared as a whole set, so a missing face and an unexpected fourth number both count as
    // different.
    const std::set<int> all{0, 1, 2};
    // Fixes the edge from both sides: a gauge that ends at 70 still lacks a face, and the value 71
    // completes the set.
    for (auto [maximum, everyFace] : {std::pair{10, false}, std::pair{70, false}, std::pair{71, true}})
        EXPECT_EQ(reachableFaces(maximum) == all, everyFace) << maximum;
    const auto& game = at(tables().gameParameter, "game").asValueMap();
    // A larger maximum only ever adds faces, so with the edge above the table's gauge has to reach
    // at least 71.
    EXPECT_EQ(reachableFaces(at(game, "time_gauge_max").asInt()), all)
        << "time_gauge_max leaves one of the princess's faces unreachable";
}

TEST(ContentTables, ItemsAndGuardPrices)
{
    const auto& params = tables().gameParameter;
    // The first item is kept in a different table from the other two, so table and key are listed
    // as pairs.
    const std::pair<const char*, const char*> records[] = {
        {"nomal_item", "item1"}, {"puchas_item", "item2"}, {"puchas_item", "item3"}};
    for (const auto& [table, key] : records) {
        const auto& record = at(at(params, table).asValueMap(), key).asValueMap();
        for (const char* field : {"name", "item_desc", "result", "result2", "img"})
            expectString(record, field, key);
    }
    // Indexed by the charges held, 0 … 10: the popup also reads the price at 10.
    expectNumbers(at(params, "nomal_item_price"), 11, "nomal_item_price");
}

TEST(ContentTables, LevelTablesForEveryArea)
{
    for (int area = 0; area <= 13; ++area) {
        auto where = numbered("area_%d", area);
        const auto& record = at(tables().stageData, where).asValueMap();
        for (const char* key : {"sec", "lvup"}) {
            expectNumbers(at(record, key), 100, where + " " + key);
            // Starts again for each column of each area, so "sec" is never compared with "lvup"
            // nor one area with the next. Starting at 0 also makes a negative first entry fail.
            double previous = 0.0;
            for (const auto& entry : at(record, key).asValueVector()) {
                // Equal neighbours are allowed: 1, 1, 2 passes, while 1, 3, 2 fails at the 2.
                EXPECT_GE(entry.asDouble(), previous) << where << " " << key << " must not fall";
                // The limit itself is already too large, since the comparison is strict.
                EXPECT_LT(entry.asDouble(), 999999999999999.0) << where << " " << key;
                previous = entry.asDouble();
            }
        }
    }
}

TEST(ContentTables, AnalyticsNamesForEveryScreenAndEvent)
{
    const auto& scenes = at(tables().gat, "scene");
    ASSERT_EQ(scenes.getType(), Type::VECTOR);
    EXPECT_GE(scenes.asValueVector().size(), 7u);
    for (const auto& scene : scenes.asValueVector())
        EXPECT_EQ(scene.getType(), Type::STRING);
    const auto& events = at(tables().gat, "event");
    ASSERT_EQ(events.getType(), Type::VECTOR);
    // Event numbers count from 1, as in the range check for the talk tags, so number 285 needs 285
    // entries and not 286.
    EXPECT_GE(events.asValueVector().size(), 285u) << "the highest event number is 285";
    // All four fields have to be strings, "value" included, so an entry that stores a plain number
    // there fails.
    for (const auto& event : events.asValueVector())
        for (const char* key : {"category", "action", "label", "value"})
            expectString(event.asValueMap(), key, "event");
}

} // namespace
