// A spend is told by the model, not read back at the next tick or frame: the HUD, the
// open area menu's held peace and its level-up popup all show it before any frame.
#include "MainSceneFixture.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "main/StatusLayer.h"
#include "menus/MenuAreaLayer.h"
#include "menus/MenuPopupLvUpLayer.h"
#include "state/LevelUp.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"

namespace {

using fixture::MainSceneTest;

eng::Label* heldPeaceOf(eng::Node& node)
{
    if (auto* label = dynamic_cast<eng::Label*>(&node); label && node.getName() == "held_peace") return label;
    for (eng::Node* child : node.getChildren())
        if (eng::Label* found = heldPeaceOf(*child)) return found;
    return nullptr;
}

TEST_F(MainSceneTest, ALevelBoughtShowsInTheHudTheMenuAndThePopupBeforeTheNextFrame)
{
    MainGameScene* scene = startScene();
    ASSERT_NE(scene, nullptr);
    MenuAreaLayer* menu = MenuAreaLayer::create();
    MenuPopupLvUpLayer* popup = MenuPopupLvUpLayer::create(1);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(popup, nullptr);
    scene->addChild(menu, 100);
    menu->addChild(popup);
    const double price = productionRules().getAreaLevelUpCountNextLv(1);
    progress().setPeaceCount(price + 5.0);
    frames(10);
    eng::Label* held = heldPeaceOf(*menu);
    ASSERT_NE(held, nullptr);
    eng::ui::Button* button = popup->getLevelUpButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());

    ASSERT_EQ(levels::buyNextLevel(GameModel::instance(), 1), levels::Bought::Paid);
    EXPECT_EQ(scene->getStatusLayer()->getPeaceLabel()->getString(), "5");
    EXPECT_EQ(held->getString(), "5");
    EXPECT_FALSE(button->isEnabled()) << "nothing left for the next level";
}

} // namespace
