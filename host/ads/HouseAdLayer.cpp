#include "host/ads/HouseAdLayer.h"

#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "host/ads/AdStandInSettings.h"
#include "host/ads/HouseAdBoard.h"
#include "state/GameManager.h"

#include <functional>

namespace {

// The house ads show the game's own sharing pictures (600 × 315).
constexpr int kPictures = 25;
constexpr float kFollowSettingSeconds = 0.25f;
constexpr float kPictureWidth = 600.f;
constexpr float kPictureHeight = 315.f;
// The character stands in the left part of each picture.
const eng::Rect kCharacterCrop(50.f, 30.f, 230.f, 230.f);
// The character with its sky, inside the picture's frame and left of the words
// (the longest name starts 275 points in): a card shows no part of the catch's frame
// or of what it says.
const eng::Rect kCharacterSide(20.f, 20.f, 248.f, 275.f);

const eng::Color4B kCream(255, 248, 230, 255);
const eng::Color4B kFrame(240, 150, 80, 255);
const eng::Color4B kBrown(87, 62, 28, 255);
const eng::Color4B kMark(226, 86, 60, 255);
const eng::Color4B kWhite(255, 255, 255, 255);

// The picture of the button bar's "おすすめ" button, from the loaded interface sheet.
constexpr const char* kWallPicture = "menu_wall.png";
constexpr float kWallButtonTop = 188.f;
// The banner strip, a slim one under the fort's gauge (which reaches 90 below the
// top) and the icons, over the sky.
constexpr float kBannerWidth = 560.f;
constexpr float kBannerHeight = 66.f;
constexpr float kBannerTopGap = 98.f;

std::string picture(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "Images/SNS/%02d.png", ((number % kPictures) + kPictures) % kPictures);
    return name;
}

// Reads the spot as digits in base 7, so a spot keeps its picture from one showing to the next.
// For "12" the sum is 1 * 7 + 2 = 9. Characters below '0' can make it negative, which picture()
// accepts.
int pictureOfSpot(const std::string& spot)
{
    int sum = 0;
    for (char c : spot)
        sum = sum * 7 + (c - '0');
    return sum;
}

eng::Label* text(const std::string& words, float size, const eng::Color4B& colour)
{
    eng::Label* label = eng::Label::createWithTTF(eng::TTFConfig(GameManager::fontName(), size), words);
    if (label) label->setTextColor(colour);
    return label;
}

eng::LayerColor* box(const eng::Color4B& colour, float width, float height, eng::Vec2 bottomLeft)
{
    eng::LayerColor* layer = eng::LayerColor::create(colour, width, height);
    layer->setPosition(bottomLeft);
    return layer;
}

// The "広告" mark every house ad carries, its top right corner at `topRight`.
void addMark(eng::Node* parent, eng::Vec2 topRight, float size = 16.f)
{
    eng::Label* label = text("広告", size, kWhite);
    if (!label) return;
    const eng::Size words = label->getContentSize();
    // The box is the text plus 10 across and 4 down, and its bottom left is found by taking that
    // size from the corner. A 40 × 16 text at (557, 63) gives a 50 × 20 box at (507, 43).
    eng::LayerColor* mark = box(kMark, words.width + 10.f, words.height + 4.f,
                                topRight - eng::Vec2(words.width + 10.f, words.height + 4.f));
    mark->setName("house_ad_mark");
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(mark->getContentSize().width / 2, mark->getContentSize().height / 2);
    mark->addChild(label);
    parent->addChild(mark);
}

// Claims the touches that begin on `node` (all of them when `everywhere`), so none
// reaches the game; `onTap` runs when one ends on it.
void claimTouches(eng::Node* node, bool everywhere, std::function<void()> onTap)
{
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Compares in the node's own space, so the test holds wherever the parent places the node. The
    // edges count as inside.
    auto inside = [node](eng::Touch* touch) {
        const eng::Vec2 local = node->convertToNodeSpace(touch->getLocation());
        const eng::Size size = node->getContentSize();
        return local.x >= 0.f && local.y >= 0.f && local.x <= size.width && local.y <= size.height;
    };
    listener->onTouchBegan = [everywhere, inside](eng::Touch* touch, eng::Event*) {
        return everywhere || inside(touch);
    };
    // A touch that began on the node but ends off it is dropped, so a player can slide away to
    // cancel. With no onTap the touch is claimed and nothing else happens.
    listener->onTouchEnded = [inside, onTap](eng::Touch* touch, eng::Event*) {
        if (onTap && inside(touch)) onTap();
    };
    // Touches are offered by place in the scene graph, which lets the close button, a child of the
    // cover, be tapped although the cover claims every touch.
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

eng::SpriteFrame* closeFrame()
{
    auto& frames = eng::SpriteFrameCache::getInstance();
    // The sheet is loaded only when the frame is not in the cache yet. The lookup is repeated
    // afterwards and may still find nothing, which addCloseButton allows for.
    if (!frames.getSpriteFrameByName("popup_close.png")) frames.addSpriteFramesWithFile("Images/tex_ui_other.plist");
    return frames.getSpriteFrameByName("popup_close.png");
}

} // namespace

HouseAdLayer* HouseAdLayer::create() { return create_func<HouseAdLayer>::create(); }

bool HouseAdLayer::init()
{
    if (!Node::init()) return false;
    setName("house_ads");
    setContentSize(eng::Director::getInstance()->getVisibleSize());
    // The player may switch the ads off (or on) in the options at any moment.
    schedule([this](float) { setVisible(AdStandInSettings::drawn()); }, kFollowSettingSeconds, "follow-setting");
    return true;
}

void HouseAdLayer::show(const HouseAdBoard& board)
{
    removeAllChildrenWithCleanup(true);
    // The visible size is read again on each rebuild, because the banner and the full-screen
    // advertisement take their places from this content size.
    setContentSize(eng::Director::getInstance()->getVisibleSize());
    if (board.isBannerShown()) addBanner();
    if (board.isWallShown()) addWall(*board.getWallRect());
    int firstPicture = 1;
    for (const auto& [viewId, placement] : board.getIcons()) {
        if (placement.visible) addIcons(placement.topLeft, placement.icons, placement.iconSize, firstPicture);
        // Hidden placements use up their numbers too, so showing or hiding one row does not change
        // the faces in another. With rows of 3 and 2 icons, the second has pictures 4 and 5
        // whether or not the first is visible.
        firstPicture += placement.icons;
    }
    // Added last, so its cover lies over the other house ads as well as the game.
    if (const auto& ad = board.getFullScreen()) addFullScreen(ad->ad, ad->network, ad->spot);
}

void HouseAdLayer::addBanner()
{
    const eng::Size visible = getContentSize();
    // Centred across and measured down from the top: on a 640 × 960 area the strip starts at (40,
    // 796) and its upper edge is at 862.
    const eng::Vec2 bottomLeft((visible.width - kBannerWidth) / 2, visible.height - kBannerTopGap - kBannerHeight);
    eng::LayerColor* banner = box(kFrame, kBannerWidth, kBannerHeight, bottomLeft);
    banner->setName("house_ad_banner");
    banner->addChild(box(kCream, kBannerWidth - 6.f, kBannerHeight - 6.f, {3.f, 3.f}));
    if (eng::Sprite* art = eng::Sprite::create(picture(0))) {
        // Scaled by height to leave 5 points above and below: 56 / 315 is about 0.178, which makes
        // the picture about 107 wide.
        art->setScale((kBannerHeight - 10.f) / kPictureHeight);
        art->setAnchorPoint({0.f, 0.5f});
        art->setPosition(8.f, kBannerHeight / 2);
        banner->addChild(art);
    }
    // Left margin, scaled picture width and a gap, here about 8 + 107 + 14 = 129. It is worked out
    // from the constants, so the text stays in place when the picture cannot be loaded.
    const float textLeft = 8.f + kPictureWidth * (kBannerHeight - 10.f) / kPictureHeight + 14.f;
    if (eng::Label* title = text("こびとの国のものがたり", 24.f, kBrown)) {
        title->setAnchorPoint({0.f, 0.5f});
        title->setPosition(textLeft, kBannerHeight / 2 + 14.f);
        banner->addChild(title);
    }
    if (eng::Label* line = text("peace  なかまを ふやそう！", 18.f, kBrown)) {
        line->setAnchorPoint({0.f, 0.5f});
        line->setPosition(textLeft, kBannerHeight / 2 - 16.f);
        banner->addChild(line);
    }
    addMark(banner, {kBannerWidth - 3.f, kBannerHeight - 3.f});
    claimTouches(banner, false, nullptr);
    addChild(banner);
}

void HouseAdLayer::addWall(const eng::Rect& rect)
{
    // The game's "おすすめ" button under this rectangle stays disabled and greyed; the
    // host's wall button over it shows the button in full colour, takes the tap and
    // carries the mark.
    eng::Node* wall = eng::Node::create();
    wall->setName("house_ad_wall");
    wall->setContentSize(rect.size);
    wall->setPosition(rect.origin);
    // Until the interface sheet is loaded the button has no picture, but the mark and the touch
    // area are still made.
    if (eng::SpriteFrameCache::getInstance().getSpriteFrameByName(kWallPicture)) {
        eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(kWallPicture);
        // Anchored by its top edge, which the position below puts at 188 on the screen whatever
        // the rectangle's origin: with an origin at y = 100 the local height is 88.
        picture->setAnchorPoint({0.5f, 1.f});
        // The wall's rectangle sits a fixed way below the middle of the screen, the
        // button bar along the bottom: the picture goes where the game's button is.
        picture->setPosition(rect.size.width / 2, kWallButtonTop - rect.origin.y);
        wall->addChild(picture);
    }
    addMark(wall, {rect.size.width - 6.f, rect.size.height - 4.f}, 14.f);
    // Nothing waits for the app list to close, so no callback is given. If a full-screen
    // advertisement is already open, the board queues the list.
    claimTouches(wall, false, [] { HouseAdBoard::getInstance().openFullScreen({"wall_menu", "host", ""}, nullptr); });
    addChild(wall);
}

void HouseAdLayer::addIcons(const eng::Vec2& topLeft, int icons, float iconSize, int firstPicture)
{
    constexpr float kBorder = 2.f;
    constexpr float kGap = 10.f;
    eng::Node* row = eng::Node::create();
    row->setName("house_ad_icons");
    // The placement gives the top left corner while the node sits by its bottom left, so the row's
    // height, icon and both borders, is taken off.
    row->setPosition(topLeft - eng::Vec2(0.f, iconSize + kBorder * 2));
    // Each icon takes its size, two borders and a gap, and the gap after the last is removed.
    // Three icons of 50 give 64 * 3 - 10 = 182 across and 54 down.
    row->setContentSize({(iconSize + kBorder * 2 + kGap) * static_cast<float>(icons) - kGap, iconSize + kBorder * 2});
    for (int i = 0; i < icons; ++i) {
        const float left = (iconSize + kBorder * 2 + kGap) * static_cast<float>(i);
        row->addChild(box(kWhite, iconSize + kBorder * 2, iconSize + kBorder * 2, {left, 0.f}));
        if (eng::Sprite* face = eng::Sprite::create(picture(firstPicture + i), kCharacterCrop)) {
            // The crop is square, so one scale taken from its width fits both directions. The
            // white box behind shows as the border, or alone if the picture is missing.
            face->setScale(iconSize / kCharacterCrop.size.width);
            face->setAnchorPoint({0.f, 0.f});
            face->setPosition(left + kBorder, kBorder);
            row->addChild(face);
        }
    }
    // The y of 16 is the mark's upper edge, which puts it at the lower right of the row and leaves
    // the faces clear.
    addMark(row, {row->getContentSize().width, 16.f}, 11.f);
    claimTouches(row, false, nullptr);
    addChild(row);
}

void HouseAdLayer::addFullScreen(const std::string& ad, const std::string& network, const std::string& spot)
{
    const eng::Size visible = getContentSize();
    const bool wallMenu = ad == "wall_menu";
    eng::LayerColor* cover = box(eng::Color4B(0, 0, 0, 215), visible.width, visible.height, {0.f, 0.f});
    cover->setName(wallMenu ? "house_ad_wall_menu" : "house_ad_interstitial");
    claimTouches(cover, true, nullptr);
    addChild(cover);

    // Narrower than the screen, so that the close button in the corner stays on it.
    const float cardScale = wallMenu ? 0.78f : 0.85f;
    const int cards = wallMenu ? 3 : 1;
    const float step = kPictureHeight * cardScale + 24.f;
    const float firstY = visible.height / 2 + step * static_cast<float>(cards - 1) / 2;
    const int first = wallMenu ? 13 : pictureOfSpot(spot);
    for (int i = 0; i < cards; ++i)
        addCard(cover, picture(first + i), {visible.width / 2, firstY - step * static_cast<float>(i)}, cardScale);

    const float top = firstY + kPictureHeight * cardScale / 2 + 6.f;
    const float left = visible.width / 2 - kPictureWidth * cardScale / 2 - 6.f;
    const float right = visible.width - left;
    const std::string heading = wallMenu ? "広告 ・ おすすめアプリ" : "広告 ・ おすすめのゲーム";
    if (eng::Label* title = text(heading, 30.f, kWhite)) {
        title->setAnchorPoint({0.5f, 0.f});
        title->setPosition(visible.width / 2, top + 40.f);
        cover->addChild(title);
    }
    if (eng::Label* from = wallMenu ? nullptr : text(network, 16.f, eng::Color4B(220, 220, 220, 255))) {
        from->setAnchorPoint({0.f, 0.f});
        from->setPosition(left, top + 8.f);
        cover->addChild(from);
    }
    addMark(cover, {right - 40.f, top + 30.f}, 16.f);
    addCloseButton(cover, {right - 6.f, top - 6.f});
}

void HouseAdLayer::addCard(eng::Node* parent, const std::string& name, eng::Vec2 centre, float scale)
{
    const float width = kPictureWidth * scale;
    const float height = kPictureHeight * scale;
    parent->addChild(box(kWhite, width + 12.f, height + 12.f, centre - eng::Vec2(width / 2 + 6.f, height / 2 + 6.f)));
    // Only the character of the sharing picture: its other half says what a player
    // caught, which an ad must never seem to give. The ad's own words stand there.
    if (eng::Sprite* art = eng::Sprite::create(name, kCharacterSide)) {
        art->setScale(scale);
        art->setPosition(centre - eng::Vec2(width / 4, 0.f));
        parent->addChild(art);
    }
    const eng::Vec2 words = centre + eng::Vec2(width / 4, 0.f);
    if (eng::Label* title = text("こびとの国の\nものがたり", 30.f * scale, kBrown)) {
        title->setPosition(words + eng::Vec2(0.f, 30.f * scale));
        parent->addChild(title);
    }
    if (eng::Label* line = text("peace", 24.f * scale, kBrown)) {
        line->setPosition(words - eng::Vec2(0.f, 50.f * scale));
        parent->addChild(line);
    }
}

void HouseAdLayer::addCloseButton(eng::Node* parent, eng::Vec2 at)
{
    eng::Node* button = nullptr;
    if (eng::SpriteFrame* frame = closeFrame()) {
        button = eng::Sprite::createWithSpriteFrame(frame);
    } else if (eng::Label* cross = text("×", 48.f, kWhite)) {
        button = cross;
    }
    if (!button) return;
    button->setName("house_ad_close");
    button->setClosesOnBack(true);
    button->setPosition(at);
    claimTouches(button, false, [] { HouseAdBoard::getInstance().closeFullScreen(); });
    parent->addChild(button);
}
