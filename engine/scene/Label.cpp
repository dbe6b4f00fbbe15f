/*
 * Builds one sprite per character from a font atlas and keeps those sprites in step with the
 * string, layout options and outline. Most setters store a value and call relayout, which drops
 * the letters and builds new ones; it does nothing until init has made the layers and setTTFConfig
 * has supplied an atlas. Letters and outlines sit in two child layers, so a text or outline colour
 * is set once on a layer and reaches the sprites by cascading. Just before drawing, visit copies
 * each letter's state to its outline.
 */
#include "engine/scene/Label.h"

#include "engine/base/CreateFunc.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <cmath>

namespace eng {

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth)
{
    auto* label = new Label();
    // init comes first because setTTFConfig uses the layers it makes. On failure the label is not
    // yet in the autorelease pool, so it is deleted directly.
    if (!label->init() || !label->setTTFConfig(config)) {
        delete label;
        return nullptr;
    }
    // Written straight to the fields, so that setString lays out a non-empty text once with both
    // values instead of once per setter.
    label->hAlign_ = hAlignment;
    label->maxLineWidth_ = static_cast<float>(std::max(0, maxLineWidth));
    label->setString(text);
    label->autorelease();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = createWithTTF(TTFConfig(fontFile, fontSize), "", hAlignment);
    if (!label) return nullptr;
    label->dimensions_ = dimensions;
    label->vAlign_ = vAlignment;
    label->setString(text);
    return label;
}

Label::Label() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

bool Label::init()
{
    // letterLayer_ doubles as the mark that init has run; a second call must not add another pair
    // of layers.
    if (letterLayer_) return true;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    outlineLayer_ = Node::create();
    letterLayer_ = Node::create();
    // Every level has to cascade: without it a layer would take the label's colour and opacity but
    // not hand them on to its sprites.
    for (Node* layer : {outlineLayer_, letterLayer_}) {
        layer->setCascadeOpacityEnabled(true);
        layer->setCascadeColorEnabled(true);
    }
    // With whole layers ordered, no outline can cover a neighbouring letter, as it could if each
    // outline sat next to its own letter.
    addChild(outlineLayer_, -1);
    addChild(letterLayer_, 0);
    return true;
}

bool Label::setTTFConfig(const TTFConfig& config)
{
    const std::string path = FileUtils::getInstance().fullPathForFilename(config.fontFilePath);
    // The atlas is asked for a whole size: 23.6 becomes 24, while config_ keeps 23.6. Nothing is
    // assigned until the atlas is found, which leaves the label as it was on failure.
    GlyphAtlas* atlas = GlyphAtlas::forFont(path, static_cast<int>(std::lround(config.fontSize)));
    if (!atlas) return false;
    atlas_ = atlas;
    config_ = config;
    // A config can bring an outline without enableOutline ever being called; the layer would then
    // still have a node's default white.
    if (config_.outlineSize > 0) outlineLayer_->setColor({outlineColor_.r, outlineColor_.g, outlineColor_.b});
    relayout();
    return true;
}

void Label::setString(const std::string& text)
{
    if (text == text_) return;
    setStringAfresh(text);
}

void Label::setStringAfresh(const std::string& text)
{
    text_ = text;
    // Indices count these decoded characters, not the bytes of text_, so a kana of three UTF-8
    // bytes takes one slot.
    characters_ = decodeUtf8(text);
    relayout();
}

Sprite* Label::getLetter(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= letters_.size()) return nullptr;
    return letters_[static_cast<size_t>(index)];
}

void Label::setTextColor(const Color4B& color)
{
    textColor_ = color;
    // Set on the layer, so colours given to single letters survive and pointers to letters stay
    // good.
    letterLayer_->setColor({color.r, color.g, color.b});
    letterLayer_->setOpacity(color.a);
}

void Label::enableOutline(const Color4B& color, int outlineSize)
{
    outlineColor_ = color;
    outlineLayer_->setColor({color.r, color.g, color.b});
    outlineLayer_->setOpacity(color.a);
    // A size of zero or less keeps the present outline, or starts one of 1: -1 gives 3 on a label
    // with outline 3, and 1 on a label with none.
    const int size = outlineSize > 0 ? outlineSize : std::max(1, config_.outlineSize);
    // The size is part of the glyph picture, so only a new size needs new sprites; a new colour is
    // done with the layer.
    if (size != config_.outlineSize) {
        config_.outlineSize = size;
        relayout();
    }
}

void Label::disableEffect()
{
    if (config_.outlineSize == 0) return;
    config_.outlineSize = 0;
    relayout();
}

void Label::setMaxLineWidth(float width)
{
    maxLineWidth_ = std::max(0.f, width);
    relayout();
}

void Label::setDimensions(float width, float height)
{
    dimensions_ = {std::max(0.f, width), std::max(0.f, height)};
    relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v)
{
    hAlign_ = h;
    vAlign_ = v;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment h)
{
    hAlign_ = h;
    relayout();
}

void Label::setVerticalAlignment(TextVAlignment v)
{
    vAlign_ = v;
    relayout();
}

void Label::setLineHeight(float height)
{
    lineHeight_ = std::max(0.f, height);
    relayout();
}

float Label::getLineHeight() const
{
    if (lineHeight_ > 0.f) return lineHeight_;
    return atlas_ ? atlas_->getLineSkip() : 0.f;
}

void Label::clearLetters()
{
    letterLayer_->removeAllChildren();
    outlineLayer_->removeAllChildren();
    // The vectors only borrow the sprites, which the layers own, so they must be emptied together
    // with the layers.
    letters_.clear();
    outlines_.clear();
}

Sprite* Label::makeGlyphSprite(char32_t c, int outline) const
{
    Sprite* sprite = Sprite::createWithSpriteFrame(glyphFrame(*atlas_, c, outline));
    if (!sprite) {
        // No ink means no frame; the empty sprite still gets the full cell size.
        sprite = Sprite::create();
        sprite->setTextureRect(Rect::ZERO, false, {atlas_->advance(c), atlas_->getFontHeight()});
    }
    sprite->setCascadeOpacityEnabled(true);
    return sprite;
}

SpriteFrame* Label::glyphFrame(GlyphAtlas& atlas, char32_t c, int outline)
{
    const Size cell{atlas.advance(c), atlas.getFontHeight()};
    const GlyphBitmap& glyph = atlas.glyph(c, outline);
    if (!glyph.page) return nullptr;
    const Size ink = glyph.rect.size;
    // The offset runs from the cell's centre to the ink's centre, with y flipped because inkOffset
    // counts down from the cell's top. In a 20 x 30 cell, ink of 10 x 12 at (4, 6) gives (4 + 5 -
    // 10, -(6 + 6 - 15)) = (-1, 3).
    const Vec2 offset{glyph.inkOffset.x + ink.width * 0.5f - cell.width * 0.5f,
                      -(glyph.inkOffset.y + ink.height * 0.5f - cell.height * 0.5f)};
    return SpriteFrame::create(glyph.page, glyph.rect, false, offset, cell);
}

bool Label::drawLetterEnlarged(int index, float scale)
{
    Sprite* letter = getLetter(index);
    // An outline is refused because syncOutlines copies position and scale but not the frame, so
    // the outline would stay at the small size.
    if (!letter || config_.outlineSize > 0 || scale <= 0.f) return false;
    const std::string path = FileUtils::getInstance().fullPathForFilename(config_.fontFilePath);
    // Size 24 at scale 1.5 asks for 36. atlas_ and config_ stay as they are, so the next relayout
    // brings the letter back at normal size.
    GlyphAtlas* atlas = GlyphAtlas::forFont(path, static_cast<int>(std::lround(config_.fontSize * scale)));
    if (!atlas) return false;
    const char32_t c = characters_[static_cast<size_t>(index)];
    if (SpriteFrame* frame = glyphFrame(*atlas, c, 0))
        letter->setSpriteFrame(frame);
    else
        letter->setTextureRect(Rect::ZERO, false, {atlas->advance(c), atlas->getFontHeight()});
    // The new frame already carries the enlargement; a scale left on the letter would apply on top
    // of it.
    letter->setScale(1.f);
    return true;
}

void Label::relayout()
{
    if (!atlas_ || !letterLayer_) return;
    clearLetters();
    TextLayoutOptions options;
    options.maxLineWidth = maxLineWidth_;
    options.lineHeight = getLineHeight();
    options.dimensions = dimensions_;
    options.hAlign = hAlign_;
    options.vAlign = vAlign_;
    GlyphAtlas* atlas = atlas_;
    const TextLayout layout = layoutText(
        characters_, [atlas](char32_t c) { return atlas->advance(c); }, options);

    setContentSize(layout.contentSize);
    letterLayer_->setContentSize(layout.contentSize);
    outlineLayer_->setContentSize(layout.contentSize);
    lineCount_ = static_cast<int>(layout.lineWidths.size());
    // One slot per character, so an index means the same in characters_, letters_ and outlines_;
    // those the layout does not place stay null.
    letters_.assign(characters_.size(), nullptr);
    outlines_.assign(characters_.size(), nullptr);
    const float cellHeight = atlas_->getFontHeight();
    for (const PlacedLetter& placed : layout.letters) {
        const char32_t c = characters_[placed.charIndex];
        // From the cell's left edge and top to its centre, y up: x 40, advance 20, lineTop 90 and
        // height 30 give (50, 75).
        const Vec2 centre{placed.x + atlas_->advance(c) * 0.5f, placed.lineTop - cellHeight * 0.5f};
        Sprite* letter = makeGlyphSprite(c, 0);
        letter->setPosition(centre);
        letterLayer_->addChild(letter);
        letters_[placed.charIndex] = letter;
        if (config_.outlineSize > 0) {
            Sprite* outline = makeGlyphSprite(c, config_.outlineSize);
            outline->setPosition(centre);
            outlineLayer_->addChild(outline);
            outlines_[placed.charIndex] = outline;
        }
    }
}

void Label::syncOutlines()
{
    for (size_t i = 0; i < outlines_.size(); ++i) {
        Sprite* outline = outlines_[i];
        const Sprite* letter = letters_[i];
        if (!outline || !letter) continue;
        // A hidden letter hides its outline and the rest is left alone until it shows again.
        // Colour is not copied, so tinting a letter leaves its outline as it was.
        outline->setVisible(letter->isVisible());
        if (!letter->isVisible()) continue;
        // Comparing first avoids marking the transform dirty, and so rebuilding the matrix, for
        // letters that have not moved.
        if (!(outline->getPosition() == letter->getPosition())) outline->setPosition(letter->getPosition());
        if (outline->getScaleX() != letter->getScaleX() || outline->getScaleY() != letter->getScaleY()) {
            outline->setScale(letter->getScaleX(), letter->getScaleY());
        }
        if (outline->getRotation() != letter->getRotation()) outline->setRotation(letter->getRotation());
        if (outline->getOpacity() != letter->getOpacity()) outline->setOpacity(letter->getOpacity());
    }
}

void Label::visit(RenderContext& context, const AffineTransform& parentToWorld)
{
    if (!isVisible()) return;
    // Done here so that whatever was changed on the letters since the last drawing shows on the
    // outlines in this one.
    if (!outlines_.empty()) syncOutlines();
    Node::visit(context, parentToWorld);
}

} // namespace eng
