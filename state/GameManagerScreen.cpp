/*
 * Derives the font setup, the screen class, the field centre and the fade sprite from the
 * director's visible size and the one font name.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "state/GameManager.h"

eng::TTFConfig GameManager::getFontConfig(int size) { return eng::TTFConfig(fontName(), static_cast<float>(size)); }

bool GameManager::is4inch() { return eng::Director::getInstance()->getVisibleSize().height == 1136.f; }

eng::Vec2 GameManager::centerArea()
{
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float top = visible.height - 320.f - 100.f;
    // The midpoint of 188 and top: at a visible height of 1136 top is 716, and 716 - 528 / 2 gives
    // y = 452.
    return {visible.width * 0.5f, top - (top - 188.f) * 0.5f};
}

eng::Sprite* GameManager::makeBlackSprite()
{
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    auto* sprite = eng::Sprite::create();
    // The sprite is created without a picture, so this rectangle gives it its size.
    sprite->setTextureRect(eng::Rect(0, 0, visible.width, visible.height));
    sprite->setPosition(eng::Vec2(visible.width / 2, visible.height / 2));
    sprite->setColor(eng::Color3B{0, 0, 0});
    return sprite;
}
