/*
 * Plays one script of the message table as a scene of pages, with row_ as the next row to show.
 * init builds it transparent, startEvent fades it in, and step runs one row. Taps, keys and the
 * button meet in nextOrSkip, which completes the typing or goes through touchMessage to loadData
 * and step. touchEnabled_ and textRunning_ gate that input, and ending_ lets a single ending
 * (faded, replay or end event) reach announceEnd, which reports the script and removes the layer.
 */
#include "story/TalkLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/Retained.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetTouch.h"
#include "services/AdManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "state/StorageManager.h"
#include "state/TalkCheckpoint.h"
#include "story/PhotoLayer.h"
#include "story/ReplayCloseButton.h"
#include "story/StoryTags.h"
#include "story/TalkResume.h"
#include "widgets/EventLabel.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"
#include "widgets/Listen.h"
#include "widgets/StoryEvents.h"
#include "widgets/TalkBand.h"
#include "widgets/TextureManager.h"
#include "widgets/VisibleScreen.h"

#include <algorithm>

namespace {

// Applied to commands only, which run in front of a page's text: a break left in them would push
// the text down. The text keeps its own breaks.
std::string withoutLineBreaks(std::string text)
{
    std::erase(text, '\n');
    return text;
}

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

} // namespace

// Leaves the layer ready but transparent. The first row is read here, while its command waits for
// applyFirstCommand.
bool TalkLayer::init(const std::string& script, int frame, int firstRow)
{
    if (!Layer::init()) return false;
    story::registerStoryTags();
    // The talk covers the field: no ads over it.
    AdManager::getInstance()->fieldAdsHidden(true);
    script_ = script;
    frame_ = frame;
    // The endings clear this mask before they call announceEnd, so a listener that starts another
    // talk from kTalkFinished doesn't lose the new talk's mask.
    progress().onButtonMask(Progress::eMaskAll);
    setCascadeOpacityEnabled(true);
    touchEnabled_ = textRunning_ = true;
    rowCount_ = gameData().getMessageCount(script);
    // With 10 rows, 12 becomes 9 and -1 becomes 0. For an empty script the inner max keeps the
    // upper bound at 0, since clamp needs a range that isn't reversed.
    row_ = firstRow_ = std::clamp(firstRow, 0, std::max(rowCount_ - 1, 0));
    speakerName_.clear();
    pendingFrame_ = -1;
    loadData(row_);
    buildScene();
    setOpacity(0);
    if (GameManager::isUserEvent()) addCloseButton();
    return true;
}

TalkLayer::~TalkLayer()
{
    // showFace adds one entry for each addTexture, repeats included, so the removals match the
    // additions.
    for (const std::string& sheet : loadedSheets_)
        TextureManager::getInstance()->removeTexture(sheet);
    StorageManager::getInstance()->save();
}

void TalkLayer::onEnter()
{
    eng::Layer::onEnter();
    talk_band::keep(this, [this] { return keptBand(); });
}

void TalkLayer::onExit()
{
    talk_band::release(this);
    eng::Layer::onExit();
}

void TalkLayer::buildScene()
{
    const float w = screen::visibleSize().width;
    const float h = screen::visibleSize().height;

    background_ = eng::Sprite::create("Images/background/story_bg01.png");
    // An empty sprite stands in for a picture that fails to load, because onBackground uses
    // background_ without a null check.
    if (!background_) background_ = eng::Sprite::create();
    background_->setAnchorPoint({0.5f, 1.f});
    background_->setPosition(w / 2.f, h);
    addChild(background_, 0, kBackground);

    if (PhotoLayer* photo = create_func<PhotoLayer>::create(progress().getNowAreaNumber())) addChild(photo);

    leftSlot_ = eng::Sprite::create();
    rightSlot_ = eng::Sprite::create();
    leftSlot_->setVisible(false);
    rightSlot_->setVisible(false);
    for (auto [slot, x, tag] :
         {std::tuple{leftSlot_, w / 2.f - 140.f, kLeftSlot}, std::tuple{rightSlot_, w / 2.f + 140.f, kRightSlot}}) {
        slot->setAnchorPoint({0.5f, 0.f});
        // The feet stand 40 below the window's top edge until showFace sets a height for the
        // portrait. The window is added later at the same z order and so covers them.
        slot->setPosition(x, h - 642.f - 40.f);
        addChild(slot, 0, tag);
    }
    events::listen(this, story::kFaceChange, &TalkLayer::onFace);

    window_ = eng::Sprite::create();
    window_->setAnchorPoint({0.5f, 1.f});
    window_->setCascadeOpacityEnabled(true);
    addChild(window_, 0, kWindow);
    auto* touch = eng::EventListenerTouchOneByOne::create();
    // Only touches that windowTouched accepts are swallowed; one outside the window, or made while
    // taps are off, goes on to what lies beneath.
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](eng::Touch* t, eng::Event*) { return windowTouched(t); };
    // Bound to the window, it goes with it.
    dispatcher()->addEventListenerWithSceneGraphPriority(touch, window_);
    // Space and Enter turn the page (or finish its typing) as a tap on the window does.
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](eng::KeyCode code, eng::Event* event) {
        if (code != eng::KeyCode::KEY_SPACE && code != eng::KeyCode::KEY_ENTER) return;
        // This return and the one for a covered window come before stopPropagation, so the key
        // stays free for other listeners.
        if (!touchEnabled_ || !textRunning_) return;
        const eng::Size size = window_->getContentSize();
        if (eng::ui::isCoveredAt(window_, window_->convertToWorldSpace({size.width / 2.f, size.height / 2.f}))) return;
        nextOrSkip();
        event->stopPropagation();
    };
    // Bound to the window too.
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, window_);

    // The plate's picture lies under the name; narration has no name and no plate.
    namePlatePicture_ = eng::Sprite::create("Images/story/story_nameplate.png");
    if (!namePlatePicture_) namePlatePicture_ = eng::Sprite::create();
    namePlatePicture_->setVisible(false);
    window_->addChild(namePlatePicture_);
    namePlate_ = eng::Label::createWithTTF(GameManager::getFontConfig(24), "", eng::TextHAlignment::CENTER);
    if (namePlate_) {
        namePlate_->setTextColor({87, 62, 28, 255});
        window_->addChild(namePlate_, 0, kNamePlate);
    }
    label_ = EventLabel::createWithTTF(GameManager::getFontConfig(24), "", eng::TextHAlignment::LEFT, 520);
    if (label_) {
        label_->setVerticalAlignment(eng::TextVAlignment::TOP);
        label_->setTextColor({87, 62, 28, 255});
        label_->setAnchorPoint({0.f, 1.f});
        window_->addChild(label_, 0, kMessageLabel);
    }
    // placeWindow comes first: it gives the window its picture, and with it the size that the
    // texts and the button are placed by.
    placeWindow();
    placeWindowTexts();
    makeNextButton();

    events::listen(this, story::kBackgroundChange, &TalkLayer::onBackground);
    events::listen(this, story::kEndScript, &TalkLayer::onEndScript);
    events::listen(this, story::kPageTyped, &TalkLayer::onPageTyped);
    events::listen(this, story::kPageTouch, &TalkLayer::onPageTouch);
}

void TalkLayer::addCloseButton()
{
    addChild(makeReplayCloseButton([this] {
        // announceEnd sends script_, so listeners get kReplayClosed in place of the script's name
        // and can tell a closed replay from one read to its end.
        script_ = story::kReplayClosed;
        closeUserEvent();
    }));
}

// Builds a new button for the current frame, so it has to run after the window has its new picture
// and size. It stays hidden until onPageTyped or setTouchEnable shows it.
void TalkLayer::makeNextButton()
{
    window_->removeChildByTag(kNextButton);
    const eng::Size window = window_->getContentSize();
    eng::ui::Button* button = nullptr;
    if (frame_ == kStoryFrame) {
        button = eng::ui::Button::create("btn_right.png", "", "", eng::ui::TextureResType::PLIST);
        button->setPosition(window.width - button->getContentSize().width / 2.f, window.height - 32.f);
    } else {
        button = eng::ui::Button::create("btn_s_on.png", "btn_s_off.png", "", eng::ui::TextureResType::PLIST);
        button->setPosition(window.width / 2.f, window.height / 2.f - 100.f);
        button->setTitleText("次へ");
        button->setTitleFontName(GameManager::fontName());
        button->setTitleFontSize(30);
    }
    button->setCascadeOpacityEnabled(true);
    button->setVisible(false);
    button->addTouchEventListener([this](eng::Ref*, eng::ui::Button::TouchEventType type) {
        if (type == eng::ui::Button::TouchEventType::ENDED) nextOrSkip();
    });
    window_->addChild(button, 0, kNextButton);
}

bool TalkLayer::windowTouched(eng::Touch* touch)
{
    if (!touchEnabled_ || !textRunning_) return false;
    // Node space undoes the window's position and scale, so the unscaled content size is the right
    // bound even for a window drawn at 0.7.
    const eng::Vec2 local = window_->convertToNodeSpace(touch->getLocation());
    const eng::Size size = window_->getContentSize();
    if (local.x < 0.f || local.y < 0.f || local.x > size.width || local.y > size.height) return false;
    nextOrSkip();
    return true;
}

// A tap on a page still being typed only completes it; turning it takes another tap. A held page
// does neither and just sends kHeldPageTapped.
void TalkLayer::nextOrSkip()
{
    if (!touchEnabled_ || !textRunning_ || !label_) return;
    if (label_->isHold()) {
        // The step answers the tap, so the page never seems dead.
        dispatcher()->dispatchCustomEvent(story::kHeldPageTapped);
        return;
    }
    if (label_->isFinished())
        touchMessage();
    else
        label_->setSkip(true);
}

void TalkLayer::setTouchEnable(bool enable)
{
    touchEnabled_ = enable;
    if (Node* button = window_->getChildByTag(kNextButton)) button->setVisible(enable);
}

// --- Pages --------------------------------------------------------------------

void TalkLayer::loadData(int row)
{
    if (row >= rowCount_) return;
    rowText_ = gameData().getMessageText(script_, row);
    rowCommand_ = gameData().getMessageCommand(script_, row);
}

// The order matters: the first command sets the background and faces while the layer is
// transparent, fadeIn only starts its actions and returns, the delay waits them out, and then step
// types the text.
void TalkLayer::startEvent(bool fadeWholeLayer)
{
    dispatcher()->dispatchCustomEvent(events::kCloseAll);
    runAction(eng::Sequence::create(eng::CallFunc::create([this] { applyFirstCommand(); }),
                                    eng::CallFunc::create([this, fadeWholeLayer] { fadeIn(fadeWholeLayer); }),
                                    eng::DelayTime::create(kFadeSeconds), eng::CallFunc::create([this] {
                                        step();
                                        GameBroadcasts::updateArea();
                                    })));
}

void TalkLayer::applyFirstCommand()
{
    if (!label_) return;
    label_->setTextColor({87, 62, 28, 255});
    textRunning_ = true;
    // A talk resumed at row 5 first replays the lasting tags of rows 0 to 4, then row 5's own
    // command, so the newer one wins where both set the same thing.
    const std::string standing = firstRow_ > 0 ? talkresume::standingCommands(script_, firstRow_) : "";
    label_->runEventText(withoutLineBreaks(standing + rowCommand_), -1.f, false);
}

void TalkLayer::fadeIn(bool wholeLayer)
{
    if (wholeLayer) {
        runAction(eng::FadeTo::create(kFadeSeconds, 255));
        return;
    }
    // The layer turns opaque at once, so the background and photo appear without a fade; only the
    // window and portraits start from 0.
    setOpacity(255);
    for (Node* node : {static_cast<Node*>(window_), static_cast<Node*>(leftSlot_), static_cast<Node*>(rightSlot_)}) {
        node->setOpacity(0);
        node->runAction(eng::FadeTo::create(kFadeSeconds, 255));
    }
}

void TalkLayer::step()
{
    // Off until the new page starts, so a tap can't turn a second page during the fade of a frame
    // switch.
    textRunning_ = false;
    if (Node* button = window_->getChildByTag(kNextButton)) button->setVisible(false);
    window_->removeChildByTag(kActionButton);
    if (row_ >= rowCount_ || !label_) return;

    const std::string command = withoutLineBreaks(rowCommand_);
    label_->setTextColor({87, 62, 28, 255});
    const int shown = row_;
    // Moved on before the page runs, so a setRow from one of its actions isn't overwritten. While
    // row 3 is shown row_ is already 4, and the checkpoint gets 3.
    ++row_;
    if (!GameManager::isUserEvent()) TalkCheckpoint::save(script_, shown);
    if (pendingFrame_ == -1) {
        textRunning_ = true;
        // The first row's command already ran while the scene faded in.
        label_->runEventText(shown == firstRow_ ? rowText_ : command + rowText_, kTypingInterval, false);
    } else {
        switchFrameThenType(command, rowText_);
    }
}

// The frame is swapped while the layer is transparent, and the command runs by itself in the new
// window before the text is typed there.
void TalkLayer::switchFrameThenType(const std::string& command, const std::string& text)
{
    runAction(eng::Sequence::create(eng::FadeTo::create(kFadeSeconds, 0), eng::CallFunc::create([this, command, text] {
                                        frameChange(pendingFrame_);
                                        // Cleared before the command runs, so a frame that this
                                        // command asks for is kept for the next page.
                                        pendingFrame_ = -1;
                                        label_->runEventText(command, -1.f, false);
                                        setOpacity(255);
                                        label_->setOpacity(255);
                                        window_->setOpacity(255);
                                        label_->setTextColor({87, 62, 28, 255});
                                        textRunning_ = true;
                                        label_->runEventText(text, kTypingInterval, false);
                                    })));
}

void TalkLayer::checkGat()
{
    if (!label_ || label_->getGatNumber() == 0) return;
    gameData().sendGatEvent(label_->getGatNumber());
    label_->setGatNumber(0);
}

void TalkLayer::touchMessage()
{
    if (ending_) return;
    checkGat();
    // In a script of 5 rows, the call made on page 4 finds row_ at 5 and ends the talk.
    if (row_ < rowCount_) {
        loadData(row_);
        step();
        return;
    }
    finishScript();
}

void TalkLayer::finishScript()
{
    if (auto* button = window_->getChildByTag<eng::ui::Button*>(kNextButton)) button->setEnabled(false);
    if (GameManager::isUserEvent()) {
        closeUserEvent();
        return;
    }
    // Set after the replay branch: closeUserEvent returns at once when ending_ is true, and the
    // replay would never close.
    ending_ = true;
    textRunning_ = false;
    runAction(eng::Sequence::create(eng::FadeTo::create(kFadeSeconds, 0), eng::DelayTime::create(kFadeSeconds),
                                    eng::CallFunc::create([this] {
                                        progress().clearButtonMask();
                                        AdManager::getInstance()->fieldAdsHidden(false);
                                        announceEnd();
                                    })));
}

// The checkpoint is saved before the event goes out, so if a listener starts the next script, that
// script's own checkpoint is the later one.
void TalkLayer::announceEnd(eng::Node* cover)
{
    // The script is behind the player: a restart goes on with what follows it.
    if (!GameManager::isUserEvent()) TalkCheckpoint::save(script_, rowCount_);
    // Keep this layer until the call returns: a listener may replace the scene.
    const eng::Retained<TalkLayer> keep(this);
    dispatcher()->dispatchCustomEvent(story::kTalkFinished, script_);
    if (cover) cover->removeFromParent();
    removeFromParent();
}

void TalkLayer::closeUserEvent()
{
    if (ending_) return;
    ending_ = true;
    textRunning_ = false;
    eng::Sprite* black = GameManager::makeBlackSprite();
    black->setOpacity(0);
    addChild(black, 100);
    runAction(eng::Sequence::create(eng::TargetedAction::create(black, eng::FadeTo::create(kFadeSeconds, 255)),
                                    eng::CallFunc::create([this, black] {
                                        dispatcher()->dispatchCustomEvent(events::kCloseAll);
                                        dispatcher()->dispatchCustomEvent(story::kReplayClosing);
                                        progress().clearButtonMask();
                                        announceEnd(black);
                                    })));
}

// Ends the talk on the spot, without a fade and whatever rows are left; announceEnd then records
// the whole script as read.
void TalkLayer::onEndScript(eng::EventCustom*)
{
    if (ending_) return;
    ending_ = true;
    row_ = rowCount_;
    progress().clearButtonMask();
    announceEnd();
}

void TalkLayer::onPageTyped(eng::EventCustom*)
{
    if (Node* button = window_->getChildByTag(kNextButton)) button->setVisible(true);
}

// Skips the touchEnabled_ and textRunning_ tests of nextOrSkip, so the page can be turned while
// taps are off.
void TalkLayer::onPageTouch(eng::EventCustom*) { touchMessage(); }
