/*
 * Checks that the pictures of the fort layer follow the saved fort hit points and area number. One
 * test calls updateImage on a layer of its own, the other goes through the running main scene and
 * its broadcast events. Both read the result back as the file name of a tagged child's texture.
 */
#include "main/FortLayer.h"

#include "MainSceneFixture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "state/GameData.h"
#include "state/Progress.h"

namespace {

using fixture::MainSceneTest;

// A missing child, a child of another type and a sprite without a texture all give "", so the
// comparison fails instead of crashing. A path without a slash comes back whole, because npos + 1
// wraps to 0.
std::string pictureOf(eng::Node* layer, int tag)
{
    auto* sprite = dynamic_cast<eng::Sprite*>(layer->getChildByTag(tag));
    if (!sprite || !sprite->getTexture()) return "";
    const std::string& path = sprite->getTexture()->getPath();
    return path.substr(path.find_last_of('/') + 1);
}

TEST_F(MainSceneTest, TheFortShowsItsDamageState)
{
    FortLayer* fort = FortLayer::create(1);
    ASSERT_NE(fort, nullptr);
    const double hpMax = gameData().getAreaFortHpMax(1);
    // The values sit around the changes: 0.51 of the maximum still shows the first picture,
    // exactly 0.5 already the second, and 0.004 the third although some hit points are left.
    const std::pair<double, const char*> cases[] = {
        {hpMax, "fort_01_01.png"},         {hpMax * 0.51, "fort_01_01.png"}, {hpMax * 0.5, "fort_01_02.png"},
        {hpMax * 0.004, "fort_01_03.png"}, {0.0, "fort_01_03.png"},
    };
    for (auto [hp, picture] : cases) {
        progress().setAreaFortHp(hp);
        fort->updateImage();
        EXPECT_EQ(pictureOf(fort, FortLayer::kFortTag), picture) << hp;
    }
    EXPECT_EQ(pictureOf(fort, FortLayer::kBalconyTag), "balcony_01.png");
}

TEST_F(MainSceneTest, ChangingTheAreaSwapsFortAndBalconyAndRepairsTheFort)
{
    MainGameScene* scene = startScene();
    ASSERT_NE(scene, nullptr);
    progress().setAreaFortHp(1.0);
    progress().setNowAreaNumber(4);
    broadcast("WSMOF894AA");
    FortLayer* fort = scene->getFortLayer();
    EXPECT_EQ(pictureOf(fort, FortLayer::kFortTag), "fort_04_01.png");
    EXPECT_EQ(pictureOf(fort, FortLayer::kBalconyTag), "balcony_04.png");
    EXPECT_DOUBLE_EQ(progress().getAreaFortHp(), gameData().getAreaFortHpMax(4));

    // A battle's damage redraws the fort only.
    progress().setAreaFortHp(0.0);
    broadcast("WSMOF894A9");
    EXPECT_EQ(pictureOf(fort, FortLayer::kFortTag), "fort_04_03.png");
}

} // namespace
