#pragma once
// Every standard action in one include.

#include "engine/action/ActionInterval.h"
#include "engine/action/Animation.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/Ease.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/PropertyActions.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
