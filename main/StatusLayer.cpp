/*
 * Builds the main screen's gauges and labels once, then keeps them in step with the game. Values
 * arrive by two ways, broadcast events with a value map and direct signals from the progress
 * model; both store the value in a member and call the matching update method. That method
 * compares it with the value last drawn and returns early when nothing changed. The main character
 * and the guard follow the current area instead, through updateArea and updateGuard. The build
 * steps must run before the first updates, which use the labels and bars without checking them.
 */
#include "main/StatusLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "field/GuardSprite.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Inventory.h"
#include "state/NumberFormat.h"
#include "state/PostingTimers.h"
#include "state/Progress.h"
#include "widgets/GameEvents.h"
#include "widgets/HudParts.h"
#include "widgets/Listen.h"
#include "widgets/MainCharaSprite.h"
#include "widgets/MenuParts.h"

#include <algorithm>
#include <cstdio>

namespace {

// The HUD's texts are read at a glance: none is smaller than this.
constexpr int kHudTextSize = 16;
// Room for the fort's text beside the house at the gauge's left end.
constexpr float kFortTextRoom = 244.f;

// Frame and fill of the motivation gauge for its level (one level per 100 points).
constexpr const char* kMotivationFrames[] = {"gage_E01.png", "gage_D01.png", "gage_C01.png", "gage_B01.png",
                                             "gage_A01.png"};
// Frames and fills share one index, the level from 0 to 4, so both lists must keep the same length
// and order.
constexpr const char* kMotivationFills[] = {"gage_E02.png", "gage_D02.png", "gage_C02.png", "gage_B02.png",
                                            "gage_A02.png"};

// Null means that the broadcast did not carry the key; the listeners then keep their old value.
const eng::Value* find(const eng::ValueMap& values, const char* key)
{
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

// The pattern must take exactly three strings. Text beyond 255 bytes is cut off.
std::string format(const char* pattern, const std::string& a, const std::string& b, const std::string& c)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern, a.c_str(), b.c_str(), c.c_str());
    return text;
}

} // namespace

StatusLayer* StatusLayer::create() { return create_func<StatusLayer>::create(); }

// Builds the displays, subscribes to the changes and draws the starting values. The order matters:
// a listener or an update may touch a label as soon as it runs.
bool StatusLayer::init()
{
    if (!Layer::init()) return false;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    buildGauges(visible);
    buildPeaceWindow(visible);
    buildFortWindow(visible);
    // The builders return early when a label cannot be made, and the null pointer is noticed here,
    // before anything is subscribed.
    if (!vitalityLabel_ || !recoveryLabel_ || !peaceLabel_ || !rateLabel_ || !fortLabel_) return false;
    guard_ = GuardSprite::create();
    // The guard is optional: without it the HUD still works, and updateGuard checks the pointer
    // again.
    if (guard_) {
        guard_->setVisible(false);
        addChild(guard_);
    }

    // Named so that tools and scene dumps find the displays.
    peaceLabel_->setName("peace_count");
    rateLabel_->setName("peace_rate");
    vitalityLabel_->setName("vitality");
    recoveryLabel_->setName("recovery");
    fortLabel_->setName("fort_strength");

    events::listen(this, events::kMotivationGauge, &StatusLayer::onMotivation);
    events::listen(this, events::kVitalityGauge, &StatusLayer::onVitality);
    events::listen(this, events::kRecoveryGauge, &StatusLayer::onRecovery);
    events::listen(this, events::kPeaceGauge, &StatusLayer::onPeace);
    events::listen(this, events::kPeaceRate, &StatusLayer::onPeaceRate);
    events::listen(this, events::kFortGauge, &StatusLayer::onFort);
    addCustomListener(events::kGuardChanged, [this](eng::EventCustom*) { updateGuard(); });

    // These signals feed the same members as the events above. A value that arrives by both ways
    // is drawn once, since the second update finds it unchanged.
    const Progress::Changes& changes = progress().changes();
    modelChanges_.push_back(changes.peace.connect([this](double peace) {
        peace_ = std::min(peace, kPeaceCap);
        updatePeace();
    }));
    modelChanges_.push_back(changes.vitality.connect([this](int vitality) {
        // The maximum is read anew before the value is limited, because this signal carries only
        // the vitality itself.
        vitalityMax_ = gameData().getVitalityGaugeMax();
        vitality_ = std::min(vitality, vitalityMax_);
        updateVitalityGauge();
    }));
    modelChanges_.push_back(changes.motivation.connect([this](int motivation) {
        motivation_ = motivation;
        updateMotivationGauge();
    }));

    // The drawn values start at -1, which differs from the starting values, so each of these calls
    // really draws.
    updateMotivationGauge();
    updateVitalityGauge();
    updateRecoveryGauge();
    updatePeace();
    updatePeaceSec();
    updateEnemyBar();
    return true;
}

void StatusLayer::buildGauges(const eng::Size& /*visible*/)
{
    gaugeGroup_ = eng::Layer::create();
    // Lets a fade of the group reach the plates and the motivation gauge inside it.
    gaugeGroup_->setCascadeOpacityEnabled(true);
    addChild(gaugeGroup_);

    motivationFill_ = eng::ProgressTimer::create(hud::frameSprite(kMotivationFills[0]));
    motivationFill_->setType(eng::ProgressTimer::Type::BAR);
    // The bar changes in height only and, with its midpoint at the bottom edge, fills upwards.
    motivationFill_->setBarChangeRate({0.f, 1.f});
    motivationFill_->setMidpoint({0.5f, 0.f});
    motivationFill_->setAnchorPoint({0.f, 0.f});
    motivationFill_->setPosition(12.f, 196.f);
    motivationFill_->setPercentage(50.f);
    gaugeGroup_->addChild(motivationFill_);

    // Added after the fill at the same position, so the frame is drawn over it.
    motivationFrame_ = hud::frameSprite(kMotivationFrames[0]);
    motivationFrame_->setAnchorPoint({0.f, 0.f});
    motivationFrame_->setPosition(12.f, 196.f);
    gaugeGroup_->addChild(motivationFrame_);

    // The label is passed by reference so that the lambda fills the member itself. The text sits
    // on its plate and moves with it.
    const auto plateWithLabel = [this](float y, eng::Label*& label) {
        eng::Sprite* plate = hud::frameSprite("main_gage.png");
        plate->setAnchorPoint({0.f, 0.f});
        plate->setPosition(100.f, y);
        gaugeGroup_->addChild(plate);
        label = hud::makeLabel("", 16, hud::kTextBrown);
        if (!label) return;
        label->setAnchorPoint({0.f, 0.5f});
        label->setPosition(24.f, plate->getContentSize().height / 2);
        plate->addChild(label);
    };
    plateWithLabel(236.f, vitalityLabel_);
    plateWithLabel(196.f, recoveryLabel_);
}

void StatusLayer::buildPeaceWindow(const eng::Size& visible)
{
    eng::Sprite* window = hud::frameSprite("peace_window.png");
    window->setAnchorPoint({0.5f, 1.f});
    window->setPosition(visible.width / 2, visible.height - 320);
    addChild(window);
    const eng::Size size = window->getContentSize();

    peaceLabel_ = hud::makeLabel("", 30, hud::kTextBrown, eng::TextHAlignment::CENTER);
    rateLabel_ = hud::makeLabel("", 16, hud::kTextBrown, eng::TextHAlignment::CENTER);
    // The window is already a child here; leaving early only keeps the null labels from being
    // used, and init then returns false.
    if (!peaceLabel_ || !rateLabel_) return;
    peaceLabel_->setAnchorPoint({0.5f, 0.5f});
    // The two labels share the window's centre line, the amount 14 above the middle and the rate
    // 14 below it.
    peaceLabel_->setPosition(size.width / 2, size.height / 2 + 14);
    window->addChild(peaceLabel_);
    rateLabel_->setAnchorPoint({0.5f, 0.5f});
    rateLabel_->setPosition(size.width / 2, size.height / 2 - 14);
    window->addChild(rateLabel_);
}

void StatusLayer::buildFortWindow(const eng::Size& visible)
{
    // Window and bar both hang from this corner by their top left anchor, so the fill lies exactly
    // over the window.
    const eng::Vec2 topLeft(16.f, visible.height - 24);
    eng::Sprite* window = hud::frameSprite("enemy_window.png");
    window->setAnchorPoint({0.f, 1.f});
    window->setPosition(topLeft);
    addChild(window);

    fortBar_ = eng::ProgressTimer::create(hud::frameSprite("enemy_gage.png"));
    fortBar_->setType(eng::ProgressTimer::Type::BAR);
    // Changes in width only, growing from the left edge.
    fortBar_->setBarChangeRate({1.f, 0.f});
    fortBar_->setMidpoint({0.f, 1.f});
    fortBar_->setAnchorPoint({0.f, 1.f});
    fortBar_->setPosition(topLeft);
    fortBar_->setPercentage(0.f);
    // Starts invisible so that the fade has something to bring in.
    fortBar_->setOpacity(0);
    fortBar_->runAction(eng::FadeIn::create(0.3f));
    addChild(fortBar_);

    fortLabel_ = hud::makeLabel("", kHudTextSize, eng::Color3B::BLACK, eng::TextHAlignment::RIGHT);
    if (!fortLabel_) return;
    // Anchored at its right end: longer figures grow to the left, and the right edge stays 8
    // inside the window.
    fortLabel_->setAnchorPoint({1.f, 0.5f});
    fortLabel_->setPosition(topLeft.x + window->getContentSize().width - 8, topLeft.y - 23);
    addChild(fortLabel_);
}

// ---- Listeners --------------------------------------------------------------

void StatusLayer::onMotivation(const eng::ValueMap& values)
{
    if (const auto* value = find(values, events::kKeyMotivation)) motivation_ = value->asInt();
    updateMotivationGauge();
}

void StatusLayer::onVitality(const eng::ValueMap& values)
{
    const auto* vitality = find(values, events::kKeyVitality);
    const auto* maximum = find(values, events::kKeyVitalityMax);
    // An event with neither key changes nothing. With one key, the other value stays as last
    // heard.
    if (!vitality && !maximum) return;
    if (vitality) vitality_ = vitality->asInt();
    if (maximum) vitalityMax_ = maximum->asInt();
    // The refill broadcasts the raw sum, which may pass the maximum.
    vitality_ = std::min(vitality_, vitalityMax_);
    updateVitalityGauge();
}

void StatusLayer::onRecovery(const eng::ValueMap& values)
{
    if (const auto* value = find(values, events::kKeyRecovery)) recovery_ = value->asInt();
    updateRecoveryGauge();
}

void StatusLayer::onPeace(const eng::ValueMap& values)
{
    if (const auto* value = find(values, events::kKeyPeace)) peace_ = value->asDouble();
    // The same limit as in the model's signal, so both ways store an equal value and do not cause
    // a second redraw.
    peace_ = std::min(peace_, kPeaceCap);
    updatePeace();
}

void StatusLayer::onPeaceRate(const eng::ValueMap& values)
{
    const auto* rate = find(values, events::kKeyPeaceRate);
    const auto* bonus = find(values, events::kKeyPeaceBonus);
    if (!rate && !bonus) return;
    // Only the rate is limited by the cap; the bonus is a percentage and is kept as it comes.
    if (rate) rate_ = std::min(rate->asDouble(), kPeaceCap);
    if (bonus) bonus_ = bonus->asDouble();
    updatePeaceSec();
}

void StatusLayer::onFort(const eng::ValueMap& values)
{
    const auto* hp = find(values, events::kKeyFortHp);
    const auto* hpMax = find(values, events::kKeyFortHpMax);
    if (!hp && !hpMax) return;
    if (hp) fortHp_ = hp->asDouble();
    if (hpMax) fortHpMax_ = hpMax->asDouble();
    updateEnemyBar();
}

// ---- Displays ---------------------------------------------------------------

void StatusLayer::updateMotivationGauge()
{
    if (motivation_ == drawnMotivation_) return;
    // The limits keep the level between 0 and 4, within the picture lists: 250 gives level 2 with
    // the bar at 50, and 499 gives level 4 with the bar at 99.
    const int value = std::clamp(motivation_, 0, kMotivationMax);
    const int level = value / 100;
    // The first drawing counts as level 0, whose pictures the gauge was built with.
    const int drawnLevel = std::max(drawnMotivation_, 0) / 100;
    // The pictures are swapped only when the level changes; within a level just the fill moves.
    if (level != drawnLevel) {
        motivationFrame_->setSpriteFrame(kMotivationFrames[level]);
        motivationFill_->setSprite(hud::frameSprite(kMotivationFills[level]));
    }
    motivationFill_->setPercentage(static_cast<float>(value % 100));
    drawnMotivation_ = value;
}

void StatusLayer::updateVitalityGauge()
{
    if (vitality_ == drawnVitality_ && vitalityMax_ == drawnVitalityMax_) return;
    vitalityLabel_->setString(format("%s %s/%s", gameTexts().get(TextKey::VitalityGauge),
                                     GameManager::insComma(vitality_), GameManager::insComma(vitalityMax_)));
    drawnVitality_ = vitality_;
    drawnVitalityMax_ = vitalityMax_;
    // Remembered even while no character stands in the scene, because createMainChara starts the
    // next one with it.
    mainCharaPattern_ = idlePatternFor(vitality_);
    // The cast gives null for a missing character, so this is skipped before the first updateArea.
    if (auto* chara = dynamic_cast<MainCharaSprite*>(mainChara_)) chara->setDefaultPatt(mainCharaPattern_);
}

// The pattern numbers do not follow the vitality: up to 20 gives 1, 21 to 70 gives 0, and above
// that gives 2.
int StatusLayer::idlePatternFor(int vitality)
{
    const double value = vitality;
    if (value <= 20.0) return 1;
    if (value <= 70.0) return 0;
    return 2;
}

void StatusLayer::updateRecoveryGauge()
{
    if (recovery_ == drawnRecovery_) return;
    char time[32];
    // Minutes and two-digit seconds: 125 is shown as 2:05.
    std::snprintf(time, sizeof time, "%d:%02d", recovery_ / 60, recovery_ % 60);
    recoveryLabel_->setString(gameTexts().get(TextKey::RecoveryGauge) + " " + time);
    drawnRecovery_ = recovery_;
}

void StatusLayer::updatePeace()
{
    if (peace_ == drawnPeace_) return;
    // The fraction is cut off for display only; the comparison above uses the full value.
    peaceLabel_->setString(GameManager::insComma(static_cast<long long>(peace_)));
    drawnPeace_ = peace_;
}

void StatusLayer::updatePeaceSec()
{
    if (rate_ == drawnRate_ && bonus_ == drawnBonus_) return;
    // The bonus comes on top of the normal 100 percent, so a bonus of 50 reads 150%.
    rateLabel_->setString(formatNumber(rate_, NumberStyle::Rate) + "/秒 " +
                          GameManager::insComma(static_cast<long long>(bonus_ + 100)) + "%");
    // The colour is chosen only when the text is redrawn, that is, when the rate or the bonus has
    // changed.
    const bool amplified = postingTimers().isTwitterAmp();
    rateLabel_->setTextColor(amplified ? eng::Color4B(255, 0, 0, 255) : eng::Color4B(hud::kTextBrown, 255));
    drawnRate_ = rate_;
    drawnBonus_ = bonus_;
}

void StatusLayer::updateEnemyBar()
{
    if (fortHp_ == drawnFortHp_ && fortHpMax_ == drawnFortHpMax_) return;
    drawnFortHp_ = fortHp_;
    drawnFortHpMax_ = fortHpMax_;
    const std::string strength =
        formatNumber(fortHp_, NumberStyle::Full) + "/" + formatNumber(fortHpMax_, NumberStyle::Full);
    fortLabel_->setString(gameTexts().get(TextKey::EnemyGaugeRest) + " " + strength);
    // The late forts' figures fill the gauge: they keep their letter size and the
    // house beside them names the gauge.
    if (fortLabel_->getContentSize().width > kFortTextRoom) fortLabel_->setString(strength);
    // Clears the scale an earlier, longer text may have left before the width is fitted again.
    fortLabel_->setScale(1.f);
    menu::fitWidth(fortLabel_, kFortTextRoom);
    // A maximum of zero, as before the first fort event, shows an empty bar instead of dividing by
    // zero. 300 of 1200 gives 25.
    const double percent = fortHpMax_ != 0.0 ? 100.0 / fortHpMax_ * fortHp_ : 0.0;
    fortBar_->setPercentage(static_cast<float>(percent));
}

// ---- Area and characters ----------------------------------------------------

void StatusLayer::updateGuard()
{
    const int area = progress().getNowAreaNumber();
    // Area 0 never shows the guard, whatever the item says; the pattern keeps its last value.
    if (area == 0) {
        guardShown_ = false;
    } else {
        guardShown_ = inventory().getItemUse(ItemKind::Guard) != 0;
        // Pattern 1 belongs to area 12 while flag 5 is not set. Otherwise the pattern is 0, and
        // area 13 hides the guard even with an active item.
        if (progress().getGameFlag(5) == 1 || area != 12) {
            guardPattern_ = 0;
            if (area == 13) guardShown_ = false;
        } else {
            guardPattern_ = 1;
        }
    }
    if (guard_) guard_->setVisible(guardShown_);
    // The pattern is set only while the guard is visible; a hidden one receives it when it is
    // shown again.
    if (auto* guard = dynamic_cast<GuardSprite*>(guard_); guard && guardShown_) guard->setPattType(guardPattern_);
}

void StatusLayer::updateArea()
{
    const int area = progress().getNowAreaNumber();
    // The old character goes first, found by its tag, so two never stand in the scene. The pointer
    // is replaced right after, before anything uses it.
    if (eng::Node* previous = getChildByTag(kMainCharaTag)) removeChild(previous);
    mainChara_ = createMainChara(gameData().getAreaCostume(area));
    if (mainChara_) addChild(mainChara_, 0, kMainCharaTag);

    // During the user event in area 0 the character is hidden, and the gauges keep the visibility
    // they had.
    if (GameManager::isUserEvent() && area == 0) {
        showMainChara(false);
        updateGuard();
        return;
    }
    updateGuard();
    // With flag 5 set, the area no longer hides anything here: character and gauges show even in
    // areas 12 and 13.
    if (progress().getGameFlag(5) == 1) {
        showMainChara(true);
        gaugeGroup_->setVisible(true);
        return;
    }
    // Area 0 hides only the character, while areas 12 and 13 hide the gauges as well.
    showMainChara(area != 0 && area != 12 && area != 13);
    gaugeGroup_->setVisible(area != 12 && area != 13);
}

void StatusLayer::showMainChara(bool shown)
{
    // The wish is stored even when no character could be created, so isMainCharaShown tells what
    // the area asks for.
    mainCharaShown_ = shown;
    if (mainChara_) mainChara_->setVisible(shown);
}

// A new princess starts on the picture the vitality calls for.
eng::Node* StatusLayer::createMainChara(int costume)
{
    MainCharaSprite* chara = MainCharaSprite::create(costume, false);
    if (chara) chara->setDefaultPatt(mainCharaPattern_);
    return chara;
}
