/*
 * Polls the store for recoveries and save failures and shows them as a banner that fades by
 * itself. Three sources lead to show(): the scheduled watchStore, the event for an exit whose save
 * failed, and tell(), which finds the layer through the director's notification node. show()
 * replaces the banner already there, so the latest text wins. The flag failing_ is shared by the
 * poll and the event, and keeps one streak of failures from being announced at each poll.
 */
#include "app/SaveNoticeLayer.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/PropertyActions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "services/AdManager.h"
#include "state/GameManager.h"
#include "state/StorageManager.h"

namespace {

constexpr float kWatchSeconds = 0.25f;
constexpr float kBannerWidth = 600.f;
constexpr float kPadding = 16.f;
constexpr float kTopMargin = 24.f;
constexpr int kTextSize = 22;
// Equal to kBannerTag without a clash: the banner is looked up among the layer's children, the
// label among the banner's.
constexpr int kLabelTag = 1;

} // namespace

SaveNoticeLayer* SaveNoticeLayer::create() { return create_func<SaveNoticeLayer>::create(); }

bool SaveNoticeLayer::init()
{
    if (!Node::init()) return false;
    setName("SaveNotice");
    schedule(&SaveNoticeLayer::watchStore, kWatchSeconds);
    // Setting failing_ after showing keeps the next poll from showing the same failure again and
    // restarting the banner's time.
    addCustomListener(AdManager::kExitSaveFailedEvent, [this](auto*) {
        show(saveFailedText(StorageManager::getInstance()->getDirectory()));
        failing_ = true;
    });
    return true;
}

std::string SaveNoticeLayer::restoredText()
{
    return "セーブデータの一部が読めなかったため、ひとつ前の保存から元に戻しました。";
}

std::string SaveNoticeLayer::rebuiltText()
{
    return "セーブデータの一部が読めなかったため、その部分をはじめの状態に戻しました。";
}

std::string SaveNoticeLayer::startedOverText(const std::string& folder)
{
    return "セーブデータが読めなかったため、新しくはじめました。\n読めなかったファイルは .corrupt "
           "をつけて残しました。\n" +
           folder;
}

std::string SaveNoticeLayer::closedText(const std::string& folder)
{
    return "セーブファイルを読む権限がないため、セーブできません。ファイルの権限を確かめてください。\n" + folder;
}

std::string SaveNoticeLayer::saveFailedText(const std::string& folder)
{
    return "セーブできません。保存先を確かめてください。\n" + folder;
}

// At most one recovery is told per poll, the gravest first: closed, started over, rebuilt,
// restored. A failure is told when it begins: polls reading fine, failing, failing, fine, failing
// show the text twice, at the first and the last failing one.
void SaveNoticeLayer::watchStore(float /*dt*/)
{
    auto* store = StorageManager::getInstance();
    const auto recovery = store->takeRecovery();
    const bool failing = !store->getSaveFailure().empty();
    if (recovery.closed) {
        // It says why saving fails too.
        show(closedText(store->getDirectory()));
        // Recording the failure here keeps the next poll from covering this text with the general
        // one.
        failing_ = failing;
        return;
    }
    if (recovery.startedOver) {
        show(startedOverText(store->getDirectory()));
    } else if (recovery.rebuilt) {
        show(rebuiltText());
    } else if (recovery.restored) {
        show(restoredText());
    }
    // When a recovery and a new failure arrive in the same poll, this banner replaces the
    // recovery's at once.
    if (failing && !failing_) show(saveFailedText(store->getDirectory()));
    failing_ = failing;
}

// The old banner goes first, so if the label cannot be made, nothing is shown. The text wraps at
// 600 - 2 * 16 = 568 points and the banner's height follows it: text 60 high gives a banner 92
// high.
void SaveNoticeLayer::show(const std::string& text)
{
    removeChildByTag(kBannerTag);
    eng::Label* label =
        eng::Label::createWithTTF(GameManager::getFontConfig(kTextSize), text, eng::TextHAlignment::CENTER,
                                  static_cast<int>(kBannerWidth - 2 * kPadding));
    if (!label) return;
    label->setTextColor(eng::Color4B(255, 255, 255, 255));
    const eng::Size textSize = label->getContentSize();
    const eng::Size bannerSize(kBannerWidth, textSize.height + 2 * kPadding);
    auto* banner = eng::LayerColor::create(eng::Color4B(40, 28, 12, 220), bannerSize.width, bannerSize.height);
    // Lets the fade of the banner take its label along.
    banner->setCascadeOpacityEnabled(true);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // The position is the banner's lower left corner, so its height is subtracted as well as the
    // margin.
    banner->setPosition((visible.width - bannerSize.width) / 2.f, visible.height - kTopMargin - bannerSize.height);
    label->setPosition(bannerSize.width / 2.f, bannerSize.height / 2.f);
    banner->addChild(label, 0, kLabelTag);
    addChild(banner, 0, kBannerTag);
    // The sequence belongs to the banner, so a replaced banner takes its timer with it and cannot
    // cut the new one short.
    banner->runAction(eng::Sequence::create(eng::DelayTime::create(kShownSeconds), eng::FadeOut::create(0.5f),
                                            eng::RemoveSelf::create()));
}

void SaveNoticeLayer::tell(const std::string& text)
{
    if (auto* notice = dynamic_cast<SaveNoticeLayer*>(eng::Director::getInstance()->getNotificationNode()))
        notice->show(text);
}

std::string SaveNoticeLayer::getShownText() const
{
    const eng::Node* banner = getChildByTag(kBannerTag);
    const auto* label = banner ? dynamic_cast<const eng::Label*>(banner->getChildByTag(kLabelTag)) : nullptr;
    return label ? label->getString() : std::string();
}
