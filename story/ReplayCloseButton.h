#pragma once
// The close button of a replayed story (top right): it disables itself at the
// first press and then calls `onClose`, so a replay is closed only once.

#include <functional>

namespace eng::ui {
class Button;
} // namespace eng::ui

eng::ui::Button* makeReplayCloseButton(std::function<void()> onClose);
