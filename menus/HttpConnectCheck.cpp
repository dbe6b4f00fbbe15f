#include "menus/HttpConnectCheck.h"

#include "engine/base/CreateFunc.h"
#include "state/ResourcesManager.h"

HttpConnectCheck* HttpConnectCheck::create() { return create_func<HttpConnectCheck>::create(); }

void HttpConnectCheck::startConnect() { ResourcesManager::getInstance()->setGameFlag(8, 1); }
