#include "app/MuteMark.h"

#include "engine/base/CreateFunc.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "state/GameManager.h"

namespace {

constexpr float kWidth = 128.f;
constexpr float kHeight = 40.f;
// At the top, between the fort's gauge (it ends at x 315) and the advertisement
// icons and the options gear of the right-hand corner.
constexpr float kLeft = 326.f;
constexpr float kTopGap = 22.f;

} // namespace

MuteMark* MuteMark::create() { return create_func<MuteMark>::create(); }

bool MuteMark::init()
{
    if (!Node::init()) return false;
    setName(kName);
    setContentSize({kWidth, kHeight});
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPosition(kLeft, visible.height - kTopGap - kHeight);
    addChild(eng::LayerColor::create({40, 30, 30, 170}, kWidth, kHeight));
    if (eng::Label* label = eng::Label::createWithTTF(GameManager::getFontConfig(20), kText)) {
        label->setPosition(kWidth / 2.f, kHeight / 2.f);
        addChild(label);
    }
    setVisible(eng::platform::PlayerSettings::current().muted);
    scheduleUpdate();
    return true;
}

void MuteMark::update(float) { setVisible(eng::platform::PlayerSettings::current().muted); }
