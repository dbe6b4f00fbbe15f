// One scheduler tick for a full field: 3,600 running nodes, each with a repeating
// move, a repeating two-frame animation and a per-frame update. No pixels: the
// frames are stand-in handles shown by a node that only remembers them.
//   scheduler_tick_3600   median milliseconds of one tick
#include "engine/action/Animation.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/MoveActions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "support/Report.h"

#include <vector>

using namespace eng;

namespace {

constexpr int kNodes = 3600;

struct FrameHandle : Ref {
    bool init() { return true; }
};

// Walks about like a field character: its update counts steps, its animation
// swaps frames.
class Walker : public Node, public AnimationFrameTarget {
public:
    bool init() override { return true; }
    void setAnimationFrame(Ref* frame) override { frame_ = frame; }
    [[nodiscard]] Ref* getAnimationFrame() const override { return frame_; }
    void update(float dt) override { walked_ += dt; }

private:
    Ref* frame_ = nullptr;
    float walked_ = 0.f;
};

} // namespace

int main()
{
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);

    std::vector<Ref*> frames{create_func<FrameHandle>::create(), create_func<FrameHandle>::create()};
    for (int i = 0; i < kNodes; ++i) {
        auto* walker = create_func<Walker>::create();
        walker->setPosition(static_cast<float>(i % 60) * 10.f, static_cast<float>(i / 60) * 10.f);
        scene->addChild(walker);
        const float way = (i % 2 == 0) ? 40.f : -40.f;
        walker->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(1.f + static_cast<float>(i % 7) * 0.1f, Vec2(way, 0)), MoveBy::create(1.f, Vec2(-way, 0)))));
        Animation* animation = Animation::createWithFrames(frames, 0.1f + static_cast<float>(i % 5) * 0.05f);
        walker->runAction(RepeatForever::create(Animate::create(animation)));
        walker->scheduleUpdate();
    }
    AutoreleasePool::current().drain();

    Scheduler* scheduler = director->getScheduler();
    const double ms = bench::medianMs([scheduler] { scheduler->update(1.f / 60.f); }, 600, 60);
    bench::report("scheduler_tick_3600", ms, "ms", "<=", 0.5);
    director->reset();
    return 0;
}
