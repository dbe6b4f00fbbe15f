#pragma once
// The headless dumps and analytics lines as plain values that tests walk without
// type checks: a missing key or index reads as null. Parsed by nlohmann-json.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    [[nodiscard]] const Json& operator[](const std::string& key) const;
    [[nodiscard]] const Json& operator[](std::size_t index) const;
};

std::optional<Json> parseJson(const std::string& text);
std::optional<Json> readJsonFile(const std::string& path);

// The first node of a dump's scene tree (depth first) with this name, or null.
const Json* findNodeByName(const Json& node, const std::string& name);

} // namespace e2e
