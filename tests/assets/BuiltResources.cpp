/*
 * Answers whether required files and sheet frames are present under one resource root. A file is
 * looked up on disk at each call, while a sheet's frame names are read on first use and kept, so
 * later frame checks cost only a set lookup. The report of missing items runs each requirement
 * through the same test and returns sorted lines without repeats.
 */
#include "assets/BuiltResources.h"

#include "engine/base/Value.h"
#include "engine/io/Plist.h"

#include <algorithm>
#include <filesystem>

namespace assets {

bool BuiltResources::hasFile(const std::string& path) const
{
    return std::filesystem::is_regular_file(std::filesystem::path(root_) / path);
}

bool BuiltResources::hasFrame(const std::string& sheet, const std::string& frame)
{
    // The cache is keyed by the sheet path as given. A list without "frames" is stored as an empty
    // set, so it is not read again for the next frame, and later changes to a sheet on disk go
    // unseen by this object.
    auto found = framesBySheet_.find(sheet);
    if (found == framesBySheet_.end()) {
        std::set<std::string> names;
        const auto root = eng::plist::readFile(root_ + "/" + sheet);
        if (const auto frames = root.find("frames"); frames != root.end())
            for (const auto& [name, value] : frames->second.asValueMap())
                names.insert(name);
        found = framesBySheet_.emplace(sheet, std::move(names)).first;
    }
    return found->second.count(frame) != 0;
}

bool BuiltResources::meets(const Requirement& requirement)
{
    return requirement.kind == Requirement::Kind::File ? hasFile(requirement.name)
                                                       : hasFrame(requirement.sheet, requirement.name);
}

std::vector<std::string> BuiltResources::missing(const std::vector<Requirement>& requirements)
{
    std::vector<std::string> lines;
    for (const auto& requirement : requirements) {
        if (meets(requirement)) continue;
        const std::string what = requirement.kind == Requirement::Kind::File
                                     ? requirement.name
                                     : "frame " + requirement.name + " in " + requirement.sheet;
        lines.push_back(what + " (" + requirement.origin + ")");
    }
    std::sort(lines.begin(), lines.end());
    // std::unique drops only neighbouring repeats, so the sort has to come first. The origin is
    // part of the line: one name needed from two places stays as two lines.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

std::vector<std::string> BuiltResources::sheets() const
{
    std::vector<std::string> out;
    const std::filesystem::path images = std::filesystem::path(root_) / "Images";
    // The recursive iterator would throw on a folder that does not exist, so that case returns an
    // empty list.
    if (!std::filesystem::is_directory(images)) return out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(images))
        if (entry.path().extension() == ".plist")
            out.push_back(std::filesystem::relative(entry.path(), root_).string());
    // Directory iteration has no set order; sorting makes the result the same on each run.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace assets
