/*
 * Makes layouts through the shared create helper; everything else comes from Node.
 */
#include "engine/ui/Layout.h"

#include "engine/base/CreateFunc.h"

namespace eng::ui {

Layout* Layout::create() { return create_func<Layout>::create(); }

} // namespace eng::ui
