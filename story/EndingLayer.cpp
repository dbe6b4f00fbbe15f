/*
 * Plays one of two timed picture sequences and then reports the end. `init` picks the sequence by
 * kind; each builds its nodes transparent, black below the pictures, and runs a single sequence on
 * the layer, whose steps reach the other nodes through `on`. Both close with `finish`, which sends
 * the event and removes the layer.
 */
#include "story/EndingLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "widgets/ModalLayer.h"
#include "widgets/StoryEvents.h"
#include "widgets/VisibleScreen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

eng::LayerColor* addBlack(eng::Node& parent)
{
    const eng::Size visible = screen::visibleSize();
    auto* black = eng::LayerColor::create({0, 0, 0, 255}, visible.width, visible.height);
    black->setOpacity(0);
    parent.addChild(black);
    return black;
}

// A full-screen picture from the background folder, transparent, filling any screen:
// the pictures are drawn for the tall one and keep what matters clear of the strips
// that the short one cuts off at the top and the bottom.
eng::Sprite* addPicture(eng::Node& parent, const std::string& file)
{
    const eng::Size visible = screen::visibleSize();
    eng::Sprite* picture = eng::Sprite::create("Images/background/" + file);
    if (!picture) picture = eng::Sprite::create();
    picture->setPosition(visible.width / 2.f, visible.height / 2.f);
    const eng::Size size = picture->getContentSize();
    // An empty sprite has no size to divide by. The larger ratio covers the screen: a 640 by 1136
    // picture on 640 by 960 gives max(1, 0.85) = 1, so 88 units are cut off at the top and at the
    // bottom.
    if (size.width > 0.f && size.height > 0.f)
        picture->setScale(std::max(visible.width / size.width, visible.height / size.height));
    picture->setOpacity(0);
    parent.addChild(picture);
    return picture;
}

eng::FiniteTimeAction* on(eng::Node* node, eng::FiniteTimeAction* action)
{
    return eng::TargetedAction::create(node, action);
}

} // namespace

EndingLayer* EndingLayer::create(int kind) { return create_func<EndingLayer>::create(kind); }

bool EndingLayer::init(int kind)
{
    if (!Layer::init()) return false;
    if (kind == kStoryEnding)
        playStoryEnding();
    else
        playRareComplete();
    return true;
}

void EndingLayer::playStoryEnding()
{
    eng::LayerColor* black = addBlack(*this);
    std::vector<eng::Sprite*> pictures;
    for (const char* file : {"ED_01.png", "ED_02.png", "story_bg01.png"})
        pictures.push_back(addPicture(*this, file));
    // A replay must leave the player's game mode alone.
    if (!GameManager::isUserEvent()) progress().setGameMode(GameMode::EndingSequence);

    std::vector<eng::FiniteTimeAction*> steps{on(black, eng::FadeIn::create(3.f)), eng::DelayTime::create(3.f)};
    // No picture fades out; each covers the one before, as it was added later. The time adds up to
    // 3 + 3 + 3 * (3 + 5) = 30 s.
    for (eng::Sprite* picture : pictures)
        steps.insert(steps.end(), {on(picture, eng::FadeIn::create(3.f)), eng::DelayTime::create(5.f)});
    steps.push_back(eng::CallFunc::create([this] { finish(); }));
    runAction(eng::Sequence::createWithActions(steps));
}

void EndingLayer::playRareComplete()
{
    if (ModalLayer* cover = ModalLayer::create({0.f, 0.f}, 128)) addChild(cover);
    eng::LayerColor* black = addBlack(*this);
    eng::Sprite* picture = addPicture(*this, "rare_complete.png");
    // Here the picture does fade out, back to the black: 1 + 3 + 5 + 3 = 12 s.
    runAction(eng::Sequence::create(on(black, eng::FadeIn::create(1.f)), on(picture, eng::FadeIn::create(3.f)),
                                    eng::DelayTime::create(5.f), on(picture, eng::FadeOut::create(3.f)),
                                    eng::CallFunc::create([this] { finish(); })));
}

void EndingLayer::finish()
{
    // Sent while the layer is still in place, because removal can free it.
    getEventDispatcher()->dispatchCustomEvent(story::kEndScript);
    removeFromParent();
}
