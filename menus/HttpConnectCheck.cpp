/*
 * Sets game flag 8 to 1 in the shared progress when startConnect runs.
 */
#include "menus/HttpConnectCheck.h"

#include "engine/base/CreateFunc.h"
#include "state/Progress.h"

HttpConnectCheck* HttpConnectCheck::create() { return create_func<HttpConnectCheck>::create(); }

void HttpConnectCheck::startConnect() { progress().setGameFlag(8, 1); }
