#pragma once
// The two answers of a question in the small popup window, side by side below its
// text: the action at the left, もどる at the right. The confirmations and the quit
// question build theirs here, so both read and tap alike.

#include "engine/base/Geometry.h"

#include <string>

namespace eng {
class Node;
namespace ui {
class Button;
}
} // namespace eng

namespace answers {

// Half the distance between the two answers' middles.
inline constexpr float kHalfSpacing = 130.f;

// A button titled `title` and named `name` at `offset` from the middle of `window`.
eng::ui::Button* add(eng::Node& window, const std::string& title, const char* name, eng::Vec2 offset);

// Where that button's middle is on a screen of `visible` design points, for scripts
// that answer as a finger would (the window stands in the middle of the screen).
eng::Vec2 onScreen(const eng::Size& visible, eng::Vec2 offset);

} // namespace answers
