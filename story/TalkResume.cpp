#include "story/TalkResume.h"

#include "state/GameData.h"
#include "state/GameNumbers.h"
#include "state/Inventory.h"
#include "state/Progress.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace {

// Rows `first` … `last` of a script: a saved page among them resumes at `resumeAt`
// (kSameRow: the page itself) unless `goalMet` says the stretch is done, in which
// case it resumes at `last` + 1.
struct Stretch {
    std::string_view script;
    int first;
    int last;
    int resumeAt;
    std::function<bool()> goalMet;
};
constexpr int kSameRow = -1;

constexpr AreaNumber kVillage = kFirstArea;

// A gift of a script given and since spent: its use is behind the player.
bool giftSpent(const char* script, ItemKind item)
{
    return inventory().isEventItem(std::string("S6Q896QP_") + script) && inventory().getItemCount(item) == 0;
}

bool fortFallen(AreaNumber area) { return progress().getNowAreaNumber() == area && progress().getAreaFortHp() <= 0.0; }

const std::vector<Stretch>& stretches()
{
    static const std::vector<Stretch> table{
        // The first tutorial moves the player into the village at its row 12, so a
        // save in the village has that row behind it.
        {"txt_tutorial_01", 0, 12, kSameRow, [] { return progress().getNowAreaNumber() != kHomeArea; }},
        // Its battle (row 10) is over once the forest's fort has fallen.
        {"txt_tutorial_01", 10, 10, kSameRow, [] { return fortFallen(kHomeArea); }},
        // Area menu, level-up menu, the village's gift, five levels.
        {"txt_tutorial_02", 1, 4, 1, [] { return progress().getAreaLevel(kVillage) >= 5; }},
        // Menu, the guard's item, exchange: a guard charge.
        {"txt_tutorial_04", 8, 11, 8, [] { return inventory().getItemUse(ItemKind::Guard) >= 1; }},
        // Menu, the golden apple, use, close.
        {"txt_tutorial_04", 14, 17, 14, [] { return giftSpent("txt_tutorial_04", ItemKind::Boost); }},
        // Menu, the silver bell (a gift of the third tutorial), use, close.
        {"txt_tutorial_04", 18, 21, 18, [] { return giftSpent("txt_tutorial_03", ItemKind::RareCall); }},
        // The final battle's two tries.
        {"txt_ending", 3, 4, 3, [] { return fortFallen(kLastArea); }},
    };
    return table;
}

// "[NAME=…]" tags of a text, in order.
std::vector<std::string> tagsOf(const std::string& text)
{
    std::vector<std::string> tags;
    std::string tag;
    bool inTag = false;
    for (const char c : text) {
        if (c == '[') {
            inTag = true;
            tag.clear();
        }
        if (!inTag) continue;
        tag += c;
        if (c == ']') {
            tags.push_back(tag);
            inTag = false;
        }
    }
    return tags;
}

bool startsWith(const std::string& text, std::string_view prefix) { return text.starts_with(prefix); }

// Tags whose effect lasts past their page.
bool standing(const std::string& tag)
{
    return startsWith(tag, "[FR") || startsWith(tag, "[FL") || startsWith(tag, "[BG=") || startsWith(tag, "[PHO");
}

} // namespace

namespace talkresume {

int rowToResume(const std::string& script, int savedRow)
{
    const int rows = gameData().getMessageCount(script);
    int row = std::clamp(savedRow, 0, rows);
    for (const Stretch& stretch : stretches()) {
        if (stretch.script != script || row < stretch.first || row > stretch.last) continue;
        if (stretch.goalMet())
            row = stretch.last + 1;
        else if (stretch.resumeAt != kSameRow)
            row = stretch.resumeAt;
    }
    return std::min(row, rows);
}

std::string standingCommands(const std::string& script, int row)
{
    std::string commands;
    std::string music;
    std::string windowPlace;
    for (int r = 0; r < row; ++r) {
        for (const std::string& tag :
             tagsOf(gameData().getMessageCommand(script, r) + gameData().getMessageText(script, r))) {
            if (standing(tag)) commands += tag;
            if (startsWith(tag, "[BGM")) music = tag;
            if (startsWith(tag, "[ACT=FRAME_")) windowPlace = tag;
        }
    }
    return commands + music + windowPlace;
}

bool needsTutorialWolf(const std::string& script, int row) { return script == "txt_tutorial_04" && row <= 2; }

} // namespace talkresume
