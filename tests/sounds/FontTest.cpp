/*
 * Checks that the bundled font opens, has glyphs for a sample of the interface's characters and
 * renders a Japanese word, and that its licence text is shipped in the same directory.
 */
#include <SDL_ttf.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

const std::string FONT_DIR = std::string(PEACE_TEST_RESOURCES) + "/fonts/";

} // namespace

TEST(GameFont, OpensAndCarriesTheTextsOfTheGame)
{
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont((FONT_DIR + "FGRetroGothic.ttf").c_str(), 32);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // Kana, kanji, full-width and Latin characters of the interface's texts.
    for (Uint32 ch : {U'ス', U'タ', U'ー', U'ト', U'ぼ', U'く', U'白', U'雪', U'姫', U'！', U'A', U'9'})
        EXPECT_NE(TTF_GlyphIsProvided32(font, ch), 0) << "no glyph for U+" << std::hex << ch;
    SDL_Color ink{87, 62, 28, 255};
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "スタート", ink);
    ASSERT_NE(text, nullptr) << TTF_GetError();
    // Four characters at size 32 must average more than 20 pixels each.
    EXPECT_GT(text->w, 4 * 20);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    TTF_Quit();
}

TEST(GameFont, ItsLicenceIsBesideIt)
{
    // file_size throws when the file is absent, which also fails the test.
    EXPECT_GT(std::filesystem::file_size(FONT_DIR + "LICENSE-IPAexGothic.txt"), 1000u);
}
