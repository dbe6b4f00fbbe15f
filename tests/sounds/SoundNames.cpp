/*
 * Builds the sets of sound file names, one for music and one for effects, from two sources. The
 * fixed names are spelled out in code, while the data names come from the property lists in a
 * folder. For the data, the area music goes in first, then the opening's own music, and last the
 * tags that collectTags finds while walking two whole lists. Both results are sets, so a name used
 * in several places is held once.
 */
#include "sounds/SoundNames.h"

#include "engine/base/Value.h"
#include "engine/io/Plist.h"

#include <cstdio>
#include <regex>

namespace sounds_test {

SoundNames fixedSoundNames()
{
    SoundNames names;
    names.music = {"bgm_enemy.mp3", "bgm_attack.mp3", "bgm_op_animation.mp3", "bgm_ED_ani.mp3"};
    names.effects = {"se_btn_open.mp3",  "se_btn_close.mp3", "se_lvup.mp3",     "se_rare_get.mp3",  "se_rare_tap.mp3",
                     "se_win.mp3",       "se_game_yell.mp3", "se_enemy_in.mp3", "se_enemy_out.mp3", "se_enemy_slow.mp3",
                     "se_enemy_hit.mp3", "se_op_eat.mp3",    "se_op_page.mp3"};
    // The battle's cut-in sound is number 0, its strikes 1 to 4 picked at random.
    for (int i = 0; i <= 4; ++i) {
        // The numbers are padded to two digits, so the loop adds se_attack00.mp3 to
        // se_attack04.mp3.
        char name[32];
        std::snprintf(name, sizeof name, "%s%02d.mp3", "se_attack", i);
        names.effects.insert(name);
    }
    return names;
}

namespace {

// Every [BGM=…] and [SE=…] tag in the strings of a value, however deeply nested.
void collectTags(const eng::Value& value, SoundNames& names)
{
    // Group 1 is the kind and group 2 the name up to the closing bracket. The name needs at least
    // one character, so a tag with nothing after the equals sign is passed over.
    static const std::regex tag(R"(\[(BGM|SE)=([^\]]+)\])");
    switch (value.getType()) {
    case eng::Value::Type::STRING: {
        // The iterator and its matches point into this string, so it has to outlive the loop.
        const std::string text = value.asString();
        for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) {
            auto& into = (*it)[1] == "BGM" ? names.music : names.effects;
            into.insert((*it)[2].str() + ".mp3");
        }
        break;
    }
    case eng::Value::Type::VECTOR:
        for (const auto& item : value.asValueVector())
            collectTags(item, names);
        break;
    case eng::Value::Type::MAP:
        for (const auto& [key, item] : value.asValueMap())
            collectTags(item, names);
        break;
    default: break;
    }
}

} // namespace

std::set<std::string> areaMusicNames(const std::string& listsDir)
{
    std::set<std::string> music;
    const auto stage = eng::plist::readFile(listsDir + "/db_stage_parameter.plist");
    if (auto scenes = stage.find("scene"); scenes != stage.end()) {
        for (const auto& [key, area] : scenes->second.asValueMap()) {
            const auto& record = area.asValueMap();
            // An area with no "bgm" or an empty one adds nothing; without the second check a bare
            // ".mp3" would enter the set.
            if (auto bgm = record.find("bgm"); bgm != record.end() && !bgm->second.asString().empty())
                music.insert(bgm->second.asString() + ".mp3");
        }
    }
    return music;
}

SoundNames dataSoundNames(const std::string& listsDir)
{
    SoundNames names;
    names.music = areaMusicNames(listsDir);
    const auto opening = eng::plist::readFile(listsDir + "/db_txt_opening.plist");
    if (auto bgm = opening.find("opening_bgm"); bgm != opening.end() && !bgm->second.asString().empty())
        names.music.insert(bgm->second.asString() + ".mp3");
    // The opening's "opening_bgm" is a plain name without a tag, so this walk would not find it
    // and the lines above add it.
    collectTags(eng::Value(opening), names);
    collectTags(eng::Value(eng::plist::readFile(listsDir + "/db_txt_message.plist")), names);
    return names;
}

} // namespace sounds_test
