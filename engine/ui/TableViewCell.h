#pragma once
// One row of a table view. The data source fills it with whatever nodes the row
// shows; the table places it and remembers its index.

#include "engine/scene/Node.h"

#include <cstddef>

namespace eng::ui {

class TableViewCell : public Node {
public:
    static constexpr std::ptrdiff_t NO_INDEX = -1;

    static TableViewCell* create();

    [[nodiscard]] std::ptrdiff_t getIdx() const { return index_; }
    void setIdx(std::ptrdiff_t index) { index_ = index; }
    // Forgets the index before the cell waits for reuse.
    void reset() { index_ = NO_INDEX; }

private:
    std::ptrdiff_t index_ = NO_INDEX;
};

} // namespace eng::ui
