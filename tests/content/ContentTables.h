#pragma once
// The six data tables as committed under resources/lists/, read with the engine's
// property-list reader, and small helpers for the content checks.

#include "engine/base/Value.h"

#include <string>
#include <vector>

namespace content {

struct Tables {
    eng::ValueMap opening;
    eng::ValueMap messages;
    eng::ValueMap stageParameter;
    eng::ValueMap gameParameter;
    eng::ValueMap stageData;
    eng::ValueMap gat;
};

// Read once per test program.
const Tables& tables();

// The scripts the game starts by name.
std::vector<std::string> startedScripts();

// The value under `key`, or null.
const eng::Value& at(const eng::ValueMap& map, const std::string& key);

} // namespace content
