#pragma once
// One instruction bound to a position of a story text. The message label runs it
// when its reveal reaches that position (the number of glyphs shown before it),
// passing itself as the target. Subclasses change the ink, letter size and pace,
// the music and pictures, the faces, or hand control to a tutorial action.
//
// Owned by the label's attribute list; the label's next text releases them.

#include "engine/base/Ref.h"

#include <string>

namespace eng {
class Node;
} // namespace eng

class EventBase : public eng::Ref {
public:
    ~EventBase() override = default;

    // Does nothing here; `target` is the label that reached the position.
    virtual void exec(eng::Node* target);
    // The position the instruction is bound to; -1 for an unbound one.
    [[nodiscard]] virtual int getIndex() const { return index_; }

    // The text between the first "=" and the first "]" of a tag ("" without either).
    static std::string getPara(const std::string& tag);

protected:
    EventBase() = default;

    int index_ = -1;
};
