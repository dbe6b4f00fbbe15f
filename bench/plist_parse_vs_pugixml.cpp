// Reading a data table of about 200 KB into a ValueMap, against pugixml parsing the
// same bytes into its own tree: the map building should add at most half again.

#include "engine/io/Plist.h"
#include "support/Report.h"

#include <cstdio>
#include <malloc.h>
#include <pugixml.hpp>
#include <string>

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
} // namespace

int main()
{
    // Keep freed memory in the process: otherwise whichever parse runs first pays
    // for the pages the allocator hands back to the system after each round.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    const std::string document = gameTableOfAbout200Kb();
    size_t entries = 0;
    const double ours = bench::medianMs([&] { entries += eng::plist::parse(document).size(); }, 60);
    const double pugi = bench::medianMs(
        [&] {
            pugi::xml_document tree;
            entries += tree.load_buffer(document.data(), document.size()) ? 1 : 0;
        },
        60);
    std::printf("plist of %zu bytes: parse %.3f ms, pugixml load_buffer %.3f ms (%zu)\n", document.size(), ours, pugi,
                entries);
    bench::report("plist_parse_ms", ours, "ms", "<=", 1.5 * pugi);
    bench::report("plist_parse_vs_pugixml", ours / pugi, "x", "<=", 1.5);
    return 0;
}
