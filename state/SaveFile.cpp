#include "state/SaveFile.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"

#include <filesystem>

namespace savefile {

namespace {

void moveAside(const std::string& path)
{
    const std::string aside = corruptPathFor(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        eng::log("save file " + path + " is unreadable and could not be moved aside: " + error.message());
    } else {
        eng::log("save file " + path + " is unreadable; kept as " + aside);
    }
}

} // namespace

std::string corruptPathFor(const std::string& path)
{
    std::string candidate = path + ".corrupt";
    for (int n = 2; std::filesystem::exists(candidate); ++n)
        candidate = path + ".corrupt-" + std::to_string(n);
    return candidate;
}

eng::ValueMap read(const std::string& path)
{
    const auto& files = eng::FileUtils::getInstance();
    if (!files.isFileExist(path)) return {};
    const auto text = files.getStringFromFile(path);
    auto parsed = text ? eng::plist::parseDocument(*text) : std::nullopt;
    if (!parsed) {
        moveAside(path);
        return {};
    }
    return std::move(*parsed);
}

} // namespace savefile
