/*
 * Looks each text up in the "game" record by its data key; a missing key reads as empty.
 */
#include "state/GameTexts.h"

#include "state/GameDataTables.h"

std::string GameTexts::get(TextKey key) const { return parameter(dataKeyOf(key)); }

std::string GameTexts::parameter(const char* dataKey) const
{
    return GameDataTables::field(tables_.game(), dataKey).asString();
}
