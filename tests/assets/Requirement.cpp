/*
 * Collects what the built resources must hold, from a hand-written text list and from the game's
 * data tables. Both ways end in the same flat list of requirements, each carrying an origin that
 * leads a failure back to its line or table row. Nothing here looks at whether the pictures or
 * sounds exist; that is left to the user of the list. Repeats are not removed.
 */
#include "assets/Requirement.h"

#include "assets/NamePattern.h"
#include "engine/base/Value.h"
#include "engine/io/Plist.h"

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

namespace assets {
namespace {

// A missing key gives the shared Null value instead of an exception. The result is a reference, so
// the map has to outlive it.
const eng::Value& at(const eng::ValueMap& map, const std::string& key)
{
    const auto found = map.find(key);
    return found == map.end() ? eng::Value::Null : found->second;
}

Requirement file(std::string name, std::string origin)
{
    return {Requirement::Kind::File, "", std::move(name), std::move(origin)};
}

Requirement frame(std::string sheet, std::string name, std::string origin)
{
    return {Requirement::Kind::Frame, std::move(sheet), std::move(name), std::move(origin)};
}

// Pads to at least two digits, as the file names need: 3 becomes "03" and 12 stays "12".
std::string twoDigits(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Each area of the "scene" table asks for 13 things: three fort pictures, the balcony, the
// background, the costume sheet and seven frames in it. Its music makes a fourteenth when sounds
// are wanted. With costume 3 the sheet is tex_chara_03.plist and its frames run from
// main_03_01.png to main_03_07.png.
void areaNeeds(const eng::ValueMap& stage, std::vector<Requirement>& out, bool withSounds)
{
    for (const auto& [key, value] : at(stage, "scene").asValueMap()) {
        const auto& area = value.asValueMap();
        const std::string origin = "db_stage_parameter scene " + key;
        for (int state = 1; state <= 3; ++state)
            out.push_back(file("Images/background/" + at(area, "fort").asString() + twoDigits(state) + ".png", origin));
        out.push_back(file("Images/background/" + at(area, "balcony").asString() + ".png", origin));
        out.push_back(file("Images/background/" + at(area, "bg").asString() + ".png", origin));
        const std::string sheet = "Images/character/tex_chara_" + twoDigits(at(area, "costume").asInt()) + ".plist";
        // The sheet is required as a file as well as through its frames, so a sheet that is absent
        // gets a line of its own in the report.
        out.push_back(file(sheet, origin));
        for (int n = 1; n <= 7; ++n)
            out.push_back(
                frame(sheet, "main_" + twoDigits(at(area, "costume").asInt()) + "_" + twoDigits(n) + ".png", origin));
        if (withSounds) out.push_back(file("Sounds/bgm/" + at(area, "bgm").asString() + ".mp3", origin));
    }
}

void talkCharacterNeeds(const eng::ValueMap& stage, std::vector<Requirement>& out)
{
    for (const auto& [id, value] : at(stage, "message_chara").asValueMap()) {
        const auto& chara = value.asValueMap();
        const std::string sheet = "Images/character/" + at(chara, "pack").asString() + ".plist";
        const std::string origin = "db_stage_parameter message_chara " + id;
        out.push_back(file(sheet, origin));
        // The keys are counted up from "anim1" until one is absent, so they must be numbered
        // without a gap: after anim1, anim2 and anim4, the last one is not looked at.
        for (int n = 1; chara.count("anim" + std::to_string(n)); ++n)
            out.push_back(frame(sheet, at(chara, "anim" + std::to_string(n)).asString() + ".png", origin));
    }
}

// Frames of both item tables are looked up in the same sheet, and the origin names the table and
// key of the item.
void itemNeeds(const eng::ValueMap& game, std::vector<Requirement>& out)
{
    for (const char* table : {"nomal_item", "puchas_item"})
        for (const auto& [key, value] : at(game, table).asValueMap())
            out.push_back(frame("Images/tex_ui_main.plist", at(value.asValueMap(), "img").asString() + ".png",
                                std::string("db_game_parameter ") + table + " " + key));
}

// Pictures and sounds named by the markup of the talk scripts.
void scriptNeeds(const eng::ValueMap& messages, std::vector<Requirement>& out, bool withSounds)
{
    // The name ends at a comma or a closing bracket, so "[BG=room,1]" gives the kind "BG" and the
    // name "room". The equals sign right after the kind keeps "BGM" from being taken for "BG".
    static const std::regex tag(R"(\[(BG|PHO|BGM|SE)=([^\],]*))");
    for (const auto& [script, rows] : messages) {
        for (const auto& row : rows.asValueVector()) {
            const auto& r = row.asValueMap();
            // Tags can stand in either column, so both are searched as one text. It has to be a
            // named variable, because the regex iterator keeps pointing into it during the loop.
            const std::string text = at(r, "text").asString() + at(r, "command").asString();
            for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) {
                const std::string kind = (*it)[1], name = (*it)[2];
                // These words, or nothing at all, after the equals sign are not taken as file
                // names.
                if (name == "ON" || name == "OFF" || name == "UP" || name == "DOWN" || name.empty()) continue;
                const std::string origin = "db_txt_message " + script;
                if (kind == "BG" || kind == "PHO")
                    out.push_back(file("Images/background/" + name + ".png", origin));
                else if (withSounds)
                    out.push_back(file((kind == "BGM" ? "Sounds/bgm/" : "Sounds/se/") + name + ".mp3", origin));
            }
        }
    }
}

} // namespace

std::vector<Requirement> readAssetList(const std::string& path)
{
    std::vector<Requirement> out;
    std::ifstream list(path);
    // A list that cannot be opened becomes a requirement for the list itself, so the failure names
    // its path.
    if (!list) return {file(path, "the asset list itself")};
    std::string line;
    for (int number = 1; std::getline(list, line); ++number) {
        std::istringstream words(line);
        std::string kind, first, second;
        // Words that a line does not have leave their strings empty, and the checks below rely on
        // that. A fourth word is not read.
        words >> kind >> first >> second;
        if (kind.empty() || kind[0] == '#') continue;
        const std::string origin = path + ":" + std::to_string(number);
        // A file line takes exactly one name, so "file a.png b.png" falls through to the
        // unreadable case. In a frame line only the frame name is expanded; the sheet is used as
        // written.
        if (kind == "file" && !first.empty() && second.empty())
            for (auto& name : expandPattern(first))
                out.push_back(file(name, origin));
        else if (kind == "frame" && !second.empty())
            for (auto& name : expandPattern(second))
                out.push_back(frame(first, name, origin));
        else
            out.push_back(file("<unreadable line: " + line + ">", origin));
    }
    return out;
}

// Reads the stage, item and message tables in turn and appends what each one names. The
// requirements own their strings, so they stay valid after the tables are gone.
std::vector<Requirement> dataRequirements(const std::string& listsDir, bool withSounds)
{
    std::vector<Requirement> out;
    const auto stage = eng::plist::readFile(listsDir + "/db_stage_parameter.plist");
    areaNeeds(stage, out, withSounds);
    talkCharacterNeeds(stage, out);
    itemNeeds(eng::plist::readFile(listsDir + "/db_game_parameter.plist"), out);
    scriptNeeds(eng::plist::readFile(listsDir + "/db_txt_message.plist"), out, withSounds);
    // The opening table is used for its music alone, so it is not even read when sounds are left
    // out.
    if (withSounds) {
        const auto opening = eng::plist::readFile(listsDir + "/db_txt_opening.plist");
        out.push_back(file("Sounds/bgm/" + at(opening, "opening_bgm").asString() + ".mp3", "db_txt_opening"));
    }
    return out;
}

} // namespace assets
