#pragma once
// Writes a packed sheet's property list: the frames dictionary (frame, offset,
// rotated, sourceColorRect, sourceSize) and the metadata (format 2, size,
// textureFileName), as the game's sprite-frame cache reads it.

#include "SheetPacker.h"

#include <string>

namespace pack {

std::string sheetPlist(const Sheet& sheet, const std::string& textureFileName);

} // namespace pack
