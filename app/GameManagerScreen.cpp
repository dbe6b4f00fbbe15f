/*
 * Offers screen helpers: the game's font at a given size, a check for the tall screen, and a
 * centre point.
 */
#include "app/GameManager.h"
#include "engine/platform/Director.h"

eng::TTFConfig GameManager::getFontConfig(int size) { return eng::TTFConfig(fontName(), static_cast<float>(size)); }

bool GameManager::is4inch() { return eng::Director::getInstance()->getVisibleSize().height == 1136.f; }

// The middle between y 188 and 420 below the top: a height of 1136 gives 716 and so 452; 960 gives
// 540 and so 364.
eng::Vec2 GameManager::centerArea()
{
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float top = visible.height - 320.f - 100.f;
    return {visible.width * 0.5f, top - (top - 188.f) * 0.5f};
}
