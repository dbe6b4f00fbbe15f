/*
 * Shows the options window over the running scene and puts each change into effect at once, with
 * no step to confirm it. init stacks the rows from the top down; level buttons go through
 * changeLevel, switches through the get and set functions given to addSwitchRow, and both store
 * the settings and then refresh their text from the current value. The save buttons only pass the
 * tap on to saveactions. Opening hides the field advertisements, and close() is where they are
 * given back.
 */
#include "app/OptionsLayer.h"

#include "app/SaveActions.h"
#include "app/SaveNoticeLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/CreateFunc.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/WindowMode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "state/SaveArchive.h"
#include "widgets/MenuParts.h"

#include <algorithm>
#include <cmath>

using eng::platform::PlayerSettings;

namespace {

constexpr const char* kWindowFile = "Images/other/popup_m.png";
constexpr int kWindowTag = 2000;
constexpr float kTitleSize = 36.f;
constexpr float kRowNameSize = 28.f;
constexpr float kRowLeft = 60.f;
constexpr float kControlX = 420.f;
constexpr float kRowStep = 70.f;
constexpr float kFirstRowY = 610.f;
constexpr float kSwitchScale = 0.7f;
constexpr float kSaveButtonScale = 0.6f;
constexpr float kSaveButtonStep = 176.f;

// Draws a level from 0 to 1 as filled and empty squares. If there were ten steps, 0.7 would give
// seven filled and three empty. Rounding matters because a fraction such as 0.7 may come out just
// below its whole step, and cutting it off would lose a square.
std::string levelText(float level)
{
    const int filled = static_cast<int>(std::lround(level * OptionsLayer::kLevelSteps));
    std::string text;
    for (int step = 1; step <= OptionsLayer::kLevelSteps; ++step)
        text += step <= filled ? "■" : "□";
    return text;
}

void keepSettings()
{
    // A failed save only brings up the notice: the change stays in effect for this run.
    if (!PlayerSettings::saveCurrent()) SaveNoticeLayer::tell("設定を保存できません。");
}

eng::ui::Button* smallButton(const char* frame, const char* offFrame, const std::string& title, float scale)
{
    eng::ui::Button* button = menu::sheetButton(frame, offFrame);
    menu::setButtonTitle(*button, title, 30.f);
    button->setScale(scale);
    return button;
}

} // namespace

OptionsLayer* OptionsLayer::create() { return create_func<OptionsLayer>::create(); }

void OptionsLayer::open()
{
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // The name keeps a second window from opening over the first. close() clears it, so the
    // options can be opened again while the old window is still fading.
    if (!scene || scene->getChildByName(kName)) return;
    if (OptionsLayer* options = create()) scene->addChild(options, kZOrder);
}

bool OptionsLayer::init()
{
    if (!initFrame()) return false;
    setName(kName);
    // The banner, the icon and the wall lie over the window's title and corners on
    // the short screen: they step aside while the options are open, as for the menus.
    AdManager::getInstance()->fieldAdsHidden(true);
    window_ = addWindow(kWindowFile, kWindowTag);
    const eng::Size size = window_->getContentSize();
    menu::addLabel(*window_, "設定", kTitleSize, menu::kBrown, {size.width / 2.f, size.height - 64.f},
                   menu::Align::CENTER);
    eng::ui::Button* closeButton = menu::addCloseButton(*window_);
    closeButton->setName("options_close");
    closeButton->addClickEventListener([this](eng::Ref*) { close(); });

    // y moves down with each row: 610, 540, 470, then 400 for the full screen switch, 330, 260 and
    // the save heading at 190. Without that switch the later rows each sit 70 higher.
    float y = kFirstRowY;
    addLevelRow("音楽", "music", y, true);
    addLevelRow("効果音", "effects", y -= kRowStep, false);
    // The switches keep this reference after init has returned, so it has to name an object that
    // outlives the layer.
    PlayerSettings& settings = PlayerSettings::current();
    addSwitchRow(
        "消音", "mute", y -= kRowStep, [&settings] { return settings.muted; },
        [&settings](bool on) {
            // applyTo passes the change to the audio engine straight away; storing it is left to
            // the row's own listener.
            settings.muted = on;
            settings.applyTo(eng::AudioEngine::getInstance());
        });
    if (eng::platform::WindowMode::canSwitch()) {
        addSwitchRow(
            "全画面", "fullscreen", y -= kRowStep, [] { return eng::platform::WindowMode::isFullscreen(); },
            [](bool on) { eng::platform::WindowMode::setFullscreen(on); });
    }
    addSwitchRow(
        "広告を表示", "ads", y -= kRowStep, [] { return GameSettings::get().areAdsDrawn(); },
        [&settings](bool on) { settings.setFlag(GameSettings::kAdsShownPreference, on); });
    addSwitchRow(
        "おかえりの知らせ", "welcome_back", y -= kRowStep, [] { return GameSettings::isWelcomeBackOn(); },
        [&settings](bool on) { settings.setFlag(GameSettings::kWelcomeBackKey, on); });
    addSaveButtons(y - kRowStep);
    menu::addLabel(*window_, std::string("バージョン ") + savearchive::gameVersion(), 22.f, menu::kBrown,
                   {size.width / 2.f, 60.f}, menu::Align::CENTER);

    closeOnCloseAll([this] { close(); });
    menu::growIn(*window_);
    SoundManager::getInstance()->playOpen();
    return true;
}

eng::Label* OptionsLayer::addRowName(const std::string& name, float y)
{
    return menu::addLabel(*window_, name, kRowNameSize, menu::kBrown, {kRowLeft, y});
}

void OptionsLayer::addLevelRow(const std::string& name, const char* key, float y, bool music)
{
    addRowName(name, y);
    // A reference to the member pointer, so the label made next is stored where showLevel looks
    // for it. The label starts empty and is filled by the last line.
    eng::Label*& level = music ? musicLevel_ : effectsLevel_;
    level = menu::addLabel(*window_, "", 30.f, menu::kBrown, {kControlX, y}, menu::Align::CENTER);
    if (level) level->setName(std::string("options_") + key + "_level");
    for (const int steps : {-1, 1}) {
        eng::ui::Button* button = eng::ui::Button::create();
        menu::setButtonTitle(*button, steps < 0 ? "−" : "＋", 40.f, menu::kBrown);
        button->setMinimumSize({64.f, 64.f});
        button->setName(std::string("options_") + key + (steps < 0 ? "_down" : "_up"));
        // The steps −1 and 1 also choose the side: 420 − 115 = 305 for down and 535 for up.
        button->setPosition(kControlX + static_cast<float>(steps) * 115.f, y);
        button->addClickEventListener([this, music, steps](eng::Ref*) { changeLevel(music, steps); });
        window_->addChild(button);
    }
    showLevel(music);
}

void OptionsLayer::addSwitchRow(const std::string& name, const char* key, float y, std::function<bool()> get,
                                std::function<void(bool)> set)
{
    addRowName(name, y);
    eng::ui::Button* button = smallButton("btn_s_on.png", "btn_s_off.png", get() ? "オン" : "オフ", kSwitchScale);
    button->setName(std::string("options_") + key);
    button->setPosition(kControlX, y);
    // get and set are captured by copy because the parameters end with this method. The plain
    // button pointer holds because the listener belongs to that button.
    button->addClickEventListener([button, get, set](eng::Ref*) {
        set(!get());
        keepSettings();
        // Asks again instead of assuming the new value, so a switch that did not take, such as a
        // refused full screen, shows its real state.
        button->setTitleText(get() ? "オン" : "オフ");
        SoundManager::getInstance()->playOpen();
    });
    window_->addChild(button);
}

void OptionsLayer::addSaveButtons(float y)
{
    menu::addLabel(*window_, "セーブデータ", kRowNameSize, menu::kBrown, {kRowLeft, y});
    y -= 66.f;
    const eng::Size size = window_->getContentSize();
    const struct {
        const char* title;
        const char* name;
        void (*act)();
    } actions[] = {
        {"書き出す", "options_export", saveactions::exportToUserFolder},
        {"読みこむ", "options_import", saveactions::chooseFileToImport},
        {"はじめから", "options_new_game", saveactions::askNewGame},
    };
    // Starts one step left of the middle, so the three buttons lie evenly around it: in a window
    // 600 wide they stand at 124, 300 and 476.
    float x = size.width / 2.f - kSaveButtonStep;
    for (const auto& action : actions) {
        eng::ui::Button* button = smallButton("btn_m_on.png", "btn_m_off.png", action.title, kSaveButtonScale);
        button->setName(action.name);
        button->setPosition(x, y);
        // Copies the function pointer, since the table is gone by the time the button is tapped.
        button->addClickEventListener([act = action.act](eng::Ref*) { act(); });
        window_->addChild(button);
        x += kSaveButtonStep;
    }
}

void OptionsLayer::changeLevel(bool music, int steps)
{
    PlayerSettings& settings = PlayerSettings::current();
    float& level = music ? settings.musicVolume : settings.effectsVolume;
    // Snaps to a whole step before moving, so levels stored between steps do not drift. With ten
    // steps, 0.74 becomes 7, one up makes 8 and the level is 0.8; at 1 a further step gives 11 and
    // is clamped back to 10.
    const float stepped = std::round(level * kLevelSteps) + static_cast<float>(steps);
    level = std::clamp(stepped, 0.f, static_cast<float>(kLevelSteps)) / kLevelSteps;
    settings.applyTo(eng::AudioEngine::getInstance());
    keepSettings();
    showLevel(music);
    // The music plays on at its new level; an effect lets the new level be heard.
    if (!music) SoundManager::getInstance()->playOpen();
}

void OptionsLayer::showLevel(bool music)
{
    eng::Label* label = music ? musicLevel_ : effectsLevel_;
    const PlayerSettings& settings = PlayerSettings::current();
    if (label) label->setString(levelText(music ? settings.musicVolume : settings.effectsVolume));
}

void OptionsLayer::close()
{
    // The window can still be tapped while it fades, and a second close would play the sound and
    // start the fade again.
    if (closing_) return;
    closing_ = true;
    setName("");
    ignoreCloseAll();
    SoundManager::getInstance()->playClose();
    // During an event the advertisements stay hidden even though the options have closed.
    if (!GameManager::isEvent()) AdManager::getInstance()->fieldAdsHidden(false);
    menu::fadeOutAndRemove(*this);
}
