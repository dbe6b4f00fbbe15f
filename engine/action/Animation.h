#pragma once
// Frame animation. An Animation is a list of frames shown for `delayPerUnit` seconds
// each, played `loops` times; Animate runs it on a node. Frames are opaque handles
// (reference-counted, retained by the animation): the node that shows them
// implements AnimationFrameTarget and knows what they are (sprites take sprite
// frames). On any other node Animate only keeps time.

#include "engine/action/ActionInterval.h"
#include "engine/base/Ref.h"
#include "engine/scene/AnimationFrameTarget.h"

#include <vector>

namespace eng {

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithFrames(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops);
    ~Animation() override;

    void addFrame(Ref* frame);
    [[nodiscard]] const std::vector<Ref*>& getFrames() const { return frames_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    [[nodiscard]] float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    [[nodiscard]] unsigned getLoops() const { return loops_; }
    // Whether the frame shown before the animation comes back when it ends.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    [[nodiscard]] bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    // One loop, in seconds.
    [[nodiscard]] float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

    [[nodiscard]] Animation* clone() const;

private:
    std::vector<Ref*> frames_;
    float delayPerUnit_ = 0.f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    ~Animate() override;

    [[nodiscard]] Animate* clone() const override;
    // The frames in the opposite order.
    [[nodiscard]] Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Animation* getAnimation() const { return animation_; }

private:
    Animation* animation_ = nullptr;
    AnimationFrameTarget* frameTarget_ = nullptr;
    Ref* originalFrame_ = nullptr;
    long shown_ = -1; // frames shown so far across loops, minus one
};

} // namespace eng
