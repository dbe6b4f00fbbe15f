#pragma once
// One file or sprite frame that the built resources must hold, and where the
// need for it comes from (for the failure message).

#include <string>
#include <vector>

namespace assets {

struct Requirement {
    enum class Kind { File, Frame };
    Kind kind = Kind::File;
    std::string sheet; // the sheet's property list, for frames
    std::string name;  // a path under the resource root, or a frame name
    std::string origin;
};

// The requirements of an asset list (see names.txt); a line it cannot read becomes
// a requirement that can never be met, so a typo fails the check.
std::vector<Requirement> readAssetList(const std::string& path);

// The pictures, frames and sounds that the data tables under `listsDir` name.
// Sounds are left out unless `withSounds`.
std::vector<Requirement> dataRequirements(const std::string& listsDir, bool withSounds);

} // namespace assets
