/*
 * Drives the frame loop and the scene changes, and fits the design area into the window.
 * `drawScene` runs updates, the cross-fade, deferred removals, drawing and the pool drain, in that
 * order. Each scene change moves a retained reference through `runningScene_` and `outgoingScene_`
 * until `takeDown` hands it to the autorelease pool, so a scene outlives the callback that
 * replaced it. A fade ends through `finishTransition`, whether it ran its course or was cut short
 * by another change or by `end`.
 */
#include "engine/scene/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/event/EventDispatcher.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/DrawingOrder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cassert>

namespace eng {

Director* Director::getInstance()
{
    static Director director;
    return &director;
}

// `DrawingOrder` receives the director before the scene pointers are initialised, so its
// constructor must not read them. `updateViewport` comes last because it passes the design height
// to the dispatcher.
Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()), drawingOrder_(std::make_unique<DrawingOrder>(*this))
{
    // Made first so that it is torn down last, after the scenes it may still hold.
    AutoreleasePool::current();
    scheduler_->setActionManager(actionManager_.get());
    eventDispatcher_->setNodeOrder(drawingOrder_.get());
    updateViewport();
}

Director::~Director()
{
    // Scenes may outlive nothing they point into: take them down while the
    // scheduler, action manager and dispatcher still exist.
    reset();
}

// --- Scenes ------------------------------------------------------------------

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

// Gives up the director's own reference, so callers first clear or overwrite the member that held
// the scene. A scene that is not running skips `onExit` but is still cleaned up.
void Director::takeDown(Scene* scene)
{
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    // Released with the frame: the caller may be one of the scene's own callbacks.
    scene->autorelease();
    TextureCache::getInstance().noteReleased(); // its pictures go at the next frame
}

void Director::setNotificationNode(Node* node)
{
    if (node == notificationNode_) return;
    if (node) node->retain();
    if (Node* old = notificationNode_) {
        // Cleared before the old node's callbacks run, so they see no notification node rather
        // than one that is leaving.
        notificationNode_ = nullptr;
        if (old->isRunning()) old->onExit();
        old->cleanup();
        old->autorelease();
    }
    notificationNode_ = node;
    if (node) node->onEnter();
}

void Director::replaceScene(Scene* scene)
{
    assert(scene && "replaceScene with a null scene");
    if (scene == runningScene_ && !outgoingScene_) return;
    if (outgoingScene_) finishTransition();
    Scene* old = runningScene_;
    // The new scene is retained and made current before the old one's exit callbacks, so
    // `getRunningScene` already returns it there. The old scene has exited completely before the
    // new one enters; in a cross-fade both run side by side.
    scene->retain();
    runningScene_ = scene;
    if (old) {
        old->onExitTransitionDidStart();
        takeDown(old);
    }
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene, float seconds)
{
    assert(scene && "replaceScene with a null scene");
    // Ruling out a duration of zero or less here also keeps `stepTransition` from dividing by
    // zero.
    if (seconds <= 0.f || !runningScene_ || scene == runningScene_) {
        replaceScene(scene);
        return;
    }
    if (outgoingScene_) finishTransition();
    // The reference held for the running scene passes to `outgoingScene_`, so there is no retain
    // or release. The outgoing scene keeps running until `finishTransition` takes it down.
    outgoingScene_ = runningScene_;
    outgoingScene_->onExitTransitionDidStart();
    scene->retain();
    runningScene_ = scene;
    transitionSeconds_ = seconds;
    transitionElapsed_ = 0.f;
    // The incoming scene fades in over the outgoing one, its subtree with it.
    incomingCascadedBefore_ = scene->isCascadeOpacityEnabled();
    scene->setCascadeOpacityEnabled(true);
    scene->setOpacity(0);
    eventDispatcher_->setAcceptingNewTouches(false);
    scene->onEnter();
}

void Director::setOverlay(Node* overlay)
{
    if (overlay == overlay_) return;
    // The new overlay enters before the old one exits, and during its enter callbacks `getOverlay`
    // still returns the old one.
    if (overlay) {
        overlay->retain();
        overlay->onEnter();
        overlay->onEnterTransitionDidFinish();
    }
    Node* old = overlay_;
    overlay_ = overlay;
    if (!old) return;
    if (old->isRunning()) old->onExit();
    old->cleanup();
    old->autorelease();
}

void Director::stepTransition(float dt)
{
    if (!outgoingScene_) return;
    transitionElapsed_ += dt;
    const float progress = std::min(1.f, transitionElapsed_ / transitionSeconds_);
    // Adding 0.5 rounds to the nearest step: 0.125 s into a 0.5 s fade, progress is 0.25 and the
    // opacity 64. Progress is capped at 1, so the value never exceeds 255.
    runningScene_->setOpacity(static_cast<uint8_t>(progress * 255.f + 0.5f));
    if (progress >= 1.f) finishTransition();
}

// Needs both scenes set. `outgoingScene_` is cleared first, so a scene change made from one of the
// callbacks below does not finish the same fade again.
void Director::finishTransition()
{
    Scene* outgoing = outgoingScene_;
    outgoingScene_ = nullptr;
    takeDown(outgoing);
    runningScene_->setOpacity(255);
    runningScene_->setCascadeOpacityEnabled(incomingCascadedBefore_);
    eventDispatcher_->setAcceptingNewTouches(true);
    runningScene_->onEnterTransitionDidFinish();
}

// --- Resolution --------------------------------------------------------------

void Director::setFrameSize(float width, float height)
{
    // A minimised window may report a size of zero; at least one pixel keeps the content scale
    // above zero, and `convertToDesign` divides by it.
    frameSize_ = {std::max(1.f, width), std::max(1.f, height)};
    updateViewport();
}

void Director::setDesignResolutionSize(float width, float height)
{
    designSize_ = {std::max(1.f, width), std::max(1.f, height)};
    updateViewport();
}

// The smaller ratio wins and the spare room is split evenly. A 640 x 1136 design in a 1280 x 1136
// window gets scale 1 and a viewport starting at x = 320, with a bar on each side.
void Director::updateViewport()
{
    contentScale_ = std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    const float width = designSize_.width * contentScale_;
    const float height = designSize_.height * contentScale_;
    viewport_ = {(frameSize_.width - width) * 0.5f, (frameSize_.height - height) * 0.5f, width, height};
    eventDispatcher_->setViewHeight(designSize_.height);
}

// Undoes the viewport offset and scale, then flips y. In that same window, pixel (480, 136)
// becomes (160, 1000). Pixels in the bars are not clamped and give points outside the design area.
Vec2 Director::convertToDesign(Vec2 windowPixel) const
{
    const float x = (windowPixel.x - viewport_.origin.x) / contentScale_;
    const float yDown = (windowPixel.y - viewport_.origin.y) / contentScale_;
    return {x, designSize_.height - yDown};
}

// --- Frames ------------------------------------------------------------------

void Director::drawScene(float dt)
{
    deltaTime_ = dt;
    // The last frame's draw list has been shown: pictures let go since can go now.
    TextureCache::getInstance().dropUnusedIfReleased();
    // Pausing also freezes a cross-fade, while removals, drawing and the drain go on. The fade
    // steps after the scheduler, so one started from a timer already advances in the same frame.
    if (!paused_) {
        scheduler_->update(dt);
        stepTransition(dt);
    }
    removeNodesLeavingAtFrameEnd();
    if (renderContext_) {
        renderContext_->beginFrame();
        // Later visits draw on top, so the incoming scene must follow the outgoing one it fades in
        // over.
        if (outgoingScene_) outgoingScene_->visit(*renderContext_, AffineTransform::IDENTITY);
        if (runningScene_) runningScene_->visit(*renderContext_, AffineTransform::IDENTITY);
        if (overlay_) overlay_->visit(*renderContext_, AffineTransform::IDENTITY);
        if (notificationNode_) notificationNode_->visit(*renderContext_, AffineTransform::IDENTITY);
        renderContext_->endFrame();
    }
    ++totalFrames_;
    AutoreleasePool::current().drain();
}

void Director::removeAtFrameEnd(Node* node)
{
    assert(node && "removeAtFrameEnd of a null node");
    // Asking twice for the same node keeps a single entry.
    for (const Retained<Node>& leaving : leavingAtFrameEnd_)
        if (leaving.get() == node) return;
    leavingAtFrameEnd_.emplace_back(node);
}

void Director::removeNodesLeavingAtFrameEnd()
{
    // Removing may run callbacks that ask for more: those leave at the next frame's end.
    std::vector<Retained<Node>> leaving;
    leaving.swap(leavingAtFrameEnd_);
    for (const Retained<Node>& node : leaving)
        if (node->getParent()) node->removeFromParent();
}

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::end()
{
    ending_ = true;
    // The fade is finished while `runningScene_` is still set, because `finishTransition` uses it;
    // after that only one scene is left to take down.
    if (outgoingScene_) finishTransition();
    if (runningScene_) {
        Scene* scene = runningScene_;
        runningScene_ = nullptr;
        takeDown(scene); // hands the director's reference to the pool
    }
}

// The order matters: scenes, overlay and notification node exit first, and the drain then releases
// them while the scheduler, action manager and dispatcher still exist. Only after that are
// leftover actions, timers and listeners dropped. `end` raises the ending flag on the way, so it
// is lowered again below. Nodes waiting to leave are let go without being removed from their
// parents.
void Director::reset()
{
    leavingAtFrameEnd_.clear();
    end();
    setOverlay(nullptr);
    setNotificationNode(nullptr);
    AutoreleasePool::current().drain();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setSceneRoot(nullptr);
    eventDispatcher_->setAcceptingNewTouches(true);
    paused_ = false;
    ending_ = false;
    totalFrames_ = 0;
    deltaTime_ = 0.f;
}

} // namespace eng
