#pragma once
// The sound files the game asks for: the names its code fixes and the names its data
// tables give (area and opening music, the music and effect tags of the talk scripts).

#include <set>
#include <string>

namespace sounds_test {

struct SoundNames {
    std::set<std::string> music;   // file names under Sounds/bgm/
    std::set<std::string> effects; // file names under Sounds/se/
};

// The names the game's code plays by name, with ".mp3".
SoundNames fixedSoundNames();
// The names the data lists under `listsDir` give, with ".mp3"; empty when no list is there.
SoundNames dataSoundNames(const std::string& listsDir);
// The music the areas play (the stage list's "bgm" of every area), with ".mp3".
std::set<std::string> areaMusicNames(const std::string& listsDir);

} // namespace sounds_test
