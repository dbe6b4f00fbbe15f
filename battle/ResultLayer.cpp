/*
 * Shows the outcome of an attack and, once confirmed, moves the game on. init reads fort, area and
 * mode, builds the popup and only then changes the mode, which onConfirmed and the destructor
 * later go by. Confirming a fallen fort in free play or after a battle clears the area, opens the
 * next one if there is one, and saves. A close-all takes the layer away without any of this, but
 * it too sends kBattleClosed before the removal.
 */
#include "battle/ResultLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "state/StorageManager.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"
#include "widgets/MainCharaSprite.h"
#include "widgets/MenuParts.h"
#include "widgets/PeopleSprite.h"
#include "widgets/PopupFrame.h"

#include <algorithm>

namespace {

const eng::Color4B kBrown(87, 62, 28, 255);
const eng::Color4B kRed(255, 0, 0, 255);
constexpr int kAreaWithoutPrincess = 12;
constexpr int kGatResultBase = 35; // + (area - 1) * 5 + outcome
constexpr int kAdResultClosed = 7;
constexpr float kCelebrationScale = 0.3f;

// Where the three cheering people stand in areas 1..12, from (width / 2, height - 320).
constexpr float kCheerSpots[12][3][2] = {
    {{-38, 220}, {70, 130}, {-54, 124}},  {{-38, 220}, {70, 130}, {-74, 124}},  {{-38, 220}, {70, 160}, {-74, 164}},
    {{-8, 240}, {70, 140}, {-74, 164}},   {{-34, 228}, {60, 188}, {-180, 164}}, {{-34, 224}, {60, 216}, {-120, 164}},
    {{-34, 204}, {64, 200}, {-130, 164}}, {{-34, 204}, {70, 130}, {-130, 164}}, {{0, 210}, {46, 130}, {-70, 140}},
    {{0, 208}, {60, 130}, {-70, 160}},    {{-20, 230}, {60, 110}, {-174, 160}}, {{-20, 230}, {60, 110}, {-174, 160}},
};

// Returns null when no label can be made, so callers that name the label test for it first.
eng::Label* addText(eng::Node& parent, const std::string& text, int size, const eng::Color4B& color,
                    const eng::Vec2& anchor, const eng::Vec2& position, eng::TextHAlignment alignment)
{
    eng::Label* label = eng::Label::createWithTTF(GameManager::getFontConfig(size), text, alignment);
    if (!label) return nullptr;
    label->setTextColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent.addChild(label);
    return label;
}

std::string shortCount(double value) { return formatNumber(value, NumberStyle::Short); }

bool fortFallen() { return progress().getAreaFortHp() <= 0.0; }

} // namespace

ResultLayer* ResultLayer::create() { return create_func<ResultLayer>::create(); }

bool ResultLayer::init()
{
    if (!initFrame({.offset = {0.f, -420.f}, .fadeInSeconds = 0.f})) return false;
    const bool fallen = fortFallen();
    const int area = progress().getNowAreaNumber();
    const GameMode mode = progress().getGameMode();

    // The button's title is decided before a fallen fort moves the mode on.
    addPopup(fallen && (mode == GameMode::FreePlay || mode == GameMode::Battle));
    // A fort fallen in area 0 gets no celebration; in Battle it takes the second branch, so
    // onConfirmed finds FreePlay and leads on to area 1.
    if (fallen && area != 0) {
        // BattleResult lets EnemyLayer::update send a present enemy away, and onConfirmed accepts
        // it as a won area.
        if (mode == GameMode::Battle) progress().setGameMode(GameMode::BattleResult);
        SoundManager::getInstance()->playSE("se_win.mp3");
        celebrate(area);
    } else if (mode == GameMode::Battle) {
        progress().setGameMode(GameMode::FreePlay);
    }

    // Closing this way leaves mode, area and clear flag as they are.
    closeOnCloseAll([this] {
        stopAllActions();
        getEventDispatcher()->dispatchCustomEvent(events::kBattleClosed);
        removeFromParent();
    });
    menu::growIn(*popup_);
    return true;
}

ResultLayer::~ResultLayer()
{
    // onConfirmed sets the mode before it removes the layer, so after a won battle this already
    // reads FreePlay and the ads come back.
    if (progress().getGameMode() == GameMode::FreePlay) {
        AdManager::getInstance()->bannerAdHidden(false);
        AdManager::getInstance()->wallAdHidden(false);
    }
}

void ResultLayer::addPopup(bool leadsOn)
{
    auto* layer = eng::Layer::create();
    // The fade at the end runs on this layer alone; cascading hands its opacity down, without
    // which the children would show in full from the first frame.
    layer->setCascadeOpacityEnabled(true);
    addChild(layer);
    popup_ =
        addWindow("Images/other/popup_result.png", kPopupTag, layer, GameManager::centerArea() + eng::Vec2(0.f, -50.f));
    const eng::Size size = popup_->getContentSize();

    auto* button = eng::ui::Button::create("btn_m_on.png", "btn_m_off.png", "", eng::ui::TextureResType::PLIST);
    button->setCascadeOpacityEnabled(true);
    button->setTitleFontName(GameManager::fontName());
    button->setTitleFontSize(32.f);
    button->setTitleText(leadsOn ? gameTexts().get(TextKey::PopBattleResultButton2)
                                 : gameTexts().get(TextKey::PopBattleResultButton));
    // もどる closes the result; 次のエリアへ leads on and is no answer to the back key.
    button->setClosesOnBack(!leadsOn);
    button->setPosition(size.width / 2.f, size.height / 2.f - 220.f);
    button->addClickEventListener([this, button](eng::Ref*) { onConfirmed(button); });
    button->setPressedByKeys({eng::KeyCode::KEY_ENTER, eng::KeyCode::KEY_SPACE});
    popup_->addChild(button, 0, kButtonTag);
    addTexts(*popup_);

    layer->setOpacity(0);
    layer->runAction(eng::FadeIn::create(0.3f));
}

void ResultLayer::addTexts(eng::Sprite& popup)
{
    const double peace = raidState().getAttackInPeace();
    const int taps = raidState().getAttackTapCount();
    const eng::Size size = popup.getContentSize();
    const float left = size.width / 2.f - 240.f;
    const float right = size.width / 2.f + 240.f;
    const eng::Vec2 topLeft(0.f, 1.f);
    const eng::Vec2 topRight(1.f, 1.f);
    const std::string captions[] = {gameTexts().get(TextKey::PopBattleResultCount),
                                    gameTexts().get(TextKey::PopBattleResultTap),
                                    gameTexts().get(TextKey::PopBattleResultDamage)};
    // The damage shown is a tenth of the peace for each tap: 5000 peace and 20 taps give 10000.
    const std::string values[] = {shortCount(peace),
                                  GameManager::insComma(static_cast<long long>(taps)) +
                                      gameTexts().get(TextKey::NumberOfTimeUnit),
                                  shortCount(peace * 0.1 * taps)};
    static constexpr const char* kValueNames[] = {"result_peace", "result_taps", "result_damage"};
    for (int row = 0; row < 3; ++row) {
        // Captions start 60, 140 and 220 below the top edge, with the value of the row 40 lower on
        // the right.
        const float captionTop = size.height - 60.f - 80.f * static_cast<float>(row);
        addText(popup, captions[row], 30, kBrown, topLeft, {left, captionTop}, eng::TextHAlignment::LEFT);
        if (eng::Label* value = addText(popup, values[row], 30, kBrown, topRight, {right, captionTop - 40.f},
                                        eng::TextHAlignment::RIGHT))
            value->setName(kValueNames[row]);
    }
    if (eng::Label* fort = addText(popup, progress().getTextPopBattleResultFort(), 56, kRed, {0.5f, 1.f},
                                   {size.width / 2.f, size.height - 380.f}, eng::TextHAlignment::CENTER))
        fort->setName("result_fort");
}

void ResultLayer::celebrate(int area)
{
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // In area 1 the first person stands 38 left of the centre at height - 320 + 220, which is 100
    // below the top.
    const eng::Vec2 origin(visible.width / 2.f, visible.height - 320.f);
    // Only the areas 1..12 have spots of their own; the last area borrows the 12th's.
    const auto& spots = kCheerSpots[std::clamp(area, 1, 12) - 1];
    for (const auto& spot : spots) {
        PeopleSprite* person = PeopleSprite::create(GameManager::getRand(1, 7), PeopleSprite::eCelebrate);
        if (!person) continue;
        person->setPosition(origin + eng::Vec2(spot[0], spot[1]));
        person->setScale(kCelebrationScale);
        addChild(person);
    }
    // An area above 12 borrows the 12th's spots but does not stop here, so it still gets the
    // princess.
    if (area == kAreaWithoutPrincess) return;
    if (MainCharaSprite* princess = MainCharaSprite::create(gameData().getAreaCostume(area), true)) {
        princess->setPosition(origin + eng::Vec2(0.f, 30.f));
        princess->setDefaultPatt(3);
        princess->stop();
        princess->setScale(kCelebrationScale);
        addChild(princess);
    }
}

void ResultLayer::onConfirmed(eng::ui::Button* button)
{
    // Disabled before anything else, so a second press cannot clear the next area too.
    button->setEnabled(false);
    SoundManager::getInstance()->playOpen();
    // A close-all arriving during the events below would otherwise run the handler from init and
    // remove the layer a second time.
    ignoreCloseAll();

    // Read before the next area's fort is filled in; the tests further down need the hit points of
    // the fort just attacked.
    const double fortHp = progress().getAreaFortHp();
    const int area = progress().getNowAreaNumber();
    // No taps give 2 whatever the state of the fort; otherwise 1 is a standing fort and 0 a fallen
    // one. Area 3 won sends (3 - 1) * 5 + 35 + 0 = 45.
    const int outcome = raidState().getAttackTapCount() == 0 ? 2 : (fortHp > 0.0 ? 1 : 0);
    if (area != 0) gameData().sendGatEvent((area - 1) * 5 + kGatResultBase + outcome);
    if (fortHp > 0.0) adCounters().reqAdInter(kAdResultClosed);
    const GameMode mode = progress().getGameMode();
    if (fortHp <= 0.0 && (mode == GameMode::FreePlay || mode == GameMode::BattleResult)) {
        progress().setGameMode(GameMode::FreePlay);
        progress().setAreaClearFlag(area, true);
        // The last area is marked as cleared but stays the current one.
        if (area < kLastArea) {
            progress().setNowAreaNumber(area + 1);
            progress().setAreaFortHp(gameData().getAreaFortHpMax(area + 1));
            // Sent once area number and fort are both set, so a listener reads the new area: after
            // area 4 it finds 5.
            GameBroadcasts::finishArea();
        }
    } else if (fortHp <= 0.0) {
        // In the other modes a fallen fort changes neither mode nor area here; only this event
        // tells of it.
        getEventDispatcher()->dispatchCustomEvent(events::kBattleFinished);
    }
    // Comes after the changes above, so that the save holds the new area and its full fort.
    StorageManager::getInstance()->save();
    getEventDispatcher()->dispatchCustomEvent(events::kBattleClosed);
    // Last, since it can destroy this object; the destructor then reads the mode set above.
    removeFromParent();
}
