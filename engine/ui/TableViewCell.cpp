/*
 * Makes empty cells, which carry NO_INDEX until a table places them.
 */
#include "engine/ui/TableViewCell.h"

#include "engine/base/CreateFunc.h"

namespace eng::ui {

TableViewCell* TableViewCell::create() { return create_func<TableViewCell>::create(); }

} // namespace eng::ui
