#pragma once
// Runs the game's scenes, one frame at a time, and maps the window onto the design
// resolution (show-all: the whole design area is visible, scaled to fit the window,
// with bars where the shapes differ).
//
// The director owns the scheduler, the action manager and the event dispatcher that
// every node uses. It retains the running scene (and, during a cross-fade, the
// outgoing one); the render context is borrowed.

#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class ActionManager;
class DrawingOrder;
class EventDispatcher;
class Node;
class RenderContext;
class Scene;
class Scheduler;

class Director {
public:
    static Director* getInstance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- Scenes ----------------------------------------------------------------
    // Starts the first scene (the same as replaceScene when one already runs).
    void runWithScene(Scene* scene);
    // Replaces the running scene at once. The old one leaves the stage now and is
    // released at the end of the frame, so a callback of it may safely call this.
    void replaceScene(Scene* scene);
    // Cross-fades from the running scene to `scene` over `seconds`; the new scene is
    // the running one from the start, new touches are held back until it ends.
    void replaceScene(Scene* scene, float seconds);
    [[nodiscard]] Scene* getRunningScene() const { return runningScene_; }
    [[nodiscard]] bool isInTransition() const { return outgoingScene_ != nullptr; }

    // A node of the host's drawn over every scene and asked for touches before it
    // (advertisements over the game, say). It stays across scene changes; null
    // removes it. Retained; running while set; reset drops it.
    void setOverlay(Node* overlay);
    [[nodiscard]] Node* getOverlay() const { return overlay_; }
    // A node drawn above every scene and the overlay and kept across scene changes
    // (notices and questions to the player), asked for touches before both;
    // retained, running while set; null removes it.
    void setNotificationNode(Node* node);
    [[nodiscard]] Node* getNotificationNode() const { return notificationNode_; }

    // Takes `node` out of its parent (with cleanup) after this frame's updates,
    // actions and timers, before it is drawn; retained until then. A node that has
    // no parent by then is left alone.
    void removeAtFrameEnd(Node* node);

    [[nodiscard]] Scheduler* getScheduler() const { return scheduler_.get(); }
    [[nodiscard]] ActionManager* getActionManager() const { return actionManager_.get(); }
    [[nodiscard]] EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    // --- Resolution ------------------------------------------------------------
    // The window's drawable size in pixels.
    void setFrameSize(float width, float height);
    [[nodiscard]] const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height);
    [[nodiscard]] const Size& getDesignResolutionSize() const { return designSize_; }
    // The design size (what scenes and layers fill).
    [[nodiscard]] const Size& getWinSize() const { return designSize_; }
    // What of the design area shows; with show-all, all of it.
    [[nodiscard]] Size getVisibleSize() const { return designSize_; }
    [[nodiscard]] Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    // Window pixels per design point.
    [[nodiscard]] float getContentScale() const { return contentScale_; }
    // Where the design area lands in the window, in pixels, origin top-left.
    [[nodiscard]] const Rect& getViewport() const { return viewport_; }
    // A window pixel (origin top-left, y down) as a design point (origin bottom-left, y up).
    [[nodiscard]] Vec2 convertToDesign(Vec2 windowPixel) const;

    // --- Frames ----------------------------------------------------------------
    // Borrowed; null draws nothing (tests, benchmarks).
    void setRenderContext(RenderContext* context) { renderContext_ = context; }
    [[nodiscard]] RenderContext* getRenderContext() const { return renderContext_; }
    // One frame: timers, updates and actions (unless paused), the cross-fade, the
    // scene walk into the render context, then the autorelease pool is drained.
    void drawScene(float dt);
    [[nodiscard]] float getDeltaTime() const { return deltaTime_; }
    [[nodiscard]] uint64_t getTotalFrames() const { return totalFrames_; }

    // Stops (and restarts) the game's clockwork: frames still draw, but nothing moves.
    void pause();
    void resume();
    [[nodiscard]] bool isPaused() const { return paused_; }

    // Asks the host to end the main loop; the scene is taken down at once.
    void end();
    [[nodiscard]] bool isEnding() const { return ending_; }

    // Takes every scene down and forgets every timer, action and listener, leaving a
    // director as new (the ending flag included); for tests and a host's shutdown.
    void reset();

private:
    Director();
    ~Director();

    void updateViewport();
    void stepTransition(float dt);
    void finishTransition();
    void removeNodesLeavingAtFrameEnd();
    static void takeDown(Scene* scene);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<DrawingOrder> drawingOrder_;

    Scene* runningScene_ = nullptr;
    Scene* outgoingScene_ = nullptr;
    Node* overlay_ = nullptr;
    Node* notificationNode_ = nullptr;
    float transitionSeconds_ = 0.f;
    float transitionElapsed_ = 0.f;
    bool incomingCascadedBefore_ = false;

    Size frameSize_{640.f, 1136.f};
    Size designSize_{640.f, 1136.f};
    Rect viewport_{0.f, 0.f, 640.f, 1136.f};
    float contentScale_ = 1.f;

    std::vector<Retained<Node>> leavingAtFrameEnd_;
    RenderContext* renderContext_ = nullptr;
    float deltaTime_ = 0.f;
    uint64_t totalFrames_ = 0;
    bool paused_ = false;
    bool ending_ = false;
};

} // namespace eng
