// The host's JSON-lines files keep their last lines within a bound: a full file
// becomes the previous part and a fresh one goes on, and no line is ever split.

#include "host/JsonLinesFile.h"

#include "support/FileText.h"
#include "support/GameDataFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::vector<std::string> linesOf(const std::string& path)
{
    std::istringstream text(fixture::readText(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

TEST(JsonLinesFile, AFullFileBecomesThePreviousPartAndTheNewestLinesAreKept)
{
    const std::string dir = fixture::makeTempDir("lines");
    const std::string path = dir + "log.jsonl";
    {
        JsonLinesFile file(100); // ten lines of ten bytes
        ASSERT_TRUE(file.open(path));
        for (int i = 0; i < 25; ++i)
            file.append("{\"n\":" + std::to_string(100 + i) + "}"); // 9 bytes and the line end
    }
    const auto current = linesOf(path);
    const auto previous = linesOf(JsonLinesFile::previousPartOf(path));
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.back(), "{\"n\":124}");
    EXPECT_EQ(previous.size(), 10u) << "a whole part, no line split";
    EXPECT_EQ(previous.back() + " then " + current.front(), "{\"n\":119} then {\"n\":120}");
    EXPECT_LE(std::filesystem::file_size(path), 100u);

    // A file reopened later goes on counting from its size.
    JsonLinesFile again(100);
    ASSERT_TRUE(again.open(path));
    for (int i = 0; i < 10; ++i)
        again.append("{\"n\":" + std::to_string(200 + i) + "}");
    EXPECT_LE(std::filesystem::file_size(path), 100u);
    EXPECT_EQ(linesOf(path).back(), "{\"n\":209}");
    std::filesystem::remove_all(dir);
}

} // namespace
