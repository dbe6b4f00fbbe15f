#pragma once
// A picture file's width and height from its header alone, so a texture can be
// measured without decoding it: PNG, and WebP (lossless, lossy or extended), which
// the browser build's packages ship under the game's own file names.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

// Nothing when the file is none of these, is cut short or names an absurd size.
std::optional<std::pair<int, int>> pictureFileSize(const std::string& path);
// The same for the first bytes of a file (at least 30 for WebP, 24 for PNG).
std::optional<std::pair<int, int>> pictureHeaderSize(std::string_view header);

} // namespace eng
