#pragma once
// Script lines that leave the game as a player does: the back key, then 終了 in the
// question it opens, tapped once the window has grown to its size.

#include "app/QuitQuestionLayer.h"

#include <string>

namespace e2e {

inline std::string tapAt(eng::Vec2 point)
{
    return "tap " + std::to_string(point.x) + " " + std::to_string(point.y) + "\n";
}

// For the tall design unless told the screen's design size.
inline std::string backKeyAndQuit(eng::Size design = {640.f, 1136.f})
{
    return "key back\nwait 0.3\n" + tapAt(QuitQuestionLayer::quitButtonPosition(design));
}

inline std::string backKeyAndStay(eng::Size design = {640.f, 1136.f})
{
    return "key back\nwait 0.3\n" + tapAt(QuitQuestionLayer::backButtonPosition(design));
}

} // namespace e2e
