#include "widgets/VisibleScreen.h"

#include "engine/scene/Director.h"

namespace screen {

eng::Size visibleSize() { return eng::Director::getInstance()->getVisibleSize(); }

} // namespace screen
