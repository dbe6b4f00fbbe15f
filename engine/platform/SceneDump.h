#pragma once
// The headless `dump`: the scene tree and the store as one JSON object,
// {"scene": NODE, "store": {"int": {…}, "double": {…}, "bool": {…}, "string": {…}},
//  "time_ms": N, "overlay": NODE, "notice": NODE}
// where NODE is {"class", "name", "tag", "visible" (own flag), "shown" (it and every
// ancestor visible), "opacity" (displayed), "rect" ([x, y, w, h] world bounds in
// design points), "z", "children" (in drawing order)}, plus "scale" ([x, y], the
// node's own, only when it is not [1, 1]), "text" for labels and
// text fields and "enabled" and "bright" for buttons. Keys keep this order, store
// maps are sorted by key, texts that are not valid UTF-8 have U+FFFD in place of
// the broken bytes and non-finite numbers are null, so the text always parses.
// "overlay" is the director's overlay (what the host draws over the game) and
// "notice" its notification node (notices to the player), each only when there is one.

#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Node;
}

namespace eng::platform {

// The C++ class of `node` without namespaces, e.g. "Sprite", "TalkLayer".
std::string classNameOf(const Node& node);

// `store` holds the maps under "int", "double", "bool" and "string" (missing ones
// are written empty); a null scene is written as null; a null overlay or notice is left out.
// Nodes whose class is in `classesLeftOut` are not written, nor anything below them.
std::string sceneDumpJson(const Node* scene, const ValueMap& store, int64_t timeMs, const Node* overlay = nullptr,
                          const Node* notice = nullptr, const std::vector<std::string>& classesLeftOut = {});

} // namespace eng::platform
