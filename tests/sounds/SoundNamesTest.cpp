/*
 * Runs dataSoundNames on three small property lists written to a temporary folder and compares
 * both resulting sets in full. Because whole sets are compared, a name too many fails the test
 * just as a missing one does. The folder is removed at the end.
 */
#include "sounds/SoundNames.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

void writeList(const std::filesystem::path& path, const std::string& body)
{
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the collector opens it.
    std::ofstream(path) << R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>)"
                        << body << "</dict></plist>\n";
}

} // namespace

// The collector must find every name however the data nests it, or the check above
// would pass on lists it never read.
TEST(SoundNames, TheDataNamesAreCollectedFromAreasOpeningAndScripts)
{
    const auto dir = std::filesystem::temp_directory_path() / "peace_sound_names_test";
    std::filesystem::create_directories(dir);
    // The empty music of area_1 must leave no entry, not even ".mp3".
    writeList(dir / "db_stage_parameter.plist", "<key>scene</key><dict>"
                                                "<key>area_0</key><dict><key>bgm</key><string>bgm_a</string></dict>"
                                                "<key>area_1</key><dict><key>bgm</key><string></string></dict>"
                                                "</dict>");
    writeList(dir / "db_txt_opening.plist", "<key>opening_bgm</key><string>bgm_b</string>"
                                            "<key>opening_text</key><array><string>[SE=se_c]page</string></array>");
    // Tags sit two levels deep here, two of them share one string, and the FACE tag must be
    // ignored.
    writeList(dir / "db_txt_message.plist",
              "<key>txt_x</key><array><dict><key>command</key><string>[BGM=bgm_d][FACE=1]</string>"
              "<key>text</key><string>hi[SE=se_e] and [SE=se_f]</string></dict></array>");

    const auto names = sounds_test::dataSoundNames(dir.string());
    EXPECT_EQ(names.music, (std::set<std::string>{"bgm_a.mp3", "bgm_b.mp3", "bgm_d.mp3"}));
    EXPECT_EQ(names.effects, (std::set<std::string>{"se_c.mp3", "se_e.mp3", "se_f.mp3"}));
    std::filesystem::remove_all(dir);
}
