// The controls a tutorial step can name: the button-mask bit that unblocks each,
// the key it reports when used, and where the finger points at it. Positions are
// fractions of the visible size plus an offset, so both screen classes share one
// table.

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "state/Progress.h"
#include "story/EventActionLayer.h"
#include "widgets/GameEvents.h"
#include "widgets/TalkBand.h"

#include <algorithm>
#include <array>

namespace {

struct ActionTarget {
    const char* name;
    int maskBit;
    const char* controlKey;
    float xOfWidth, x;  // finger x = xOfWidth × W + x
    float yOfHeight, y; // finger y = yOfHeight × H + y
    float scaleX, scaleY;
    // The height of the centred popup window the control stands in (0: none), whose
    // place the finger follows when a talk's band moves it (widgets/TalkBand.h).
    float popupHeight = 0.f;
};

using R = Progress;
constexpr int kItem1 = 12;
constexpr float kPopupWidth = 600.f;
constexpr float kLevelUpPopup = 760.f;
constexpr float kItemPopup = 400.f;
constexpr int kItem3 = 14;
// While the game is in review the status menu leaves out the posting row and
// shortens the bonus row, so the item entries sit this much higher on the screen.
constexpr float kReviewRowOffset = 210.f;
// The screen the status menu's rows are placed for.
constexpr float kTallHeight = 1136.f;

constexpr std::array<ActionTarget, 20> kTargets{{
    {"突撃", R::eMaskAttack, events::kKeyTutorialAttack, 0.5f, -32.f, 1.f, -570.f, 1.f, 1.f},
    {"ホーム", R::eMaskHome, events::kKeyTutorialHome, 0.5f, -214.f, 0.f, 238.f, -1.f, -1.f},
    {"エリア", R::eMaskArea, events::kKeyTutorialArea, 0.5f, -160.f, 0.f, 238.f, 1.f, -1.f},
    {"図鑑", R::eMaskBook, events::kKeyTutorialStory, 0.5f, -40.f, 0.f, 238.f, 1.f, -1.f},
    {"メニュー", R::eMaskMenu, events::kKeyTutorialStatus, 0.5f, 96.f, 0.f, 238.f, 1.f, -1.f},
    {"小人数", R::eMaskGauges, "", 0.5f, -150.f, 1.f, -440.f, 1.f, 1.f},
    {"やる気", R::eMaskGauges, "", 0.5f, -200.f, 0.f, 348.f, -1.f, -1.f},
    {"元気", R::eMaskGauges, "", 0.5f, -170.f, 0.f, 378.f, 1.f, -1.f},
    {"白雪姫", R::eMaskPrincess, events::kKeyTutorialPrincess, 0.5f, -32.f, 0.f, 378.f, 1.f, -1.f},
    {"王子", R::eMaskPrince, events::kKeyTutorialPrince, 0.5f, -150.f, 1.f, -480.f, 1.f, 1.f},
    {"敵", R::eMaskEnemy, events::kKeyTutorialEnemy, 0.5f, -40.f, 1.f, -320.f, 1.f, 1.f},
    {"レベルアップ", R::eMaskLevelUp, events::kKeyTutorialLevelUp, 1.f, -150.f, 1.f, -454.f, 1.f, -1.f},
    {"アイテム1", R::eMaskItem1, events::kKeyTutorialItem1, 0.5f, -32.f, 1.f, -830.f, 1.f, 1.f},
    // Items 2 and 3 sit one and two rows (114 points) below item 1 in the status menu.
    {"アイテム2", R::eMaskItem2, events::kKeyTutorialItem2, 0.5f, -32.f, 1.f, -944.f, 1.f, 1.f},
    {"アイテム3", R::eMaskItem3, events::kKeyTutorialItem3, 0.5f, -32.f, 1.f, -1058.f, 1.f, 1.f},
    {"アイテム使用", R::eMaskItemUse, events::kKeyTutorialItemUse, 0.5f, 130.f, 0.5f, -200.f, 1.f, 1.f, kItemPopup},
    {"レベルアップボタン", R::eMaskLevelUpButton, events::kKeyTutorialLevelUpButton, 0.5f, -34.f, 0.5f, -176.f, 1.f,
     -1.f, kLevelUpPopup},
    {"増幅率", R::eMaskGauges, "", 0.5f, 150.f, 1.f, -300.f, -1.f, -1.f},
    // Down onto the close button at the top right of the item's result popup.
    {"アイテム閉じる", R::eMaskItemClose, events::kKeyTutorialItemClose, 1.f, -56.f, 0.5f, 253.f, -1.f, -1.f,
     kItemPopup},
    {"レベルアップボタン5", R::eMaskLevelUpButton, events::kKeyTutorialLevelUpButton, 0.5f, -150.f, 1.f, -480.f, 1.f,
     1.f},
}};

const ActionTarget& targetNamed(const std::string& name) { return kTargets[EventActionLayer::getActionKeyIndex(name)]; }

} // namespace

int EventActionLayer::getActionKeyIndex(const std::string& name)
{
    for (size_t i = 0; i < kTargets.size(); ++i)
        if (name == kTargets[i].name) return static_cast<int>(i);
    return 0;
}

int EventActionLayer::itemRowLift(const std::string& name)
{
    const int index = getActionKeyIndex(name);
    if (index <= kItem1 || index > kItem3) return 0;
    const float visibleHeight = eng::Director::getInstance()->getVisibleSize().height;
    return static_cast<int>(std::max(0.f, kTallHeight - visibleHeight));
}

int EventActionLayer::getActionMaskBit(const std::string& name) { return targetNamed(name).maskBit; }

std::string EventActionLayer::getActionControlKey(const std::string& name) { return targetNamed(name).controlKey; }

void EventActionLayer::setFingerPosition(eng::Sprite* finger, const std::string& name)
{
    if (!finger) return;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const int index = getActionKeyIndex(name);
    const ActionTarget& target = kTargets[index];
    float y = target.yOfHeight * visible.height + target.y;
    if (index >= kItem1 && index <= kItem3 && progress().isReview()) y += kReviewRowOffset;
    y += static_cast<float>(itemRowLift(name));
    eng::Vec2 place(target.xOfWidth * visible.width + target.x, y);
    if (target.popupHeight > 0.f)
        place = talk_band::pointOnPlacedPopup(place, {visible.width / 2.f, visible.height / 2.f},
                                              {kPopupWidth, target.popupHeight});
    finger->setPosition(place);
    finger->setScaleX(target.scaleX);
    finger->setScaleY(target.scaleY);
    finger->setName(fingerName(target.scaleY));
}
