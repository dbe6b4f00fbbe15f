#pragma once
// The whole contents of a file as text (empty when it cannot be read), for tests
// that look at what the game wrote.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fixture {

inline std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace fixture
