/*
 * Draws random walks for field sprites: an entry from either side, and wandering steps tested
 * against the sprite's own range.
 */
#include "widgets/FieldWalk.h"

#include "state/GameManager.h"
#include "widgets/DepthBaseSprite.h"

FieldEntry drawFieldEntry(int nearZ, int farZ)
{
    const bool fromRight = GameManager::getRand(0, 1) == 0;
    const float startX = fromRight ? 600.f : -600.f;
    const int targetX = fromRight ? GameManager::getRand(0, 200) : GameManager::getRand(-200, 0);
    const int z = GameManager::getRand(nearZ, farZ);
    // Start and target share one z, so the walk runs straight across, for example from x 600 to
    // 150.
    return {{startX, 0.f, static_cast<float>(z)},
            {static_cast<float>(targetX), 0.f, static_cast<float>(z)},
            fromRight ? 1.f : -1.f};
}

std::optional<eng::Vec2> findWanderStep(const DepthBaseSprite& sprite)
{
    // The cap ends the search even where no step fits, so callers must handle an empty result.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int degrees = GameManager::getRand(0, 359);
        const int length = GameManager::getRand(10, 60);
        const eng::Vec2 step = GameManager::getAngle2Vec2(degrees, length);
        if (sprite.checkRange(step)) return step;
    }
    return std::nullopt;
}
