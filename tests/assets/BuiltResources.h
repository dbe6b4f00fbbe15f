#pragma once
// Looks up files and sheet frames in a built resource folder, reading each
// sheet's property list once with the game's own reader.

#include "assets/Requirement.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace assets {

class BuiltResources {
public:
    explicit BuiltResources(std::string root) : root_(std::move(root)) {}

    [[nodiscard]] bool hasFile(const std::string& path) const;
    [[nodiscard]] bool hasFrame(const std::string& sheet, const std::string& frame);
    [[nodiscard]] bool meets(const Requirement& requirement);

    // One line per unmet requirement: what is missing and who asked for it.
    [[nodiscard]] std::vector<std::string> missing(const std::vector<Requirement>& requirements);

    // Every sheet's property list under Images/, relative to the root.
    [[nodiscard]] std::vector<std::string> sheets() const;
    [[nodiscard]] const std::string& root() const { return root_; }

private:
    std::string root_;
    std::map<std::string, std::set<std::string>> framesBySheet_;
};

} // namespace assets
