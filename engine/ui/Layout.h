#pragma once
// A plain container with a size, used as a page of a page view: the page view
// gives each layout page its own size.

#include "engine/scene/Node.h"

namespace eng::ui {

class Layout : public Node {
public:
    static Layout* create();
};

} // namespace eng::ui
