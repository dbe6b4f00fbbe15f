/*
 * Declares one-shot actions on top of ActionInstant, each doing its work in update. A clone is
 * built through create from the stored parameters alone, so no running state is carried over.
 * Reversing also yields a new action: Show and Hide give each other, a toggle gives another
 * toggle, and the rest, having no opposite here, give a copy of themselves.
 */
#pragma once
// Actions that happen at once: callbacks, visibility, placing and removing the target.

#include "engine/action/ActionInterval.h"
#include "engine/base/Geometry.h"

#include <functional>

namespace eng {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);
    bool init(std::function<void()> callback);
    [[nodiscard]] CallFunc* clone() const override;
    [[nodiscard]] CallFunc* reverse() const override { return clone(); }
    void update(float t) override;

private:
    std::function<void()> callback_;
};

// A callback that receives the target.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> callback);
    bool init(std::function<void(Node*)> callback);
    [[nodiscard]] CallFuncN* clone() const override;
    [[nodiscard]] CallFuncN* reverse() const override { return clone(); }
    void update(float t) override;

private:
    std::function<void(Node*)> callback_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    [[nodiscard]] Show* clone() const override { return create(); }
    // Defined in the .cpp because it needs Hide, which is declared further down. The return type
    // is the common base, since a Hide is not a Show.
    [[nodiscard]] ActionInstant* reverse() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    [[nodiscard]] Hide* clone() const override { return create(); }
    [[nodiscard]] ActionInstant* reverse() const override { return Show::create(); }
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    [[nodiscard]] ToggleVisibility* clone() const override { return create(); }
    // A second toggle restores what the first one changed, so the action is its own opposite.
    [[nodiscard]] ToggleVisibility* reverse() const override { return create(); }
    void update(float t) override;
};

// Takes the target out of its parent (with cleanup unless told otherwise). The
// target may be released by this, so nothing after it in a sequence runs on it.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    [[nodiscard]] RemoveSelf* clone() const override { return create(cleanup_); }
    // The reverse removes again; it does not put the target back into its parent.
    [[nodiscard]] RemoveSelf* reverse() const override { return clone(); }
    void update(float t) override;

private:
    bool cleanup_ = true;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    [[nodiscard]] Place* clone() const override { return create(position_); }
    // The target's earlier position is not recorded, so the reverse places it at the same
    // position_ again.
    [[nodiscard]] Place* reverse() const override { return clone(); }
    void update(float t) override;

private:
    Vec2 position_;
};

} // namespace eng
