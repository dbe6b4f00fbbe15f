/*
 * Builds the menu, attack and options buttons and turns their taps into broadcasts that other
 * layers act on. The menu buttons come from one table, and onMenuButton() looks up the same row by
 * the index its button was built with. The handlers ask progress() for the game mode and the
 * button mask before they send anything, so a refused press ends without an event. The attack
 * button also answers two events from outside: one shows or hides it, the other brings it back to
 * full size.
 */
#include "main/MainGameButtonLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/Progress.h"
#include "widgets/Broadcast.h"
#include "widgets/GameEvents.h"
#include "widgets/HudParts.h"

namespace {

// The row number is also the button's place in kMenuKeys and menuButtons_ and the argument of
// onMenuButton(), so a row that moves must take its key along.
struct MenuButtonInfo {
    const char* name; // what scripts and scene dumps know the button by
    const char* frame;
    // While progress() reports this bit as masked, a press of the button does nothing.
    int maskBit;
    const char* event;
    // Sent along with kTutorialControlUsed when the button is pressed outside free play.
    const char* tutorialKey;
    int analyticsEvent; // 0: none
};

constexpr MenuButtonInfo kMenuButtons[MainGameButtonLayer::kMenuButtonCount] = {
    {"home", "menu_home.png", Progress::eMaskHome, events::kGoHomeArea, events::kKeyTutorialHome, 167},
    {"area_menu", "menu_area.png", Progress::eMaskArea, events::kOpenAreaMenu, events::kKeyTutorialArea, 168},
    {"story_menu", "menu_story.png", Progress::eMaskBook, events::kOpenStoryMenu, events::kKeyTutorialStory, 0},
    {"status_menu", "menu_menu.png", Progress::eMaskMenu, events::kOpenStatusMenu, events::kKeyTutorialStatus, 169},
    {"wall", "menu_wall.png", Progress::eMaskFifth, events::kOpenWall, "", 0},
};

constexpr eng::Color4B kAttackCaptionEdge{96, 28, 20, 255};

constexpr eng::KeyCode kMenuKeys[MainGameButtonLayer::kMenuButtonCount] = {
    eng::KeyCode::KEY_1, eng::KeyCode::KEY_2, eng::KeyCode::KEY_3, eng::KeyCode::KEY_4, eng::KeyCode::KEY_5};
// The gear sits in the top right corner, clear of the fort's gauge, the banner and
// the icon advertisement on both screen classes.
constexpr float kOptionsInset = 44.f;

using events::broadcast;

} // namespace

MainGameButtonLayer* MainGameButtonLayer::create() { return create_func<MainGameButtonLayer>::create(); }

bool MainGameButtonLayer::init()
{
    if (!Layer::init()) return false;
    // Hands the layer's opacity down to the buttons, so they take part in the main scene's
    // fade-in.
    setCascadeOpacityEnabled(true);
    buildMenuButtons();
    buildAttackButton(eng::Director::getInstance()->getVisibleSize());
    buildOptionsButton(eng::Director::getInstance()->getVisibleSize());

    addCustomListener(events::kAttackButton, [this](eng::EventCustom* event) {
        const auto& payload = event->getPayload();
        // A payload that is not a map is ignored, and a map without the key leaves the button as
        // it is.
        if (payload.getKind() != eng::EventPayload::Kind::MAP) return;
        const auto& values = payload.getValueMap();
        const auto it = values.find(events::kKeyAttackEnabled);
        if (it != values.end()) attack_->setVisible(it->second.asBool());
    });
    addCustomListener(events::kResetButton, [this](eng::EventCustom*) { resetAttackButton(); });
    return true;
}

void MainGameButtonLayer::buildMenuButtons()
{
    for (int i = 0; i < kMenuButtonCount; ++i) {
        auto* button = eng::ui::Button::create(kMenuButtons[i].frame, "", "", eng::ui::TextureResType::PLIST);
        button->setAnchorPoint({0.5f, 1.f});
        // Centres at 64, 192, 320, 448 and 576, five columns of 128 that fill a width of 640. The
        // anchor is the top middle, so 188 is the height of the upper edge.
        button->setPosition(64.f + 128.f * static_cast<float>(i), 188.f);
        button->setName(kMenuButtons[i].name);
        button->addClickEventListener([this, i](eng::Ref*) { onMenuButton(i); });
        button->setPressedByKeys({kMenuKeys[i]});
        addChild(button);
        menuButtons_[i] = button;
    }
    // Nothing offers the advertising wall on this platform.
    menuButtons_[4]->setEnabled(false);
}

void MainGameButtonLayer::buildAttackButton(const eng::Size& visible)
{
    attack_ = eng::ui::Button::create("btn_attack.png", "", "", eng::ui::TextureResType::PLIST);
    attack_->setCascadeOpacityEnabled(true);
    attack_->setAnchorPoint({0.5f, 1.f});
    // Measured to the button's upper edge, 450 below the top of the screen: at a height of 1136
    // that is 686.
    attack_->setPosition(visible.width / 2, visible.height - 320 - 100 - 30);
    attack_->setName("attack");
    const eng::Size size = attack_->getContentSize();
    if (eng::Label* title = hud::makeLabel(gameTexts().get(TextKey::AttackButton), 32, eng::Color3B::WHITE,
                                           eng::TextHAlignment::CENTER)) {
        title->setAnchorPoint({0.5f, 0.5f});
        title->setPosition(size.width / 2, size.height / 2 - 8);
        // The button spends most of its time at half size, where the caption reads
        // at 16 points with a dark edge.
        title->enableOutline(kAttackCaptionEdge, 4);
        attack_->addChild(title);
    }
    attack_->addClickEventListener([this](eng::Ref*) { onAttackButton(); });
    addChild(attack_, 0, kAttackTag);
}

void MainGameButtonLayer::buildOptionsButton(const eng::Size& visible)
{
    auto* button = eng::ui::Button::create("btn_options.png", "", "", eng::ui::TextureResType::PLIST);
    button->setPosition(visible.width - kOptionsInset, visible.height - kOptionsInset);
    button->setName("options_button");
    button->setPressedByKeys({eng::KeyCode::KEY_O});
    button->addClickEventListener([this](eng::Ref*) { onOptionsButton(); });
    // In a corner of its own: the bar's row holds only the five menu buttons.
    eng::Node* corner = eng::Node::create();
    corner->setName("options_corner");
    // The corner node stays at the origin, so the position set above still counts in the layer's
    // coordinates.
    corner->addChild(button);
    addChild(corner);
}

// The gear shares the home button's mask bit: whatever masks home blocks the gear too.
void MainGameButtonLayer::onOptionsButton()
{
    // Not while a story, a tutorial or a battle holds the controls.
    if (progress().getGameMode() != GameMode::FreePlay || progress().isButtonMask(Progress::eMaskHome)) return;
    broadcast(events::kOpenOptions);
}

void MainGameButtonLayer::onMenuButton(int index)
{
    if (index < 0 || index >= kMenuButtonCount) return;
    const MenuButtonInfo& info = kMenuButtons[index];
    if (progress().isButtonMask(info.maskBit)) return;
    SoundManager::getInstance()->playOpen();
    if (info.analyticsEvent != 0) gameData().sendGatEvent(info.analyticsEvent);
    // Outside free play the tutorial hears of the control first, and then the button's own event
    // goes out just as it does in free play.
    if (progress().getGameMode() != GameMode::FreePlay)
        broadcast(events::kTutorialControlUsed, std::string(info.tutorialKey));
    broadcast(info.event);
}

void MainGameButtonLayer::onAttackButton()
{
    if (progress().getGameMode() == GameMode::FreePlay) {
        // With flag 5 at 1 no battle starts; MainGameScene::isEnemyCheck() answers false under the
        // same flag.
        if (progress().getGameFlag(5) == 1) return;
        broadcast(events::kStartBattle);
        if (progress().getNowAreaNumber() == 1) gameData().sendGatEvent(33);
        SoundManager::getInstance()->playOpen();
        return;
    }
    // Outside free play the tap never sends kStartBattle; it only tells the tutorial that the
    // attack control was used. The mask counts here alone, since the free play branch above does
    // not ask for it.
    if (progress().isButtonMask(Progress::eMaskAttack)) return;
    broadcast(events::kTutorialControlUsed, std::string(events::kKeyTutorialAttack));
    if (progress().getGameMode() == GameMode::Tutorial1) gameData().sendGatEvent(10);
    SoundManager::getInstance()->playOpen();
}

void MainGameButtonLayer::resetAttackButton()
{
    // Drops a shrink still pending from an earlier reset. Otherwise, with resets at 0 and 1
    // second, the first would make the button small at 2 seconds instead of 3.
    attack_->stopAllActions();
    attack_->setScale(1.f);
    auto* shrink = eng::Sequence::create(eng::DelayTime::create(2.f), eng::ScaleTo::create(0.3f, kAttackSmallScale));
    attack_->runAction(shrink);
}
