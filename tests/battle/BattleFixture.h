#pragma once
// The main scene of a game past its tutorials, with what the raid and battle tests
// need: the raid layer, taps at screen points, the battles and results found in the
// scene, the raid history read from the store and a record of custom events heard.

#include "battle/BattleLayer.h"
#include "battle/EnemyLayer.h"
#include "battle/EnemySprite.h"
#include "battle/ResultLayer.h"
#include "engine/ui/Button.h"
#include "main/MainSceneFixture.h"
#include "state/SaveKeys.h"
#include "support/Touches.h"

#include <string>
#include <vector>

namespace fixture {

struct HistoryEntry {
    int timeSec = 0;
    int kind = 0;
    double damage = 0.0;
};

class BattleTest : public MainSceneTest {
protected:
    // Starts the scene; the raid layer and the scene layer are kept.
    void start()
    {
        scene = startScene();
        ASSERT_NE(scene, nullptr);
        raid = dynamic_cast<EnemyLayer*>(scene->getChildByTag(MainGameScene::kRaidTag));
        ASSERT_NE(raid, nullptr);
    }

    EnemySprite* enemy() const { return raid->getEnemy(); }

    static void touch(eng::TouchPhase phase, int finger, const eng::Vec2& at) { fixture::touch(phase, at, finger); }
    static void tap(const eng::Vec2& at, int finger = 0) { fixture::tap(at, finger); }
    static void tapNode(const eng::Node& node) { fixture::tap(fixture::middleOf(node), 0); }

    // The first child of the scene layer of class T, or null.
    template <class T> T* find() const
    {
        for (eng::Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }

    // Counts every dispatch of `name` from now on; the payloads' ints are kept.
    void hear(const char* name)
    {
        eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, [this, name](eng::EventCustom* event) {
                heard.emplace_back(name);
                heardInts.push_back(
                    event->getPayload().getKind() == eng::EventPayload::Kind::INT ? event->getPayload().getInt() : -1);
            });
    }
    [[nodiscard]] int heardCount(const std::string& name) const
    {
        int n = 0;
        for (const std::string& h : heard)
            n += h == name;
        return n;
    }

    // The raids written so far, oldest first (at most five).
    [[nodiscard]] std::vector<HistoryEntry> history() const
    {
        auto* store = StorageManager::getInstance();
        const int written = store->loadInt(savekeys::kHistoryCounter);
        std::vector<HistoryEntry> out;
        for (int slot = 0; slot < written && slot < 5; ++slot)
            out.push_back({store->loadInt(savekeys::keys().historyTime(slot)),
                           store->loadInt(savekeys::keys().historyResult(slot)),
                           store->loadDouble(savekeys::keys().historyDamage(slot))});
        return out;
    }

    // Frames of game time, the clock moving with them.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    // Frames until `done` holds, at most `limitSeconds`; whether it came.
    template <class Done> bool framesUntil(Done done, double limitSeconds)
    {
        for (int i = 0; i < static_cast<int>(limitSeconds * 60.0); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    MainGameScene* scene = nullptr;
    EnemyLayer* raid = nullptr;
    std::vector<std::string> heard;
    std::vector<int> heardInts;
};

} // namespace fixture
