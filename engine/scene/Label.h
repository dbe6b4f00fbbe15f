#pragma once
// TrueType text as one sprite per character: every character of the string except a
// line break gets a letter sprite (a space gets one that draws nothing), reachable
// with getLetter(character index), so text can be revealed, tinted or scaled letter
// by letter. Layout: maximum line width with Japanese line breaking (see
// TextLayout.h), horizontal and vertical alignment, line height.
//
// Colours: a letter shows its own colour (white unless changed) times the text
// colour times the label's displayed colour; the text colour's alpha multiplies the
// opacity. An outline is drawn behind all letters in its own colour and follows each
// letter's position, scale, visibility and opacity.
//
// The label owns its letters; changing the string or the layout makes new ones, so
// pointers from getLetter are good until the next such change.

#include "engine/scene/Node.h"
#include "engine/scene/TextLayout.h"

#include <string>
#include <vector>

namespace eng {

class GlyphAtlas;
class Sprite;
class SpriteFrame;

struct TTFConfig {
    std::string fontFilePath; // resolved against the resource root
    float fontSize = 12.f;
    int outlineSize = 0;

    TTFConfig() = default;
    TTFConfig(std::string path, float size, int outline = 0)
        : fontFilePath(std::move(path)), fontSize(size), outlineSize(outline)
    {
    }
};

class Label : public Node {
public:
    // Null when the font cannot be opened.
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);

    Label();
    bool init() override;

    // False (and the label unchanged) when the font cannot be opened.
    virtual bool setTTFConfig(const TTFConfig& config);
    [[nodiscard]] const TTFConfig& getTTFConfig() const { return config_; }

    // The same text again leaves the letters as they are (labels set every frame
    // cost nothing until their text changes).
    virtual void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    // Characters of the string, line breaks included.
    [[nodiscard]] int getStringLength() const { return static_cast<int>(characters_.size()); }
    // The letter of the character at `index`; null for a line break or out of range.
    [[nodiscard]] Sprite* getLetter(int index) const;
    [[nodiscard]] int getStringNumLines() const { return lineCount_; }

    void setTextColor(const Color4B& color);
    [[nodiscard]] const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int outlineSize = -1);
    void disableEffect();
    [[nodiscard]] int getOutlineSize() const { return config_.outlineSize; }

    void setMaxLineWidth(float width);
    [[nodiscard]] float getMaxLineWidth() const { return maxLineWidth_; }
    void setDimensions(float width, float height);
    [[nodiscard]] const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v);
    [[nodiscard]] TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    [[nodiscard]] TextVAlignment getVerticalAlignment() const { return vAlign_; }
    // Distance between line tops; 0 = the font's own line spacing.
    void setLineHeight(float height);
    [[nodiscard]] float getLineHeight() const;

    // Draws the letter at `index` from the font at `scale` times the label's size,
    // unscaled, so an enlarged letter stays as sharp as the others; its cell grows
    // about its centre. False, and nothing changed, for a line break, an outlined
    // label or a size the font cannot give.
    bool drawLetterEnlarged(int index, float scale);

    // Room for this many letters before the letter list grows.
    void reserveLetters(size_t count) { letters_.reserve(count); }

    void visit(RenderContext& context, const AffineTransform& parentToWorld) override;

protected:
    [[nodiscard]] GlyphAtlas* getAtlas() const { return atlas_; }
    // Lays the text out afresh even when it is unchanged, for labels that restyle
    // their letters one by one and start each text from plain letters.
    void setStringAfresh(const std::string& text);

private:
    void relayout();
    void clearLetters();
    Sprite* makeGlyphSprite(char32_t c, int outline) const;
    // The glyph's picture in its cell; null for a character without ink (a space).
    static SpriteFrame* glyphFrame(GlyphAtlas& atlas, char32_t c, int outline);
    void syncOutlines();

    TTFConfig config_;
    GlyphAtlas* atlas_ = nullptr;
    std::string text_;
    std::u32string characters_;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    float maxLineWidth_ = 0.f;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    float lineHeight_ = 0.f;
    int lineCount_ = 0;

    Node* letterLayer_ = nullptr;   // child; its colour is the text colour
    Node* outlineLayer_ = nullptr;  // child behind it; its colour is the outline colour
    std::vector<Sprite*> letters_;  // per character, null for line breaks (children of letterLayer_)
    std::vector<Sprite*> outlines_; // per character, null where there is no outline
};

} // namespace eng
