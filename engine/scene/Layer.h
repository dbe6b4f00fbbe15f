#pragma once
// A full-screen grouping node: the size of the design resolution, placed by its
// bottom-left corner. Screens and popups of the game derive from it.

#include "engine/scene/Node.h"

namespace eng {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

} // namespace eng
