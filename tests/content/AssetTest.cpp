// Every picture, sheet frame and sound that the data tables name is in the built
// resources. Skipped while the art and sound builds have produced nothing yet.
#include "ContentTables.h"
#include "Markup.h"
#include "engine/io/Plist.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

using content::at;
using content::tables;

// Ends in a slash because callers append relative paths such as Images/background/x.png directly.
const std::string kResources = PEACE_TEST_RESOURCES "/";

// Sets fold repeats together, so a picture that several areas or script rows name is looked up
// once. The story pictures are kept apart from the other files because their test has its own
// condition for skipping.
struct Names {
    std::set<std::string> files;                         // paths under the resources
    std::set<std::string> storyPictures;                 // talk backdrops and photos
    std::map<std::string, std::set<std::string>> frames; // sheet → frame names
};

// Adds what the talk scripts name, taken from the command and the text of every row. A tag
// [SE=x,1] has the para "x,1", whose first piece gives Sounds/se/x.mp3.
void addScriptNames(Names& names)
{
    for (const auto& [script, rows] : tables().messages)
        for (const auto& row : rows.asValueVector())
            for (const char* key : {"command", "text"})
                for (const auto& tag : content::scanTags(at(row.asValueMap(), key).asString())) {
                    // The file name is the first comma piece. splitPara returns at least one piece
                    // even for an empty para, so index 0 always exists.
                    auto name = content::splitPara(tag.para)[0];
                    // After [BG= and [PHO these words are not picture names. Such a tag then
                    // matches none of the branches below and adds nothing.
                    bool keyword = name == "ON" || name == "OFF" || name == "UP" || name == "DOWN";
                    if ((tag.prefix == "[BG=" || tag.prefix == "[PHO") && !keyword)
                        names.storyPictures.insert("Images/background/" + name + ".png");
                    else if (tag.prefix == "[BGM")
                        names.files.insert("Sounds/bgm/" + name + ".mp3");
                    else if (tag.prefix == "[SE=")
                        names.files.insert("Sounds/se/" + name + ".mp3");
                }
}

// Only collects the names and looks at no file, so each test can pick out its own part of the
// result.
Names namedAssets()
{
    Names names;
    for (const auto& [key, value] : at(tables().stageParameter, "scene").asValueMap()) {
        const auto& area = value.asValueMap();
        // The record holds the stem of three fort pictures: a fort "x" needs x01.png, x02.png and
        // x03.png.
        for (const char* state : {"01", "02", "03"})
            names.files.insert("Images/background/" + at(area, "fort").asString() + state + ".png");
        names.files.insert("Images/background/" + at(area, "balcony").asString() + ".png");
        names.files.insert("Images/background/" + at(area, "bg").asString() + ".png");
        names.files.insert("Sounds/bgm/" + at(area, "bgm").asString() + ".mp3");
        char sheet[64];
        // The costume number picks both the sheet and its frames, padded to two digits: costume 3
        // needs main_03_01.png to main_03_07.png in tex_chara_03.plist. Areas with the same
        // costume share one entry.
        std::snprintf(sheet, sizeof sheet, "Images/character/tex_chara_%02d.plist", at(area, "costume").asInt());
        for (int frame = 1; frame <= 7; ++frame) {
            char name[32];
            std::snprintf(name, sizeof name, "main_%02d_%02d.png", at(area, "costume").asInt(), frame);
            names.frames[sheet].insert(name);
        }
    }
    for (const auto& [id, value] : at(tables().stageParameter, "message_chara").asValueMap()) {
        const auto& record = value.asValueMap();
        auto sheet = "Images/character/" + at(record, "pack").asString() + ".plist";
        // Faces count up from anim1, and the first absent number ends the run, so the faces of a
        // character have to be numbered without a gap.
        for (int face = 1; !at(record, "anim" + std::to_string(face)).isNull(); ++face)
            names.frames[sheet].insert(at(record, "anim" + std::to_string(face)).asString() + ".png");
    }
    const std::pair<const char*, const char*> items[] = {
        {"nomal_item", "item1"}, {"puchas_item", "item2"}, {"puchas_item", "item3"}};
    for (const auto& [table, key] : items)
        names.frames["Images/tex_ui_main.plist"].insert(
            at(at(at(tables().gameParameter, table).asValueMap(), key).asValueMap(), "img").asString() + ".png");
    names.files.insert("Sounds/bgm/" + at(tables().opening, "opening_bgm").asString() + ".mp3");
    addScriptNames(names);
    return names;
}

// A folder that does not exist gives false, which the tests turn into a skip instead of a failure.
bool built(const char* folder) { return std::filesystem::is_directory(kResources + folder); }

TEST(ContentAssets, PicturesAndSheetsExist)
{
    if (!built("Images")) {
        GTEST_SKIP() << "no pictures built yet";
    }
    auto names = namedAssets();
    // The set mixes pictures and sounds, so the path's first folder decides which test checks an
    // entry.
    for (const auto& file : names.files)
        if (file.starts_with("Images/")) {
            EXPECT_TRUE(std::filesystem::exists(kResources + file)) << file;
        }
    for (const auto& [sheet, frames] : names.frames) {
        auto root = eng::plist::readFile(kResources + sheet);
        // A sheet that gives no data ends the test here, since its frames could not be compared. A
        // missing frame is only recorded, so one run lists all that a readable sheet lacks.
        ASSERT_FALSE(root.empty()) << sheet;
        const auto& known = at(root, "frames").asValueMap();
        for (const auto& frame : frames)
            EXPECT_TRUE(known.contains(frame)) << sheet << " lacks " << frame;
    }
}

TEST(ContentAssets, TalkBackdropsAndPhotosExist)
{
    // The talk scenes' own backdrop comes with the story pictures; until the art
    // build makes them there is nothing to compare.
    if (!std::filesystem::exists(kResources + "Images/background/story_bg01.png")) {
        GTEST_SKIP() << "no story pictures built yet";
    }
    // The loop binds to a member of the returned temporary, which keeps the whole Names object
    // alive until the loop ends.
    for (const auto& file : namedAssets().storyPictures) {
        EXPECT_TRUE(std::filesystem::exists(kResources + file)) << file;
    }
}

TEST(ContentAssets, SoundsExist)
{
    if (!built("Sounds")) {
        GTEST_SKIP() << "no sounds built yet";
    }
    for (const auto& file : namedAssets().files)
        if (file.starts_with("Sounds/")) {
            EXPECT_TRUE(std::filesystem::exists(kResources + file)) << file;
        }
}

} // namespace
