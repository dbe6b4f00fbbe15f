// The markup of every text the typewriter label shows: no tag it would drop, faces
// of known characters, tutorial actions from the action table, and scripts that
// drive the story the way the main scene expects.
#include "ContentTables.h"
#include "Markup.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using content::at;
using content::tables;
using content::Tag;

struct Text {
    std::string where;
    std::string text;
};

// Texts shown through the markup label: scripts, opening pages, the popups that use it.
std::vector<Text> markupTexts()
{
    std::vector<Text> texts;
    for (const auto& [name, rows] : tables().messages) {
        int row = 0;
        for (const auto& entry : rows.asValueVector()) {
            auto where = name + " row " + std::to_string(row++);
            texts.push_back({where + " command", at(entry.asValueMap(), "command").asString()});
            texts.push_back({where + " text", at(entry.asValueMap(), "text").asString()});
        }
    }
    for (const auto& page : at(tables().opening, "opening_text").asValueVector())
        texts.push_back({"opening page", page.asString()});
    const auto& game = at(tables().gameParameter, "game").asValueMap();
    for (const char* key : {"txt_m_review", "txt_pop_st_clear", "txt_pop_st_clear_tw", "txt_pop_tu_clear",
                            "txt_pop_tu_clear_tw", "txt_pop_gm_clear", "txt_pop_gm_clear_tw"})
        texts.push_back({key, at(game, key).asString()});
    const std::pair<const char*, const char*> items[] = {
        {"nomal_item", "item1"}, {"puchas_item", "item2"}, {"puchas_item", "item3"}};
    for (const auto& [table, key] : items)
        for (const char* field : {"item_desc", "result", "result2"})
            texts.push_back(
                {std::string(key) + " " + field,
                 at(at(at(tables().gameParameter, table).asValueMap(), key).asValueMap(), field).asString()});
    return texts;
}

bool isMarkupGameText(const std::string& key)
{
    for (const auto& text : markupTexts())
        if (text.where == key) return true;
    return false;
}

// Tags whose prefix is one of the face tags.
bool isFace(const Tag& tag) { return tag.prefix.starts_with("[FR") || tag.prefix.starts_with("[FL"); }

TEST(ScriptMarkup, NoTagThatTheLabelWouldDrop)
{
    for (const auto& [where, text] : markupTexts())
        for (const auto& tag : content::scanTags(text)) {
            EXPECT_NE(tag.kind, Tag::Kind::DROPPED) << where << ": " << tag.text;
            EXPECT_NE(tag.kind, Tag::Kind::UNCLOSED) << where << ": " << tag.text;
        }
}

TEST(ScriptMarkup, PlainLabelsCarryNoTags)
{
    // Labels that show their text as it is would print a tag literally.
    const auto& game = at(tables().gameParameter, "game").asValueMap();
    for (const auto& [key, value] : game)
        if (value.getType() == eng::Value::Type::STRING && !isMarkupGameText(key)) {
            EXPECT_EQ(value.asString().find('['), std::string::npos) << key;
        }
    for (const auto& [id, record] : at(tables().stageParameter, "rare_chara").asValueMap())
        for (const auto& [key, value] : record.asValueMap())
            EXPECT_EQ(value.asString().find('['), std::string::npos) << id << " " << key;
}

TEST(ScriptMarkup, FacesNameKnownCharactersAndFaces)
{
    const auto& characters = at(tables().stageParameter, "message_chara").asValueMap();
    for (const auto& [where, text] : markupTexts())
        for (const auto& tag : content::scanTags(text)) {
            if (!isFace(tag)) continue;
            auto pieces = content::splitPara(tag.para);
            if (pieces.size() == 1 && pieces[0] == "OFF") continue;
            ASSERT_FALSE(characters.find(pieces[0]) == characters.end()) << where << ": " << tag.text;
            int face = pieces.size() > 1 ? content::faceNumber(pieces[1]) : 1;
            EXPECT_GE(face, 1) << where << ": " << tag.text;
            EXPECT_FALSE(at(at(characters, pieces[0]).asValueMap(), "anim" + std::to_string(face)).isNull())
                << where << ": " << tag.text << " has no face " << face;
        }
}

const std::set<std::string>& targetNames()
{
    static const std::set<std::string> names = {"突撃",
                                                "ホーム",
                                                "エリア",
                                                "図鑑",
                                                "メニュー",
                                                "小人数",
                                                "やる気",
                                                "元気",
                                                "白雪姫",
                                                "王子",
                                                "敵",
                                                "レベルアップ",
                                                "アイテム1",
                                                "アイテム2",
                                                "アイテム3",
                                                "アイテム使用",
                                                "レベルアップボタン",
                                                "増幅率",
                                                "アイテム閉じる",
                                                "レベルアップボタン5"};
    return names;
}

TEST(ScriptMarkup, ActionsComeFromTheActionTable)
{
    const std::set<std::string> targeted = {"WFINGER", "WTAPFINGER", "FINGER", "TAPFINGER", "WAIT"};
    const std::set<std::string> plain = {
        "SWIPE",         "TAP",          "FINGERLV5", "ATTACK",     "CLOSE",        "RAREPOP",       "ATTACKENDING",
        "ATTACKENDING2", "NEXTSCENE",    "ENDPHOTO",  "RAREPHOTO",  "BTNREVIEW",    "BTNGAME",       "FRAME_OFF",
        "FRAME_ON",      "FRAME_CENTER", "FRAME_TOP", "FRAME_TOP2", "FRAME_BOTTOM", "FRAME_BOTTOM2", "SP"};
    for (const auto& [where, text] : markupTexts())
        for (const auto& tag : content::scanTags(text)) {
            if (tag.prefix != "[ACT") continue;
            auto pieces = content::splitPara(tag.para);
            const auto& command = pieces[0];
            std::string target = pieces.size() == 2 ? pieces[1] : "";
            if (targeted.contains(command)) {
                EXPECT_TRUE(targetNames().contains(target)) << where << ": " << tag.text;
            } else if (command == "PEACE") {
                EXPECT_GT(std::atoi(target.c_str()), 0) << where << ": " << tag.text;
            } else if (command == "ITEMADD") {
                int item = std::atoi(target.c_str());
                EXPECT_TRUE(item >= 1 && item <= 3) << where << ": " << tag.text;
            } else if (command != "FRAMECHANGE") {
                EXPECT_TRUE(plain.contains(command)) << where << ": unknown action " << tag.text;
                EXPECT_EQ(pieces.size(), 1u) << where << ": " << tag.text;
            }
        }
}

// The ACT parameters of one row (command text first, as the label types them).
std::vector<std::string> rowActions(const eng::Value& row)
{
    std::vector<std::string> actions;
    for (const char* key : {"command", "text"})
        for (const auto& tag : content::scanTags(at(row.asValueMap(), key).asString()))
            if (tag.prefix == "[ACT") actions.push_back(tag.para);
    return actions;
}

const eng::ValueVector& rows(const std::string& script) { return at(tables().messages, script).asValueVector(); }

TEST(ScriptMarkup, OneTimeGiftsAppearOncePerScript)
{
    // The gift of a script is granted once per script, so a second PEACE or
    // ITEMADD in the same script would never give anything.
    for (const auto& [name, value] : tables().messages) {
        int peace = 0;
        int items = 0;
        for (const auto& row : value.asValueVector())
            for (const auto& action : rowActions(row)) {
                peace += action.starts_with("PEACE,");
                items += action.starts_with("ITEMADD,");
            }
        EXPECT_LE(peace, 1) << name;
        EXPECT_LE(items, 1) << name;
    }
}

TEST(ScriptMarkup, FirstRowCommandHoldsNoAction)
{
    // The first row's command runs at once while the window fades in, and its
    // attributes are discarded when the row's text starts: an action there would
    // never be waited for.
    for (const auto& [name, value] : tables().messages) {
        ASSERT_FALSE(value.asValueVector().empty()) << name;
        for (const auto& tag : content::scanTags(at(value.asValueVector()[0].asValueMap(), "command").asString()))
            EXPECT_NE(tag.prefix, "[ACT") << name;
    }
}

TEST(ScriptMarkup, AnalyticsNumbersOfTalkRowsAreInTheTable)
{
    auto events = static_cast<int>(at(tables().gat, "event").asValueVector().size());
    for (const auto& [where, text] : markupTexts())
        for (const auto& tag : content::scanTags(text))
            if (tag.kind == Tag::Kind::ANALYTICS) {
                int number = std::atoi(tag.para.c_str());
                EXPECT_TRUE(number >= 1 && number <= events) << where << ": " << tag.text;
            }
}

// Index of the first row of `script` holding `action`, or -1.
int rowOf(const std::string& script, const std::string& action)
{
    const auto& all = rows(script);
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto actions = rowActions(all[i]);
        if (std::find(actions.begin(), actions.end(), action) != actions.end()) return static_cast<int>(i);
    }
    return -1;
}

TEST(ScriptMarkup, TutorialsDriveTheStepsTheStoryExpects)
{
    const std::pair<const char*, std::vector<const char*>> steps[] = {
        // The gauges, the first battle, then on to area 1. The princess stays out of
        // the forest's field, so nothing there waits for a tap on her.
        {"txt_tutorial_01", {"WFINGER,小人数", "WFINGER,やる気", "WFINGER,元気", "ATTACK", "NEXTSCENE"}},
        // The area menu and area 1 up to level 5 (the story waits for that level).
        {"txt_tutorial_02", {"WAIT,エリア", "WAIT,レベルアップ", "FINGERLV5", "WAIT,レベルアップボタン5"}},
        // Rare characters, then the raid that follows.
        {"txt_tutorial_03", {"RAREPOP", "WFINGER,図鑑"}},
        // The enemy, the guard and the items.
        {"txt_tutorial_04",
         {"WAIT,敵", "WAIT,メニュー", "WAIT,アイテム1", "WAIT,アイテム使用", "WAIT,アイテム2", "WAIT,アイテム閉じる",
          "WAIT,アイテム3"}},
    };
    // In the forest the HUD does not show her, so a wait for her could never end.
    EXPECT_EQ(rowOf("txt_tutorial_01", "WAIT,白雪姫"), -1);
    for (const auto& [script, actions] : steps) {
        int previous = -1;
        for (const char* action : actions) {
            int row = rowOf(script, action);
            EXPECT_GE(row, 0) << script << " lacks " << action;
            EXPECT_GE(row, previous) << script << ": " << action << " comes too early";
            previous = std::max(previous, row);
        }
    }
}

TEST(ScriptMarkup, TheWindowLeavesTheEnemyFreeWhileATalkWaitsForIt)
{
    // The enemy stands at the back of the field, where the window sits when it is
    // moved to the top: a tap there would reach the window instead.
    for (const auto& [name, value] : tables().messages) {
        bool atTop = false;
        for (const auto& row : value.asValueVector())
            for (const auto& action : rowActions(row)) {
                if (action == "FRAME_TOP") atTop = true;
                if (action == "FRAME_CENTER" || action == "FRAME_BOTTOM") atTop = false;
                if (action == "WAIT,敵") {
                    EXPECT_FALSE(atTop) << name;
                }
            }
    }
}

TEST(ScriptMarkup, EndingsRunTheFinalBattleAndTheEndingPictures)
{
    // A final battle without a tap continues with the next row, which must ask
    // again; a battle with taps skips that row.
    int battle = rowOf("txt_ending", "ATTACKENDING");
    ASSERT_GE(battle, 0);
    EXPECT_EQ(rowOf("txt_ending", "ATTACKENDING2"), battle + 1);
    // The ending pictures end the script when they are over, so they come last.
    EXPECT_EQ(rowOf("txt_ending", "ENDPHOTO"), static_cast<int>(rows("txt_ending").size()) - 1);
    EXPECT_EQ(rowOf("txt_rare", "RAREPHOTO"), static_cast<int>(rows("txt_rare").size()) - 1);
    // Both buttons share the window's button slot: one row each, back to the game last.
    int review = rowOf("txt_ending2", "BTNREVIEW");
    int back = rowOf("txt_ending2", "BTNGAME");
    EXPECT_GE(review, 0);
    EXPECT_GT(back, review);
}

TEST(ScriptMarkup, WaitingActionIsTheLastActionOfItsPlace)
{
    // Actions at one place run in order and the last one decides whether the text
    // is held: an action released at once after a waiting one would let it go.
    const std::set<std::string> holding = {"WAIT", "ATTACK", "ATTACKENDING", "ATTACKENDING2", "BTNGAME"};
    for (const auto& [name, value] : tables().messages)
        for (const auto& row : value.asValueVector()) {
            auto text = at(row.asValueMap(), "text").asString();
            auto tags = content::scanTags(text);
            for (std::size_t i = 0; i + 1 < tags.size(); ++i) {
                auto command = content::splitPara(tags[i].para)[0];
                bool adjacent = text.find(tags[i].text + tags[i + 1].text) != std::string::npos;
                if (tags[i].prefix == "[ACT" && holding.contains(command) && adjacent) {
                    EXPECT_NE(tags[i + 1].prefix, "[ACT") << name << ": " << tags[i].text;
                }
            }
        }
}

} // namespace
