#pragma once
// A draw list's batches handed to SDL_RenderGeometry directly, converted once: the
// yardstick the rasteriser is measured against (same quads, textures and batches).

#include "engine/render/DrawList.h"

#include <SDL.h>
#include <optional>
#include <vector>

namespace bench {

class RawSdlBatches {
public:
    RawSdlBatches(SDL_Renderer* renderer, const eng::DrawList& list);
    ~RawSdlBatches();
    RawSdlBatches(const RawSdlBatches&) = delete;
    RawSdlBatches& operator=(const RawSdlBatches&) = delete;

    // Clears to black and draws every batch.
    void draw(SDL_Renderer* renderer) const;

private:
    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Batch> batches_;
    std::vector<SDL_Texture*> owned_;
};

// Our rasteriser against the raw batches on an offscreen canvas of `width` × `height`,
// in interleaved rounds so both see the same machine state: the median times of
// each, in milliseconds. Nothing when no canvas can be made.
struct RasterTimes {
    double oursMs = 0.0;
    double rawMs = 0.0;
};
std::optional<RasterTimes> timeRasterAgainstRaw(const eng::DrawList& list, int width, int height);

} // namespace bench
