#pragma once
// The element of the scene graph: a transform (position, anchor, scale, rotation), a
// place among its siblings (local z-order, ties in order of arrival), opacity and
// colour that may cascade to the children, and the hooks that tie it to the frame
// loop (per-frame update, timers, actions, listeners).
//
// Ownership: a parent retains its children and releases them when they are removed.
// Timers, actions and listeners never retain their node; a node that goes away takes
// its timers, actions and node-bound listeners with it.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Action;
class ActionManager;
class EventDispatcher;
class RenderContext;
class Scheduler;

class Node : public Ref {
public:
    // Marks "no tag".
    static constexpr int INVALID_TAG = -1;
    // For `schedule`: repeat without end.
    static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;

    static Node* create();
    Node();
    virtual bool init() { return true; }
    ~Node() override;

    // --- Transform -------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    [[nodiscard]] const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    [[nodiscard]] float getPositionX() const { return position_.x; }
    [[nodiscard]] float getPositionY() const { return position_.y; }
    // A depth coordinate carried along for actions that move in three dimensions; it
    // does not change how the node is drawn.
    void setPositionZ(float z) { positionZ_ = z; }
    [[nodiscard]] float getPositionZ() const { return positionZ_; }

    // Anchor in fractions of the content size: (0, 0) bottom-left, (0.5, 0.5) middle.
    virtual void setAnchorPoint(const Vec2& anchor);
    [[nodiscard]] const Vec2& getAnchorPoint() const { return anchorPoint_; }
    [[nodiscard]] Vec2 getAnchorPointInPoints() const;
    // When set, the position places the node's bottom-left corner instead of its
    // anchor (scenes and layers); scale and rotation still pivot on the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    virtual void setContentSize(const Size& size);
    [[nodiscard]] const Size& getContentSize() const { return contentSize_; }

    // Negative scales mirror the node.
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The x scale; meaningful when both are equal.
    [[nodiscard]] float getScale() const { return scaleX_; }
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return rotation_; }

    // --- Identity and order ----------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    [[nodiscard]] const std::string& getName() const { return name_; }
    // Moves the node among its siblings; it goes behind every sibling of a higher z
    // and, among those of the same z, in front of the ones already there.
    void setLocalZOrder(int z);
    [[nodiscard]] int getLocalZOrder() const { return localZOrder_; }

    // A control that closes what it stands on (a popup's ✕, a もどる, a menu's close
    // area): the back key taps the front-most such node that is shown (engine/ui/BackControl.h).
    void setClosesOnBack(bool closes) { closesOnBack_ = closes; }
    [[nodiscard]] bool closesOnBack() const { return closesOnBack_; }

    // --- Appearance ------------------------------------------------------------
    virtual void setVisible(bool visible) { visible_ = visible; }
    [[nodiscard]] bool isVisible() const { return visible_; }

    void setOpacity(uint8_t opacity);
    [[nodiscard]] uint8_t getOpacity() const { return realOpacity_; }
    // The opacity the node is drawn with: its own times the cascading parent's.
    [[nodiscard]] uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    // When enabled, this node's displayed opacity multiplies into its children's.
    void setCascadeOpacityEnabled(bool enabled);
    [[nodiscard]] bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    void setColor(const Color3B& color);
    [[nodiscard]] const Color3B& getColor() const { return realColor_; }
    [[nodiscard]] const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeColorEnabled(bool enabled);
    [[nodiscard]] bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- Children --------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // Children in drawing order (by local z, ties in order of arrival).
    [[nodiscard]] const std::vector<Node*>& getChildren() const { return children_; }
    [[nodiscard]] std::size_t getChildrenCount() const { return children_.size(); }
    // The first child (in drawing order) with the tag or name, or null.
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    template <class T> [[nodiscard]] T getChildByTag(int tag) const { return static_cast<T>(getChildByTag(tag)); }
    template <class T> [[nodiscard]] T getChildByName(const std::string& name) const
    {
        return static_cast<T>(getChildByName(name));
    }
    [[nodiscard]] Node* getParent() const { return parent_; }

    // `cleanup` also stops the child's actions and timers (and its children's).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    // New z-orders for several children, in the order given: the same result as
    // reorderChild for each in turn, with one sort instead of a move per child.
    void reorderChildren(const std::vector<std::pair<Node*, int>>& newOrders);

    // --- Running state ---------------------------------------------------------
    // A node runs while it is in the running scene: its timers and actions tick and
    // its listeners hear events. Subclasses that override these call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    [[nodiscard]] bool isRunning() const { return running_; }
    // Stops actions and timers of this node and its whole subtree.
    virtual void cleanup();
    // Leaves its parent once the frame's updates, actions and timers have run, before
    // the frame is drawn (with cleanup); a callback of the node or of a sibling
    // may ask for it and go on using the tree as it is. Asking twice is once.
    void removeFromParentAtFrameEnd();

    // --- Transforms between spaces ---------------------------------------------
    // Node space is the node's own coordinates: (0, 0) at its bottom-left corner.
    [[nodiscard]] const AffineTransform& getNodeToParentTransform() const;
    [[nodiscard]] AffineTransform getParentToNodeTransform() const;
    // Up to the root of the tree the node is in (the scene when it runs).
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    [[nodiscard]] AffineTransform getWorldToNodeTransform() const;
    [[nodiscard]] Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the bottom-left corner.
    [[nodiscard]] Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's coordinates (axis-aligned bounds).
    [[nodiscard]] Rect getBoundingBox() const;

    // --- Drawing ---------------------------------------------------------------
    // Walks the subtree: children with z < 0, then `draw`, then the rest. Does
    // nothing for an invisible node. Clipping nodes override it.
    virtual void visit(RenderContext& context, const AffineTransform& parentToWorld);
    // Draws this node alone; empty here.
    virtual void draw(RenderContext& context, const AffineTransform& nodeToWorld);
    // The world transform of the last visit.
    [[nodiscard]] const AffineTransform& getVisitedWorldTransform() const { return visitedWorld_; }

    // --- Actions ---------------------------------------------------------------
    // Starts `action` on this node (retained by the action manager until it ends).
    // Actions of a node that is not running wait until it enters the scene.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] std::size_t getNumberOfRunningActions() const;

    // --- Listeners -------------------------------------------------------------
    // A custom-event listener that belongs to this node: it hears `eventName` with a
    // fixed priority (lower first) whether or not the node runs, and is taken off when
    // the node goes away. The returned listener may still be removed early.
    EventListenerCustom* addCustomListener(const std::string& eventName, EventListenerCustom::Callback callback,
                                           int priority = 1);
    // `listener` (not yet registered) with a fixed priority, belonging to this node.
    void addOwnedListener(EventListener* listener, int priority);

    // --- Scheduling ------------------------------------------------------------
    // Calls `update(dt)` every frame; lower priorities run first.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    // Timers under a key; scheduling a key again replaces the timer. The callback
    // receives the seconds since its previous call. `repeat` counts the calls after
    // the first (REPEAT_FOREVER for no end); `delay` is the wait before the first
    // call (else one interval). An interval of 0 calls once every frame.
    using TimerCallback = std::function<void(float)>;
    void schedule(TimerCallback callback, const std::string& key);
    void schedule(TimerCallback callback, float interval, const std::string& key);
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    [[nodiscard]] bool isScheduled(const std::string& key) const;
    // Member-function timers, keyed by the function.
    template <class T> void schedule(void (T::*method)(float), float interval = 0.f)
    {
        schedule(method, interval, REPEAT_FOREVER, 0.f);
    }
    template <class T> void schedule(void (T::*method)(float), float interval, unsigned repeat, float delay)
    {
        T* self = static_cast<T*>(this);
        schedule([self, method](float dt) { (self->*method)(dt); }, interval, repeat, delay, methodKey(method));
    }
    template <class T> void scheduleOnce(void (T::*method)(float), float delay) { schedule(method, 0.f, 0, delay); }
    template <class T> void unschedule(void (T::*method)(float)) { unschedule(methodKey(method)); }
    template <class T> [[nodiscard]] bool isScheduled(void (T::*method)(float)) const
    {
        return isScheduled(methodKey(method));
    }
    // Stops every timer and the per-frame update (actions keep running).
    void unscheduleAllCallbacks();

    // Holds the node's timers, actions and listeners (onExit does this too).
    virtual void pause();
    virtual void resume();

    // The director's; shared by every node.
    [[nodiscard]] Scheduler* getScheduler() const { return scheduler_; }
    [[nodiscard]] ActionManager* getActionManager() const { return actionManager_; }
    [[nodiscard]] EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

    // An opaque pointer for the owner's own use; never touched by the engine.
    void setUserData(void* data) { userData_ = data; }
    [[nodiscard]] void* getUserData() const { return userData_; }

protected:
    // Covers the whole design area, placed by the bottom-left corner (scenes, layers).
    void fillDesignArea();
    // Recompute the displayed values from the parent's and pass them on; subclasses
    // that keep derived state (glyphs, vertex colours) may refresh it here.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(std::size_t index, bool cleanup);
    [[nodiscard]] uint8_t opacityForChildren() const { return cascadeOpacity_ ? displayedOpacity_ : 255; }
    [[nodiscard]] Color3B colorForChildren() const { return cascadeColor_ ? displayedColor_ : Color3B::WHITE; }
    void markTransformDirty() { transformDirty_ = true; }
    // Drops every timer, action and node-bound listener (the node is going away).
    void releaseFromFrameLoop();
    template <class M> static std::string methodKey(M method)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&method);
        std::string key = "method:";
        char hex[3];
        for (std::size_t i = 0; i < sizeof(method); ++i) {
            std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
            key += hex;
        }
        return key;
    }

    Vec2 position_;
    float positionZ_ = 0.f;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    bool ignoreAnchorForPosition_ = false;

    mutable AffineTransform localTransform_;
    mutable bool transformDirty_ = true;
    AffineTransform visitedWorld_;

    int tag_ = INVALID_TAG;
    std::string name_;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;

    bool visible_ = true;
    bool closesOnBack_ = false;
    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B realColor_ = Color3B::WHITE;
    Color3B displayedColor_ = Color3B::WHITE;
    bool cascadeColor_ = false;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool running_ = false;
    void* userData_ = nullptr;

    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;
};

} // namespace eng
