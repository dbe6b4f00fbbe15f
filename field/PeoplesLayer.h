#pragma once
// The field of one area: its backdrop and, in front of it, the area's people walking
// about on the depth-projected ground, the area's rare characters and the smoke of
// bomb impacts. The number of people shown follows the area's display maximum: one
// walks in per half-second check and, when there are too many, the one that has
// stood longest walks out, one per frame. A closed area shows a notice instead and
// runs no field logic until it opens.
//
// Out of view a field rests (`setResting`): its people hold where they are, in the
// middle of a step or a hop, until it shows again. People still come and go at the
// same pace, only unseen: a newcomer appears standing at its spot, a leaver is gone
// at once. Its timers and listeners keep running, so bombs and rare characters go
// on as before.
//
// The layer owns a fixed pool of people made once; it listens to the area's bomb
// impacts and rare summons ("WSMO58ER7K", "KEYUSER31", "KEYUSER32" with the area
// suffix) and removes those listeners when it goes.

#include "engine/base/Value.h"
#include "engine/scene/Layer.h"
#include "widgets/GameEvents.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Sprite;
} // namespace eng

class PeopleSprite;

class PeoplesLayer : public eng::Layer {
public:
    using eng::Layer::init;
    static constexpr int kPoolSize = 300; // the largest display maximum
    static constexpr int kTagNoticeLabel = 1000;
    static constexpr int kTagNotice = 1001;
    static constexpr int kTagBackground = 1002;
    // The silhouette of the land behind the notice of an area not yet open.
    static constexpr int kTagLockedLand = 1003;
    static constexpr const char* kBombEvent = events::kBombLanded;
    static constexpr const char* kItemRareEvent = events::kItemRare;
    static constexpr const char* kCallRareEvent = events::kCallRare;
    // Ground distance within which a bomb blows people away.
    static constexpr double kBlastRadius = 140.0;

    // `active`: the area is open (cleared, or the current area).
    static PeoplesLayer* create(int area, bool active);
    bool init(int area, bool active);

    // Opens the field once its area is current or cleared; it never closes again.
    void updateArea();
    // Every 0.5 s: asks for one more person while there are fewer than the maximum
    // (out of view: lets one in, or one out while there are too many).
    void checkPeople(float dt);
    void update(float dt) override;
    void incPeopleCount() { ++peopleCount_; }
    void decPeopleCount();

    // Holds (true) or resumes the people's updates, walks and animations; children
    // added while resting run as usual.
    void setResting(bool resting);
    [[nodiscard]] bool isResting() const { return resting_; }
    // Entering the stage resumes every node: a resting field holds its people again.
    void onEnter() override;

    // Every 60 s: perhaps one of the area's rare characters comes by itself.
    void checkRarePeople(float dt);
    // A rare character of this area that came by itself (or the tutorial called).
    void normalRarePop(int rare);
    // A rare character of this area summoned by an item.
    void itemRarePop(int rare);
    // The self-appeared character of `rare` left the field.
    void deleteRare(int rare);

    // The field a node of it belongs to, or null.
    static PeoplesLayer* fieldOf(eng::Node* node);

    [[nodiscard]] int getArea() const { return area_; }
    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] int getPeopleCount() const { return peopleCount_; }
    [[nodiscard]] bool hasEntryRequest() const { return entryRequest_; }
    [[nodiscard]] eng::Node* getPeopleContainer() const { return container_; }
    // Slot 0 or 1: the rare number (0 for none) and whether its self-appeared one is out.
    [[nodiscard]] int getRareSlot(int slot) const { return rareSlots_[slot]; }
    [[nodiscard]] bool isRareShown(int slot) const { return rareShown_[slot]; }

private:
    void addBackdrop();
    void addNotice();
    void addNoticeView(eng::Sprite& notice);
    [[nodiscard]] std::string lockedLandFile() const;
    // The forest of the first tutorial and the witch's castle are open from the
    // start: they have no notice and no locked picture.
    [[nodiscard]] bool canBeLocked() const { return area_ >= 1 && area_ <= 12; }
    void fillPool();
    void listen();
    void findRareSlots();
    void restoreRares();
    [[nodiscard]] int slotOf(int rare) const;
    void addRare(int rare, bool summoned);
    void onBombImpact(const eng::ValueMap& where);
    void showDamage(double damage);
    // Draw order by depth; lets one person in and one out. Returns nothing.
    void walkPeople();
    void holdPeople(bool hold);
    // The comings and goings of a resting field: one in or one out, unseen.
    void settleOutOfView(int most);

    eng::Node* container_ = nullptr;
    int area_ = 0;
    bool active_ = false;
    bool resting_ = false;
    int peopleCount_ = 0;
    std::array<int, 2> rareSlots_{};
    std::array<bool, 2> rareShown_{};
    bool entryRequest_ = false;
    // Reused each frame by walkPeople, so the walk allocates nothing.
    std::vector<std::pair<eng::Node*, int>> depthChanges_;
};
