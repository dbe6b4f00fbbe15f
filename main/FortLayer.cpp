/*
 * Places the fort and balcony sprites once in init() and afterwards only swaps their pictures.
 * Both update methods read the current area from progress(), so a caller changes the area and the
 * fort's strength there first and then calls them.
 */
#include "main/FortLayer.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "state/GameData.h"
#include "state/Progress.h"

FortLayer* FortLayer::create(int area) { return create_func<FortLayer>::create(area); }

bool FortLayer::init(int area)
{
    if (!Layer::init()) return false;
    setCascadeOpacityEnabled(true);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();

    fort_ = eng::Sprite::create();
    fort_->setAnchorPoint({0.5f, 1.f});
    fort_->setPosition(visible.width / 2, visible.height);
    addChild(fort_, 0, kFortTag);
    // Goes by the area in progress(), not by the argument, which only the balcony below uses.
    updateImage();

    balcony_ = eng::Sprite::create();
    balcony_->setAnchorPoint({0.5f, 0.f});
    balcony_->setPosition(visible.width / 2, 0.f);
    balcony_->setTexture(imagePath(gameData().getAreaBalcony(area)));
    addChild(balcony_, 0, kBalconyTag);
    return true;
}

std::string FortLayer::imagePath(const std::string& name) { return "Images/background/" + name + ".png"; }

void FortLayer::updateImage()
{
    const int area = progress().getNowAreaNumber();
    // A maximum of 0 counts as 0 percent, which avoids the division. With 300 at most and 200
    // left, 66.67 becomes 66.
    const double hpMax = gameData().getAreaFortHpMax(area);
    // Truncated toward zero, so 0.4 % left already shows the fallen fort.
    const double percent = hpMax != 0.0 ? static_cast<long long>(100.0 / hpMax * progress().getAreaFortHp()) : 0.0;
    const std::string name = gameData().getAreaFortBg(area, static_cast<float>(percent));
    // Without a name the present picture stays.
    if (!name.empty()) fort_->setTexture(imagePath(name));
}

void FortLayer::updateBalcony()
{
    balcony_->setTexture(imagePath(gameData().getAreaBalcony(progress().getNowAreaNumber())));
}
