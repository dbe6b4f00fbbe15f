/*
 * Sets game flag 8 to 1 through the shared ResoucesManager when startConnect is called.
 */
#include "menus/HttpConnectCheck.h"

#include "engine/base/CreateFunc.h"
#include "state/ResoucesManager.h"

HttpConnectCheck* HttpConnectCheck::create() { return create_func<HttpConnectCheck>::create(); }

void HttpConnectCheck::startConnect() { ResoucesManager::getInstance()->setGameFlag(8, 1); }
