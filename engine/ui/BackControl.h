#pragma once
// The back key (Escape on the desktop) closes what is open before anything else:
// it taps the middle of the front-most shown node marked with setClosesOnBack (a
// disabled button does not count), so whatever would catch a finger there (a
// tutorial's mask, a cover) catches the key too.

namespace eng {
class Node;
namespace ui {

// The last such node in drawing order under `root`, or null.
Node* frontMostBackControl(Node& root);
// A tap (down and up) at the middle of `node`, as a finger would make it.
void tapAsFinger(const Node& node);

} // namespace ui
} // namespace eng
