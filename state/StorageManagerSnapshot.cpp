// The store as one value map, for the headless driver's dump.

#include "state/StorageManager.h"

namespace {

template <class Map> eng::ValueMap toValueMap(const Map& map)
{
    eng::ValueMap out;
    for (const auto& [key, value] : map)
        out.emplace(key, eng::Value(value));
    return out;
}

} // namespace

eng::ValueMap StorageManager::snapshot() const
{
    eng::ValueMap all;
    all.emplace("int", eng::Value(toValueMap(ints_)));
    all.emplace("double", eng::Value(toValueMap(doubles_)));
    all.emplace("bool", eng::Value(toValueMap(bools_)));
    all.emplace("string", eng::Value(toValueMap(strings_)));
    return all;
}
