/*
 * Shows two pictures stacked in a strip behind a clipping window, with a frame around it. init()
 * builds the nodes and subscribes to the photo event; its text goes to applyCommand(), which picks
 * show(), hide() or scrollContent(). Fading works on the container and the frame together, while
 * scrolling moves only the content inside the clip.
 */
#include "story/PhotoLayer.h"

#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "widgets/StoryEvents.h"

#include <cstdlib>

namespace {

const std::string kBackgroundFolder = "Images/background/";

// The y given is the picture's top edge. A missing file yields an empty sprite instead of null, so
// callers can use the result unchecked.
eng::Sprite* topAnchored(const std::string& file, float x, float y)
{
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (!sprite) sprite = eng::Sprite::create();
    sprite->setAnchorPoint({0.5f, 1.f});
    sprite->setPosition(x, y);
    return sprite;
}

} // namespace

bool PhotoLayer::init(int area)
{
    if (!Layer::init()) return false;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float w = visible.width;
    const float h = visible.height;

    container_ = eng::Node::create();
    container_->setCascadeOpacityEnabled(true);
    addChild(container_, 0, kContainer);

    // On a screen 640 wide the window runs from x 64 to 576, and from 366 to 48 below the top.
    auto* clip = eng::ClippingRectangleNode::create(eng::Rect((w - 512.f) / 2.f, h - 366.f, 512.f, 318.f));
    clip->setCascadeOpacityEnabled(true);
    container_->addChild(clip, 0, kClip);

    content_ = eng::Node::create();
    content_->setCascadeOpacityEnabled(true);
    clip->addChild(content_, 0, kContent);

    fortPicture_ = topAnchored(kBackgroundFolder + gameData().getAreaFortBg(area, 100.f) + ".png", w / 2.f, h - 46.f);
    content_->addChild(fortPicture_, 0, kFortPicture);
    // Starts 366 below the top, just at the window's lower edge, and so is out of sight until the
    // content moves up by 320.
    content_->addChild(topAnchored(kBackgroundFolder + gameData().getAreaBg(area), w / 2.f, h - 46.f - 320.f), 0,
                       kAreaPicture);

    // Added to the layer and not to the container, so the clip does not cut it. show() and hide()
    // therefore have to treat both nodes.
    frame_ = topAnchored("Images/story/story_frame.png", w / 2.f, h - 32.f);
    addChild(frame_, 0, kFrame);

    addCustomListener(story::kPhotoChange, [this](eng::EventCustom* event) {
        const eng::ValueMap& map = event->getPayload().getValueMap();
        const auto found = map.find(story::kKeyPicture);
        applyCommand(found != map.end() ? found->second.asString() : std::string());
    });
    return true;
}

void PhotoLayer::applyCommand(const std::string& value)
{
    const std::vector<std::string> pieces = GameManager::split(value, ',');
    const std::string name = pieces.empty() ? std::string() : pieces[0];
    // "OFF,0.5" fades for half a second; "OFF" alone, or a second piece that is no number, gives 0
    // and acts at once.
    const float seconds = pieces.size() == 2 ? static_cast<float>(std::strtod(pieces[1].c_str(), nullptr)) : 0.f;
    if (name == "ON") {
        show(seconds);
    } else if (name == "OFF") {
        hide(seconds);
    } else if (name == "UP") {
        scrollContent(0.f, seconds);
    } else if (name == "DOWN") {
        scrollContent(kScrollDistance, seconds);
    } else {
        // Replaces only the upper picture and ignores any seconds. The scroll position stays as it
        // was.
        fortPicture_->setTexture(kBackgroundFolder + name + ".png");
        show(0.f);
    }
}

void PhotoLayer::show(float seconds)
{
    // Running actions are stopped first, or a fade-out still under way would finish with its Hide
    // and take the photo away again.
    for (eng::Node* node : {container_, static_cast<eng::Node*>(frame_)}) {
        // A photo shown at once is fully opaque, also after a fade-out left it clear.
        node->stopAllActions();
        node->setVisible(true);
        node->setOpacity(seconds == 0.f ? 255 : 0);
        if (seconds != 0.f) node->runAction(eng::FadeTo::create(seconds, 255));
    }
}

void PhotoLayer::hide(float seconds)
{
    for (eng::Node* node : {container_, static_cast<eng::Node*>(frame_)}) {
        node->stopAllActions();
        if (seconds == 0.f) {
            node->setVisible(false);
            continue;
        }
        node->setOpacity(255);
        // Hide comes after the fade, since hiding first would leave nothing to see fading.
        node->runAction(eng::Sequence::create(eng::FadeTo::create(seconds, 0), eng::Hide::create()));
    }
}

void PhotoLayer::scrollContent(float y, float seconds)
{
    // Stops a scroll still under way, which would otherwise go on pulling the content towards its
    // old goal.
    content_->stopAllActions();
    if (seconds == 0.f) {
        content_->setPosition(0.f, y);
        return;
    }
    content_->runAction(eng::MoveTo::create(seconds, eng::Vec2(0.f, y)));
}
