#pragma once
// The shared sprite sheets, counted by the path of their list file: the first user
// loads a sheet's frames into the frame cache, the last one to let go removes them.
// Start-up adds the common sheets once and keeps them; sprites with sheets of their
// own add theirs when made and remove them when they go.
//
// Created on first use and kept for the life of the process.

#include <map>
#include <string>

// Spelled TextuerManager before.
class TextureManager {
public:
    static TextureManager* getInstance();

    // Spelled addTexuer, removeTexuer and removeAllTexuer before.
    void addTexture(const std::string& path);
    // Nothing when the sheet is not held.
    void removeTexture(const std::string& path);
    // Drops every held sheet at once.
    void removeAllTextures();

    // How many users hold the sheet (0 when none).
    [[nodiscard]] int getCount(const std::string& path) const;

    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

private:
    TextureManager() = default;

    std::map<std::string, int> counts_;
};
