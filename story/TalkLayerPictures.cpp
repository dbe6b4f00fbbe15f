// The talk window's looks: its two styles and positions, the background, and the
// faces of the talking characters.

#include "engine/action/Actions.h"
#include "engine/event/Event.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "story/EventFace.h"
#include "story/PhotoLayer.h"
#include "story/TalkLayer.h"
#include "widgets/EventLabel.h"
#include "widgets/StoryEvents.h"
#include "widgets/TalkBand.h"
#include "widgets/TextureManager.h"
#include "widgets/VisibleScreen.h"

namespace {

// Multiplied into the picture's own colours, which leaves about 47% (120 of 255) of their
// brightness.
constexpr eng::Color3B kDimmed{120, 120, 120};
// On the short screen a popup the window explains leaves little room above or below
// it: the popup-style window is drawn smaller there, and so is a story window that a
// step moves to the top or the bottom; both stand flush with the edge.
constexpr float kShortPopupScale = 0.7f;
constexpr float kShortMovedStoryScale = 0.8f;
constexpr float kShortEdgeMargin = 4.f;

bool shortScreen() { return !GameManager::is4inch(); }

// Black doubles as the mark of a silhouette: showFace reads it back from the partner and leaves
// such a portrait undimmed.
bool isBlack(const eng::Color3B& color) { return color == eng::Color3B::BLACK; }

} // namespace

// Picture, then scale, then position: windowHeight reads the first two, and the anchor is the
// window's top centre. A popup 400 high on a short screen of 960 is scaled to 280 and gets its top
// at 480 + 140 = 620, which centres it.
void TalkLayer::placeWindow()
{
    const eng::Size visible = screen::visibleSize();
    edgePlace_.reset();
    if (frame_ == kStoryFrame) {
        window_->setTexture("Images/story/story_window.png");
        window_->setPosition(visible.width / 2.f, visible.height - 642.f);
    } else {
        window_->setTexture("Images/other/popup_s.png");
    }
    window_->setScale(frame_ == kPopupFrame && shortScreen() ? kShortPopupScale : 1.f);
    if (frame_ == kPopupFrame) window_->setPosition(visible.width / 2.f, visible.height / 2.f + windowHeight() / 2.f);
}

float TalkLayer::windowHeight() const { return window_->getContentSize().height * window_->getScaleY(); }

void TalkLayer::placeWindowTexts()
{
    // The unscaled height, unlike the method of the same name: children are placed in the window's
    // own coordinates, and its scale then shrinks them along with it.
    const float windowHeight = window_->getContentSize().height;
    if (label_) {
        if (frame_ == kStoryFrame) {
            label_->setLineHeight(58.f);
            label_->setPosition(50.f, windowHeight - 100.f - 16.f);
        } else {
            label_->setLineHeight(40.f);
            label_->setPosition(50.f, windowHeight - 40.f - 16.f);
        }
    }
    if (namePlate_) {
        namePlate_->setPosition(130.f, windowHeight - 68.f - 8.f);
        // The popup frame has no plate: a name there would run over the first line.
        namePlate_->setVisible(frame_ == kStoryFrame);
    }
    namePlatePicture_->setPosition(130.f, windowHeight - 68.f - 8.f);
    showSpeaker(namePlate_ ? namePlate_->getString() : std::string());
}

void TalkLayer::showSpeaker(const std::string& name)
{
    if (namePlate_) namePlate_->setString(name);
    namePlatePicture_->setVisible(frame_ == kStoryFrame && !name.empty());
}

void TalkLayer::frameChange(int frame)
{
    frame_ = frame;
    // placeWindow puts the window back at its own place, so portraits set aside for a window at
    // the top return.
    setFacesAside(false);
    placeWindow();
    placeWindowTexts();
    showSpeaker(frame_ == kStoryFrame ? gameTexts().get(TextKey::Narration) : "");
    makeNextButton();
}

// On a tall screen with a visible height of 1136, the window's top edge goes to 1120 for the top
// and 510 for the bottom; on a short one of 960, a popup sent to the top gets 956. Another value
// of `where` starts no move.
void TalkLayer::framePosition(int where, float seconds)
{
    const eng::Size visible = screen::visibleSize();
    float y = 0.f;
    const bool flush = shortScreen() && (frame_ == kPopupFrame || where != 0);
    // Scaled before the switch, because windowHeight must already see the new scale there.
    if (shortScreen() && frame_ == kStoryFrame) window_->setScale(where != 0 ? kShortMovedStoryScale : 1.f);
    switch (where) {
    case 0: y = visible.height / 2.f + windowHeight() / 2.f; break;
    case 1: y = visible.height - (flush ? kShortEdgeMargin : 16.f); break;
    case 2: y = flush ? windowHeight() + kShortEdgeMargin : visible.height - 642.f + 16.f; break;
    default: return;
    }
    setFacesAside(where == 1);
    const eng::Vec2 place(visible.width / 2.f, y);
    // Holds the goal of the move, not the current spot, so keptBand reports the final band from
    // the start of the move.
    edgePlace_ = where != 0 ? std::optional(place) : std::nullopt;
    window_->runAction(eng::MoveTo::create(seconds, place));
}

std::optional<eng::Rect> TalkLayer::keptBand() const
{
    if (!edgePlace_ || !isVisible() || !window_->isVisible()) return std::nullopt;
    const eng::Size size = window_->getContentSize();
    const float width = size.width * window_->getScaleX();
    // The place is the top centre, while the rectangle starts at the lower left: a 600 by 400
    // window at scale 0.7, placed at (320, 956), gives x 110, y 676, width 420 and height 280.
    return eng::Rect(edgePlace_->x - width / 2.f, edgePlace_->y - windowHeight(), width, windowHeight());
}

void TalkLayer::onBackground(eng::EventCustom* event)
{
    const eng::ValueMap& map = event->getPayload().getValueMap();
    const auto found = map.find(story::kKeyPicture);
    const std::string value = found != map.end() ? found->second.asString() : std::string();
    if (value == "ON") {
        background_->setVisible(true);
    } else if (value == "OFF") {
        background_->setVisible(false);
    } else {
        // Fades in only when it was hidden; a visible background changes its picture at once.
        if (!background_->isVisible()) {
            background_->setOpacity(0);
            background_->runAction(eng::FadeTo::create(kFadeSeconds, 255));
        }
        background_->setVisible(true);
        background_->setTexture("Images/background/" + value + ".png");
    }
}

void TalkLayer::onFace(eng::EventCustom* event)
{
    if (const auto* face = event->getPayload().getPointer<EventFace>()) showFace(*face);
}

void TalkLayer::showFace(const EventFace& face)
{
    eng::Sprite* slot = face.getSide() == EventFace::kLeft ? leftSlot_ : rightSlot_;
    eng::Sprite* partner = slot == leftSlot_ ? rightSlot_ : leftSlot_;
    if (face.getFace() == 0) {
        slot->setVisible(false);
        // Otherwise setFacesAside(false) would bring back a character who has left.
        std::erase(facesHidden_, slot);
        showSpeaker(frame_ == kStoryFrame ? gameTexts().get(TextKey::Narration) : "");
        return;
    }
    speakerName_ = gameData().getMessageCharaName(face.getCharaName());
    showSpeaker(speakerName_);

    const std::string anime = gameData().getMessageCharAnime(face.getCharaName(), face.getFace());
    const float scale = gameData().getMessageCharScale(face.getCharaName());
    const std::string sheet = gameData().getMessageCharResource(face.getCharaName());
    TextureManager::getInstance()->addTexture(sheet);
    loadedSheets_.push_back(sheet);

    slot->setSpriteFrame(anime);
    slot->setScale(scale * face.getHorizontalScale(), scale);
    slot->setVisible(!facesAside_);
    // A portrait set while the faces are aside is prepared but hidden, and joins the list that
    // setFacesAside(false) shows.
    if (facesAside_) facesHidden_.push_back(slot);
    // Raises the feet above the window's usual top edge by a fifth of the picture's unscaled
    // height: 500 high on a screen of 960 gives 318 + 100 = 418.
    const double lift = 0.2 * static_cast<double>(slot->getContentSize().height);
    slot->setPositionY(static_cast<float>(static_cast<double>(screen::visibleSize().height - 642.f) + lift));
    // White undoes the dimming from a turn as the partner. A silhouette is blackened after it; in
    // the reverse order it would show its colours.
    slot->setColor(eng::Color3B::WHITE);
    if (!isBlack(partner->getColor())) partner->setColor(kDimmed);
    if (face.isSilhouette()) slot->setColor(eng::Color3B::BLACK);
}

void TalkLayer::setSceneryAside(bool aside)
{
    // The portraits too: above a window at the bottom they would stand over the
    // field the step points into.
    // A window at the top keeps them aside (framePosition).
    const bool atTop = edgePlace_ && edgePlace_->y > screen::visibleSize().height / 2.f;
    setFacesAside(aside || atTop);
    if (!aside) {
        for (eng::Node* node : sceneryAside_)
            node->setVisible(true);
        sceneryAside_.clear();
        return;
    }
    for (eng::Node* child : getChildren()) {
        const bool scenery = child == background_ || dynamic_cast<PhotoLayer*>(child) != nullptr;
        // Only what is visible now is listed, so a background switched OFF earlier stays hidden
        // afterwards, and a second call with true lists nothing twice.
        if (!scenery || !child->isVisible()) continue;
        child->setVisible(false);
        sceneryAside_.push_back(child);
    }
}

void TalkLayer::setFacesAside(bool aside)
{
    // Calls don't nest: framePosition and setSceneryAside share this one flag, and a single false
    // brings the faces back.
    if (aside == facesAside_) return;
    facesAside_ = aside;
    if (!aside) {
        for (eng::Sprite* slot : facesHidden_)
            slot->setVisible(true);
        facesHidden_.clear();
        return;
    }
    for (eng::Sprite* slot : {leftSlot_, rightSlot_}) {
        if (!slot->isVisible()) continue;
        slot->setVisible(false);
        facesHidden_.push_back(slot);
    }
}
