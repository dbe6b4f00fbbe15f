// Reading a property list of about 200 KB into a ValueMap, against pugixml parsing
// the same bytes into its own tree (its default options, from a copy of the bytes as
// load_buffer makes it): the map building should add at most a fifth again.

#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "support/Report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <pugixml.hpp>
#include <string>
#include <vector>

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

namespace {
constexpr size_t kTargetBytes = 200 * 1024;

Value levelTable(int area, double base)
{
    ValueVector levels;
    levels.reserve(100);
    for (int level = 1; level <= 100; ++level)
        levels.emplace_back(base * level * (1.0 + area / 7.0) + 0.1);
    return Value(std::move(levels));
}

Value scriptRows(int script)
{
    ValueVector rows;
    for (int row = 0; row < 12; ++row) {
        ValueMap entry{{"text", Value("ひめさま、きょうも森のピースたちは元気です。<red>敵</red>が来るまえに" +
                                      std::to_string(script * 100 + row) + "人をまもりましょう！")},
                       {"command", Value(row % 3 == 0 ? "face:hime_02,bgm:stage&01" : "")}};
        rows.emplace_back(std::move(entry));
    }
    return Value(std::move(rows));
}

Value rareRecord(int number)
{
    return Value(ValueMap{{"name", Value("レアキャラ" + std::to_string(number))},
                          {"stage", Value(number % 12 + 1)},
                          {"percent", Value(0.25 * number)},
                          {"get", Value(int64_t{5'000'000'000} + number)},
                          {"open1", Value(3)},
                          {"mes1_1", Value("好きなもの")},
                          {"mes1_2", Value("あまいおかしと、ひなたぼっこ。" + std::to_string(number))},
                          {"shy", Value(number % 2 == 0)}});
}

// Something shaped like the game's tables: level arrays, talk scripts, records.
std::string gameTableOfAbout200Kb()
{
    ValueMap root;
    for (int block = 0; eng::plist::serialize(root).size() < kTargetBytes; ++block) {
        ValueMap area{{"sec", levelTable(block, 1.5)}, {"lvup", levelTable(block, 120.0)}};
        root["area_" + std::to_string(block)] = Value(std::move(area));
        root["txt_stage" + std::to_string(block)] = scriptRows(block);
        ValueMap rares;
        for (int n = 1; n <= 4; ++n)
            rares["rare_" + std::to_string(n)] = rareRecord(block * 4 + n);
        root["rare_block_" + std::to_string(block)] = Value(std::move(rares));
    }
    return eng::plist::serialize(root);
}
double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The game's own six data tables, as their files have them, gathered under one root:
// real texts, scripts, level tables and records, about 225 KB.
std::string gameDataTables()
{
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const char* name :
         {"db_txt_opening", "db_txt_message", "db_stage_parameter", "db_game_parameter", "db_stage_data", "db_gat"}) {
        const std::string path = std::string(PEACE_BENCH_SOURCE_DIR "/resources/lists/") + name + ".plist";
        const std::string file = eng::FileUtils::getInstance().getStringFromFile(path).value_or("");
        const size_t dict = file.find("<dict", file.find("<plist"));
        const size_t end = file.rfind("</plist>");
        if (dict == std::string::npos || end == std::string::npos || end < dict) return {};
        document += "<key>" + std::string(name) + "</key>\n" + file.substr(dict, end - dict) + "\n";
    }
    return document + "</dict>\n</plist>\n";
}

struct Timing {
    double oursMs = 0;
    double pugiMs = 0;
};

// The two parses take turns, so a busy machine slows both alike; only the parse is
// timed, not the freeing of its result.
bool timeBoth(const std::string& document, Timing& timing)
{
    constexpr int kRounds = 200;
    std::vector<double> ours, pugi;
    for (int round = 0; round < kRounds + 5; ++round) {
        auto start = std::chrono::steady_clock::now();
        ValueMap map = eng::plist::parse(document);
        const double oursMs = msSince(start);

        pugi::xml_document tree;
        start = std::chrono::steady_clock::now();
        const bool loaded = static_cast<bool>(tree.load_buffer(document.data(), document.size()));
        const double pugiMs = msSince(start);
        if (!loaded || map.empty()) return false;
        if (round < 5) continue; // warm-up
        ours.push_back(oursMs);
        pugi.push_back(pugiMs);
    }
    timing = {median(ours), median(pugi)};
    return true;
}
} // namespace

int main()
{
    const struct {
        const char* name;
        std::string document;
    } cases[] = {
        {"plist_parse_vs_pugixml", gameDataTables()},
        // A made-up table where most values are 17-digit reals: the number
        // conversion dominates, which pugixml's own parse never does.
        {"plist_parse_vs_pugixml_dense_reals", gameTableOfAbout200Kb()},
    };
    for (const auto& benchCase : cases) {
        Timing timing;
        if (benchCase.document.size() < 100 * 1024 || !timeBoth(benchCase.document, timing)) {
            std::fprintf(stderr, "%s: the benchmark's document did not parse\n", benchCase.name);
            return 1;
        }
        std::printf("%s: %zu bytes, parse %.3f ms, pugixml load_buffer %.3f ms\n", benchCase.name,
                    benchCase.document.size(), timing.oursMs, timing.pugiMs);
        bench::report(benchCase.name, timing.oursMs / timing.pugiMs, "x", "<=", 1.2);
    }
    return 0;
}
