/*
 * Runs the people, rare characters and bomb impacts of one area inside a single container. People
 * come from a pool and switch between hidden and shown, while peopleCount_ follows how many are
 * out. A half-second timer compares that count with the area's maximum: in view it only raises
 * entryRequest_, which the next frame's walkPeople serves, and out of view it settles the
 * difference itself. Rare characters arrive through events, a minute timer or the saved counts,
 * and pass through the area's two slots. The container and the slots must be ready before saved
 * characters are restored.
 */
#include "field/PeoplesLayer.h"

#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "field/RareSprite.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "state/RareProgress.h"
#include "widgets/AreaEventName.h"
#include "widgets/NumberSprite.h"
#include "widgets/PeopleSprite.h"
#include "widgets/SmokeSprite.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// Rare characters are numbered from 1 to this; 0 is kept for an empty slot.
constexpr int kRareCount = 24;
const eng::Color4B kTextBrown(87, 62, 28, 255);
// The part of the locked land shown in the notice's window: the far hills and their
// trees, under the rail along the top.
const eng::Rect kNoticeViewCrop(60.f, 30.f, 520.f, 300.f);

// The smoke cloud of one impact: puffs around the point in world x and y.
constexpr std::pair<int, int> kSmokeOffsets[] = {{-10, -10}, {-10, 10}, {10, -10}, {10, 10},
                                                 {-20, -20}, {-20, 20}, {20, -20}, {20, 20}};

// As views, the names compare by length first: the walk asks this of every child
// of every field each frame.
constexpr std::string_view kPeopleName = PeopleSprite::kName;

// Children with other names keep the order they were added with, as walkPeople passes over them.
bool drawsInDepthOrder(std::string_view name)
{
    return name == kPeopleName || name == std::string_view(RareSprite::kName) ||
           name == std::string_view(RareSprite::kItemName) || name == std::string_view(SmokeSprite::kName);
}

} // namespace

PeoplesLayer* PeoplesLayer::create(int area, bool active) { return create_func<PeoplesLayer>::create(area, active); }

// The search begins at the node itself, so a field given here returns itself; a node outside any
// field gives null.
PeoplesLayer* PeoplesLayer::fieldOf(eng::Node* node)
{
    for (eng::Node* at = node; at; at = at->getParent())
        if (auto* field = dynamic_cast<PeoplesLayer*>(at)) return field;
    return nullptr;
}

bool PeoplesLayer::init(int area, bool active)
{
    if (!Layer::init()) return false;
    area_ = area;
    active_ = active;
    // Cleared before restoreRares, which sets these again for characters that are already out.
    rareShown_ = {false, false};
    entryRequest_ = false;

    addBackdrop();
    addNotice();
    container_ = eng::Layer::create();
    container_->setCascadeOpacityEnabled(true);
    addChild(container_);
    fillPool();
    listen();
    // Has to come before restoreRares: with both slots still empty, slotOf would reject every
    // saved character.
    findRareSlots();
    restoreRares();

    peopleCount_ = 0;
    scheduleUpdate();
    schedule(&PeoplesLayer::checkPeople, 0.5f);
    schedule(&PeoplesLayer::checkRarePeople, 60.f);
    return true;
}

void PeoplesLayer::addBackdrop()
{
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::Sprite* backdrop = eng::Sprite::create("Images/background/" + gameData().getAreaBg(area_));
    if (!backdrop) return;
    // Hung by its top edge, 320 below the top of the view: in a view 1136 high the picture starts
    // at y 816 and reaches down from there.
    backdrop->setAnchorPoint({0.5f, 1.f});
    backdrop->setPosition(visible.width / 2.f, visible.height - 320.f);
    backdrop->setVisible(active_);
    // Backdrop, silhouette, notice and container all sit at order 0, so the order in which init
    // adds them is the order they are drawn in.
    addChild(backdrop, 0, kTagBackground);

    // Behind the notice of an area not yet open, its land as a misty silhouette. An
    // open area never closes again, so its field keeps neither (nor their picture).
    if (!canBeLocked() || active_) return;
    if (eng::Sprite* land = eng::Sprite::create(lockedLandFile())) {
        land->setAnchorPoint({0.5f, 1.f});
        land->setPosition(visible.width / 2.f, visible.height - 320.f);
        land->setVisible(!active_);
        addChild(land, 0, kTagLockedLand);
    }
}

std::string PeoplesLayer::lockedLandFile() const
{
    // The backdrop's own name with "_locked" before its extension.
    std::string name = gameData().getAreaBg(area_);
    // "land.png" becomes "land_locked.png". A name without a dot gets the suffix at its end and
    // then ".png", so "land" gives the same result.
    const auto dot = name.rfind('.');
    name.insert(dot == std::string::npos ? name.size() : dot, "_locked");
    if (dot == std::string::npos) name += ".png";
    return "Images/background/" + name;
}

void PeoplesLayer::addNoticeView(eng::Sprite& notice)
{
    // A window onto the silhouetted land, with the area's name over the notice text.
    const eng::Size size = notice.getContentSize();
    const eng::Vec2 middle(size.width / 2.f, size.height / 2.f);
    // If the silhouette picture is missing, the window and its frame are left out but the area's
    // name is still added.
    if (eng::Sprite* view = eng::Sprite::create(lockedLandFile(), kNoticeViewCrop)) {
        const eng::Vec2 centre = middle + eng::Vec2(0.f, 16.f);
        constexpr float kFrame = 4.f;
        eng::LayerColor* frame =
            eng::LayerColor::create(eng::Color4B(kTextBrown.r, kTextBrown.g, kTextBrown.b, 200),
                                    kNoticeViewCrop.size.width + 2 * kFrame, kNoticeViewCrop.size.height + 2 * kFrame);
        // Placed by its lower left corner, unlike the centred view. The frame is 528 by 308, so
        // the corner lies 264 left of and 154 below the centre. Added before the view, it shows as
        // a rim 4 wide around it.
        frame->setPosition(
            centre - eng::Vec2(kNoticeViewCrop.size.width / 2 + kFrame, kNoticeViewCrop.size.height / 2 + kFrame));
        notice.addChild(frame);
        view->setPosition(centre);
        view->setOpacity(230);
        notice.addChild(view);
    }
    const std::string name = gameData().getAreaName(area_);
    if (name.empty()) return;
    if (eng::Label* title =
            eng::Label::createWithTTF(GameManager::getFontConfig(30), name, eng::TextHAlignment::CENTER)) {
        title->setTextColor(kTextBrown);
        title->enableOutline(eng::Color4B(255, 250, 238, 255), 4);
        title->setPosition(middle + eng::Vec2(0.f, 46.f));
        title->setName("locked_area_name");
        notice.addChild(title);
    }
}

void PeoplesLayer::addNotice()
{
    if (!canBeLocked() || active_) return;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::Sprite* notice = eng::Sprite::create("Images/other/popup_l.png");
    if (!notice) return;
    notice->setPosition(visible.width / 2.f, visible.height / 2.f);
    notice->setVisible(!active_);
    notice->setCascadeOpacityEnabled(true);
    addChild(notice, 0, kTagNotice);
    addNoticeView(*notice);

    const eng::Size size = notice->getContentSize();
    // Lines wrap 80 short of the notice's width, leaving 40 free on either side: a notice 600 wide
    // gives lines of up to 520.
    eng::Label* text =
        eng::Label::createWithTTF(GameManager::getFontConfig(32), gameTexts().get(TextKey::AreaNotActive),
                                  eng::TextHAlignment::CENTER, static_cast<int>(size.width) - 80);
    if (!text) return;
    text->setTextColor(kTextBrown);
    text->enableOutline(eng::Color4B(255, 250, 238, 255), 4);
    text->setPosition(size.width / 2.f, size.height / 2.f);
    notice->addChild(text, 0, kTagNoticeLabel);
}

// All start hidden and are reused: coming and going changes a person's status, it does not create
// or remove sprites. A person that cannot be made just leaves the pool smaller.
void PeoplesLayer::fillPool()
{
    for (int i = 0; i < kPoolSize; ++i)
        if (PeopleSprite* person = PeopleSprite::create(GameManager::getRand(1, 7), PeopleSprite::eHidden))
            container_->addChild(person);
}

// The area number is part of each event name, so a field hears only its own area. The values carry
// the impact position for bombs and the rare number for the other two.
void PeoplesLayer::listen()
{
    addCustomListener(events::areaEventName(kBombEvent, area_),
                      [this](eng::EventCustom* event) { onBombImpact(event->getPayload().getValueMap()); });
    addCustomListener(events::areaEventName(kItemRareEvent, area_),
                      [this](eng::EventCustom* event) { itemRarePop(event->getPayload().getInt()); });
    addCustomListener(events::areaEventName(kCallRareEvent, area_),
                      [this](eng::EventCustom* event) { normalRarePop(event->getPayload().getInt()); });
}

void PeoplesLayer::updateArea()
{
    // Safe to call for every field at any time: one that is neither current nor cleared is left as
    // it is, and one already open only has the same values set again.
    if (area_ != progress().getNowAreaNumber() && !progress().isAreaClear(area_)) return;
    if (eng::Node* notice = getChildByTag(kTagNotice)) notice->setVisible(false);
    if (eng::Node* backdrop = getChildByTag(kTagBackground)) backdrop->setVisible(true);
    if (eng::Node* land = getChildByTag(kTagLockedLand)) land->setVisible(false);
    active_ = true;
}

// Held at 0, since a negative count would make checkPeople ask for more people than the maximum
// allows.
void PeoplesLayer::decPeopleCount() { peopleCount_ = std::max(peopleCount_ - 1, 0); }

void PeoplesLayer::checkPeople(float /*dt*/)
{
    if (!active_) return;
    const int most = productionRules().getAreaActivePeaceMax(area_);
    if (resting_) {
        settleOutOfView(most);
    } else if (peopleCount_ < most) {
        // A flag and not a tally: however many people are missing, one request is open at a time,
        // and the next walkPeople takes it.
        entryRequest_ = true;
    }
}

void PeoplesLayer::settleOutOfView(int most)
{
    // One person per check: with 10 out and a maximum of 12, two checks or one second fill the
    // gap. At the maximum the pool is not searched at all.
    if (peopleCount_ == most) return;
    PeopleSprite* leaver = nullptr;
    for (eng::Node* child : container_->getChildren()) {
        if (child->getName() != PeopleSprite::kName) continue;
        auto* person = static_cast<PeopleSprite*>(child);
        // The first hidden person found is used and ends the search. When too many are out this
        // test fails for everyone, and the loop runs on to find who has stood longest.
        if (peopleCount_ < most && person->getStatus() == PeopleSprite::eHidden) {
            person->frameIn(false);
            incPeopleCount();
            return;
        }
        // The first standing person is taken even with 0 frames; later ones must have stood
        // strictly longer, so a tie goes to the earlier child.
        if (person->getStatus() == PeopleSprite::eStand &&
            (!leaver || person->getStandingFrames() > leaver->getStandingFrames()))
            leaver = person;
    }
    if (leaver && peopleCount_ > most) {
        leaver->leaveAtOnce();
        decPeopleCount();
    }
}

void PeoplesLayer::update(float /*dt*/)
{
    if (active_ && !resting_) walkPeople();
}

void PeoplesLayer::setResting(bool resting)
{
    // The page layer calls this every frame, so the children are gone through only when the state
    // really changes.
    if (resting == resting_) return;
    resting_ = resting;
    holdPeople(resting);
}

void PeoplesLayer::onEnter()
{
    Layer::onEnter();
    // Must follow the base call, which would otherwise resume the people just held.
    if (resting_) holdPeople(true);
}

void PeoplesLayer::holdPeople(bool hold)
{
    // Takes in every child, so smoke and rare characters present at that moment are held too. The
    // layer itself is not paused, which keeps its timers going.
    for (eng::Node* child : container_->getChildren()) {
        if (hold) {
            child->pause();
        } else {
            child->resume();
        }
    }
}

void PeoplesLayer::walkPeople()
{
    const float visibleHeight = eng::Director::getInstance()->getVisibleSize().height;
    // Depths change for many people each frame: they are gathered and the
    // container is sorted once at the end, not once per person.
    const std::vector<eng::Node*> children = container_->getChildren();
    depthChanges_.clear();
    PeopleSprite* leaver = nullptr;
    int longestStanding = 0;
    for (eng::Node* child : children) {
        const std::string& name = child->getName();
        if (!drawsInDepthOrder(name)) continue;
        // The lower on the screen, the higher the order: in a view 1136 high, y 300 gives 836 and
        // y 500 gives 636, so the nearer person is drawn in front.
        const int depthOrder = static_cast<int>(visibleHeight - child->getPositionY());
        if (depthOrder != child->getLocalZOrder()) depthChanges_.emplace_back(child, depthOrder);
        if (std::string_view(name) != kPeopleName) continue;

        auto* person = static_cast<PeopleSprite*>(child);
        if (person->getStatus() == PeopleSprite::eHidden && entryRequest_) {
            // Cleared with the first hidden person, or everyone hidden would walk in during the
            // same frame.
            entryRequest_ = false;
            incPeopleCount();
            // True here and false in settleOutOfView: seen, the newcomer walks in; unseen, it is
            // simply at its spot.
            person->frameIn(true);
        } else if (person->getStatus() == PeopleSprite::eStand && person->getStandingFrames() > longestStanding) {
            leaver = person;
            longestStanding = person->getStandingFrames();
        }
    }
    container_->reorderChildren(depthChanges_);
    // Compared after a possible entry, so a newcomer of this frame is counted. With 22 out and a
    // maximum of 20, two frames send two people off, provided someone is standing.
    if (leaver && productionRules().getAreaActivePeaceMax(area_) < peopleCount_) {
        leaver->frameOut();
        decPeopleCount();
    }
}

void PeoplesLayer::onBombImpact(const eng::ValueMap& where)
{
    // A coordinate absent from the event counts as 0.
    auto coordinate = [&where](const char* key) {
        const auto it = where.find(key);
        return it == where.end() ? 0 : it->second.asInt();
    };
    const eng::Vec3 impact(static_cast<float>(coordinate("POSX")), static_cast<float>(coordinate("POSY")),
                           static_cast<float>(coordinate("POSZ")));
    for (auto [dx, dy] : kSmokeOffsets) {
        if (SmokeSprite* smoke = SmokeSprite::create(impact + eng::Vec3(dx, dy, 0))) {
            smoke->setName(SmokeSprite::kName);
            container_->addChild(smoke);
        }
    }
    const std::vector<eng::Node*> children = container_->getChildren();
    for (eng::Node* child : children) {
        if (child->getName() != PeopleSprite::kName) continue;
        auto* person = static_cast<PeopleSprite*>(child);
        // Hidden people are not in peopleCount_, so blowing them up would lower the count for
        // someone who was not out.
        if (person->getStatus() == PeopleSprite::eHidden) continue;
        // Someone exactly 140 away stays. Those hit leave the count at once, and checkPeople then
        // refills the field one by one: five lost take at least five checks.
        if (GameManager::getLength(person->getWorldPosition(), impact) >= kBlastRadius) continue;
        person->blowupAction();
        decPeopleCount();
    }

    const double damage = raidState().getEnemyAttackCount();
    const double peace = progress().getPeaceCount();
    // Peace stops at 0: 100 with a damage of 250 leaves 0, though the number shown is still 250.
    showDamage(damage);
    // A replayed story shows the raid but costs nothing.
    if (!GameManager::isUserEvent()) progress().setPeaceCount(std::max(peace - damage, 0.0));
    // Emptied after use, in a replay too, so the next impact does not charge the same attacks
    // again.
    raidState().setEnemyAttackCount(0);
}

void PeoplesLayer::showDamage(double damage)
{
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    NumberSprite* number = NumberSprite::create({visible.width / 2.f + 200.f, visible.height - 320.f - 60.f},
                                                static_cast<long long>(damage), 1);
    if (!number) return;
    // Above the pages: on the scene's outermost layer that holds the field (the main
    // game layer), or on the scene itself when the field stands alone in it.
    eng::Node* outermost = this;
    // Climbs until the parent is the root, ending on the root's direct child. A field that is that
    // child itself falls back to its parent, and one without a parent to the running scene.
    while (outermost->getParent() && outermost->getParent()->getParent())
        outermost = outermost->getParent();
    eng::Node* host = outermost != this ? outermost : getParent();
    if (!host) host = eng::Director::getInstance()->getRunningScene();
    if (host) host->addChild(number);
}

// --- Rare characters ------------------------------------------------------------

void PeoplesLayer::findRareSlots()
{
    // The two lowest rare numbers belonging to this area fill the slots in order; with 5 and 9
    // they become {5, 9}, with only 5 {5, 0}.
    rareSlots_ = {0, 0};
    std::size_t filled = 0;
    for (int rare = 1; rare <= kRareCount && filled < rareSlots_.size(); ++rare)
        if (gameData().getRareStage(rare) == area_) rareSlots_[filled++] = rare;
}

void PeoplesLayer::restoreRares()
{
    // One character is made for each saved count. The pop methods do not add to the saved counts,
    // so restoring leaves them unchanged.
    for (int rare : rareSlots_)
        if (rare != 0)
            for (int i = rareProgress().getSaveRare(rare); i > 0; --i)
                itemRarePop(rare);
    for (int rare : rareSlots_)
        if (rare != 0)
            for (int i = rareProgress().getSaveNormalRare(rare); i > 0; --i)
                normalRarePop(rare);
}

int PeoplesLayer::slotOf(int rare) const
{
    // The test for 0 keeps an empty slot from matching a rare number of 0.
    for (std::size_t slot = 0; slot < rareSlots_.size(); ++slot)
        if (rare != 0 && rareSlots_[slot] == rare) return static_cast<int>(slot);
    return -1;
}

void PeoplesLayer::addRare(int rare, bool summoned)
{
    RareSprite* character = RareSprite::create(rare);
    if (!character) return;
    // The name marks a summoned character, and drawsInDepthOrder knows it, so both kinds are
    // sorted among the people.
    if (summoned) character->setName(RareSprite::kItemName);
    container_->addChild(character);
}

void PeoplesLayer::normalRarePop(int rare)
{
    const int slot = slotOf(rare);
    if (slot < 0) return;
    addRare(rare, false);
    // While this is set, checkRarePeople brings nobody, whichever of the two slots it belongs to.
    rareShown_[slot] = true;
}

void PeoplesLayer::itemRarePop(int rare)
{
    // Leaves rareShown_ alone, so a summoned character does not hold back one that comes by
    // itself.
    if (slotOf(rare) >= 0) addRare(rare, true);
}

void PeoplesLayer::deleteRare(int rare)
{
    const int slot = slotOf(rare);
    if (slot >= 0) rareShown_[slot] = false;
}

void PeoplesLayer::checkRarePeople(float /*dt*/)
{
    // deleteRare clears the flag, and only then can another character appear by chance.
    if (!active_ || rareShown_[0] || rareShown_[1]) return;
    const int level = progress().getAreaLevel(area_);
    for (int rare : rareSlots_) {
        if (rare == 0 || level < gameData().getRareStageLv(rare)) continue;
        const int draw = GameManager::getRand(0, 100);
        // The chance grows with the area's level and reaches the listed percent at level 10. With
        // 20 percent at level 5 the limit is 10: a draw of 10 brings the character, 11 does not.
        if (draw > gameData().getRareStagePercent(rare) * (level * 0.1)) continue;
        // Counted before it appears, so restoreRares brings it back when the field is built again.
        // The return keeps it to one newcomer per check; the second slot gets its own draw only if
        // the first brought nobody.
        rareProgress().incSaveNormalRare(rare);
        normalRarePop(rare);
        return;
    }
}
