/*
 * Converts a draw list once into SDL vertex and index arrays, replays them with plain SDL calls
 * and times that against our own rasteriser. Conversion and texture upload happen in the
 * constructor, so the timed drawing is only the clear and the submission of the batches. The
 * textures belong to the renderer they were made with: drawing must use that same renderer, and it
 * must outlive the batches.
 */
#include "support/RawSdlBatches.h"

#include "engine/render/Image.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/Texture.h"
#include "support/Report.h"

#include <algorithm>
#include <utility>

namespace bench {

RawSdlBatches::RawSdlBatches(SDL_Renderer* renderer, const eng::DrawList& list)
{
    // Remembers which source texture was uploaded as which SDL texture, so steps that share a
    // texture upload it once.
    std::vector<std::pair<const eng::Texture*, SDL_Texture*>> made;
    for (const eng::DrawStep& step : list.steps()) {
        if (step.kind != eng::DrawStep::Kind::Quads) continue;
        // A step without a texture keeps the null pointer, which SDL draws as plain vertex
        // colours.
        Batch batch{nullptr, {}, {}};
        if (step.texture) {
            SDL_Texture* texture = nullptr;
            for (auto& [source, uploaded] : made) {
                if (source == step.texture) texture = uploaded;
            }
            if (!texture) {
                const eng::Image& image = step.texture->getImage();
                texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                            image.height);
                // The last argument is the length of a row in bytes: four per pixel, with no
                // padding between rows.
                SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                made.emplace_back(step.texture, texture);
                owned_.push_back(texture);
            }
            batch.texture = texture;
        }
        for (uint32_t q = 0; q < step.quadCount; ++q) {
            // Indices count from the start of the batch, not of the draw list. The second quad has
            // base 4 and becomes the triangles 4, 5, 6 and 4, 6, 7.
            const int base = static_cast<int>(batch.vertices.size());
            for (int corner = 0; corner < 4; ++corner) {
                const eng::DrawVertex& v = list.vertices()[(step.firstQuad + q) * 4 + static_cast<uint32_t>(corner)];
                batch.vertices.push_back({{v.x, v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
            }
            batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        batches_.push_back(std::move(batch));
    }
}

RawSdlBatches::~RawSdlBatches()
{
    for (SDL_Texture* texture : owned_)
        SDL_DestroyTexture(texture);
}

void RawSdlBatches::draw(SDL_Renderer* renderer) const
{
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Batch& batch : batches_) {
        SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
    }
}

std::optional<RasterTimes> timeRasterAgainstRaw(const eng::DrawList& list, int width, int height)
{
    auto canvas = eng::OffscreenCanvas::create(width, height);
    if (!canvas) return std::nullopt;
    SDL_Renderer* renderer = canvas->rasterizer().getRenderer();
    // Declared after the canvas, so its textures are destroyed while the renderer still exists.
    const RawSdlBatches raw(renderer, list);
    std::vector<double> ours, direct;
    for (int round = 0; round < 5; ++round) {
        ours.push_back(medianMs([&] { canvas->rasterizer().draw(list); }, 20, 2));
        direct.push_back(medianMs([&] { raw.draw(renderer); }, 20, 2));
    }
    std::sort(ours.begin(), ours.end());
    std::sort(direct.begin(), direct.end());
    // The middle one of five sorted round medians, so up to two disturbed rounds cannot become the
    // result.
    return RasterTimes{ours[2], direct[2]};
}

} // namespace bench
