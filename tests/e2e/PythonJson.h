#pragma once
// Python's json module reading a file the game wrote, as an outside tool would: it
// must be strict UTF-8 JSON (no NaN or Infinity), and `condition`, a Python
// expression over `d`, must hold. `d` is the document, or for a JSON-lines file the
// list of its lines' values. The Python is the one the build found.

#include <filesystem>
#include <string>

namespace e2e {

enum class JsonLayout { Document, Lines };

// True when Python read the file and the condition held; its complaint goes to stderr.
bool pythonJsonHolds(const std::filesystem::path& file, const std::string& condition,
                     JsonLayout layout = JsonLayout::Document);

} // namespace e2e
