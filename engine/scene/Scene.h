#pragma once
// The root of a tree that the director runs: as large as the design resolution,
// placed by its bottom-left corner at the origin.

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

} // namespace eng
