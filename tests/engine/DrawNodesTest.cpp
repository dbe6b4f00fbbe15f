// The drawing node kinds in a scene walk: batching of a sheet's sprites, clipping by
// rectangle and by stencil (the silhouette of a picture), bar gauges, nine-slices.
#include "engine/action/Animation.h"
#include "engine/action/CompositeActions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// 16x16: a white disc of radius 6 in the middle, transparent around it.
Texture* discTexture()
{
    Image image(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const float dx = x + 0.5f - 8.f, dy = y + 0.5f - 8.f;
            uint8_t* p = image.pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = dx * dx + dy * dy <= 36.f ? 255 : 0;
        }
    }
    return Texture::createWithImage(std::move(image));
}

class DrawNodesTest : public ::testing::Test {
protected:
    void SetUp() override { list.setView(DrawList::showAllView({100, 100}, {100, 100}), {100, 100}); }
    void TearDown() override { AutoreleasePool::current().drain(); }

    void walk(Node* root)
    {
        list.beginFrame();
        root->visit(list, AffineTransform::IDENTITY);
        list.endFrame();
    }
    Image render(Node* root, Color4B clear = {255, 255, 255, 255})
    {
        walk(root);
        auto canvas = OffscreenCanvas::create(100, 100);
        EXPECT_TRUE(canvas);
        canvas->draw(list, clear);
        return canvas->capture();
    }
    // Canvas pixel at design point (x, y).
    static const uint8_t* at(const Image& image, int x, int y) { return image.pixel(x, 99 - y); }

    DrawList list;
};

} // namespace

TEST_F(DrawNodesTest, ManySpritesOfOneSheetOnManyPagesAreOneDrawCall)
{
    Texture* sheet = discTexture();
    SpriteFrame* frame = SpriteFrame::createWithTexture(sheet, Rect(0, 0, 16, 16));
    Node* pages = Node::create();
    for (int page = 0; page < 12; ++page) {
        Node* layer = Node::create();
        layer->setPosition(page * 200.f, 0.f); // only the first page is on screen
        for (int i = 0; i < 300; ++i) {
            Sprite* sprite = Sprite::createWithSpriteFrame(frame);
            sprite->setPosition(float(i % 20) * 5.f, float(i / 20) * 6.f);
            sprite->setRotation(float(i));
            layer->addChild(sprite);
        }
        pages->addChild(layer);
    }
    walk(pages);
    EXPECT_EQ(list.quadCount(), 300u);
    EXPECT_EQ(list.batchCount(), 1u);
    auto canvas = OffscreenCanvas::create(100, 100);
    ASSERT_TRUE(canvas);
    canvas->draw(list);
    EXPECT_EQ(canvas->rasterizer().getDrawCallCount(), 1);
}

TEST_F(DrawNodesTest, RectangleClippingCutsItsChildrenAndSplitsTheBatch)
{
    Texture* sheet = discTexture();
    Node* root = Node::create();
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0, 0, 50, 100));
    root->addChild(clip);
    LayerColor* inside = LayerColor::create({255, 0, 0, 255}, 100, 100);
    clip->addChild(inside);
    Sprite* before = Sprite::createWithTexture(sheet);
    Sprite* after = Sprite::createWithTexture(sheet);
    before->setPosition(80, 80);
    after->setPosition(80, 20);
    root->addChild(before, -1);
    root->addChild(after, 1);

    const Image shot = render(root);
    EXPECT_EQ(list.batchCount(), 3u);
    EXPECT_EQ(at(shot, 25, 50)[1], 0);   // red inside the clip
    EXPECT_EQ(at(shot, 75, 50)[1], 255); // cut away
    // A clip entirely off screen skips its subtree.
    clip->setPosition(200, 0);
    walk(root);
    EXPECT_EQ(list.quadCount(), 2u);
}

TEST_F(DrawNodesTest, StencilClippingDrawsASilhouetteOfThePicture)
{
    // As the collection card shows an uncaught character: the picture is the stencil
    // (alpha above 0 counts) of a plain dark rectangle of its size.
    Sprite* picture = Sprite::createWithTexture(discTexture());
    picture->setScale(5.f); // the disc: radius 30 around the middle
    ClippingNode* clip = ClippingNode::create(picture);
    clip->setAlphaThreshold(0.f);
    clip->setPosition(50, 50);
    Sprite* shade = Sprite::create();
    shade->setTextureRect(Rect(0, 0, 80, 80));
    shade->setColor({91, 63, 24});
    shade->setScale(1.f);
    clip->addChild(shade);

    const Image shot = render(clip);
    const uint8_t* centre = at(shot, 50, 50);
    EXPECT_EQ(centre[0], 91);
    EXPECT_EQ(centre[1], 63);
    EXPECT_EQ(centre[2], 24);
    EXPECT_EQ(at(shot, 50, 76)[0], 91);  // inside the disc's edge
    EXPECT_EQ(at(shot, 12, 12)[0], 255); // in the picture's square, outside the disc
    EXPECT_EQ(at(shot, 50, 95)[0], 255); // outside the picture

    clip->setInverted(true);
    const Image inverted = render(clip);
    EXPECT_EQ(at(inverted, 50, 50)[0], 255);
    EXPECT_EQ(at(inverted, 12, 12)[0], 91);
}

TEST_F(DrawNodesTest, BarGaugesShowTheirShareFromTheMidpoint)
{
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        Rect shown;
    };
    const Case cases[] = {
        {{0.5f, 0.f}, {0.f, 1.f}, 50.f, {0.f, 0.f, 1.f, 0.5f}},    // fills upward
        {{0.f, 1.f}, {1.f, 0.f}, 25.f, {0.f, 0.f, 0.25f, 1.f}},    // fills from the left
        {{1.f, 0.5f}, {1.f, 0.f}, 25.f, {0.75f, 0.f, 0.25f, 1.f}}, // from the right
        {{0.5f, 0.5f}, {1.f, 0.f}, 50.f, {0.25f, 0.f, 0.5f, 1.f}}, // from the middle out
        {{0.f, 1.f}, {1.f, 0.f}, 150.f, {0.f, 0.f, 1.f, 1.f}},     // clamped to 100
    };
    Sprite* bar = Sprite::create();
    bar->setTextureRect(Rect(0, 0, 40, 20));
    for (const Case& c : cases) {
        ProgressTimer* gauge = ProgressTimer::create(bar);
        gauge->setType(ProgressTimer::Type::BAR);
        gauge->setMidpoint(c.midpoint);
        gauge->setBarChangeRate(c.rate);
        gauge->setPercentage(c.percent);
        const Rect shown = gauge->getShownFraction();
        EXPECT_NEAR(shown.getMinX(), c.shown.getMinX(), 1e-5f);
        EXPECT_NEAR(shown.getMinY(), c.shown.getMinY(), 1e-5f);
        EXPECT_NEAR(shown.size.width, c.shown.size.width, 1e-5f);
        EXPECT_NEAR(shown.size.height, c.shown.size.height, 1e-5f);
    }

    ProgressTimer* gauge = ProgressTimer::create(bar);
    gauge->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    gauge->setMidpoint({0.f, 1.f});
    gauge->setBarChangeRate({1.f, 0.f});
    gauge->setPercentage(25.f);
    walk(gauge);
    ASSERT_EQ(list.quadCount(), 1u);
    EXPECT_FLOAT_EQ(list.vertices()[1].x - list.vertices()[0].x, 10.f);
    gauge->setPercentage(0.f);
    walk(gauge);
    EXPECT_EQ(list.quadCount(), 0u);
}

TEST_F(DrawNodesTest, NineSlicesKeepTheirCapsWhenStretched)
{
    Image image(10, 20);
    for (size_t i = 0; i < image.rgba.size(); ++i)
        image.rgba[i] = 255;
    Texture* texture = Texture::createWithImage(std::move(image));
    // Left cap 1, centre 8 wide; top cap 4, centre 12 tall.
    Sprite* picture = Sprite::createWithTexture(texture, Rect(0, 0, 10, 20));
    Scale9Sprite* bar = Scale9Sprite::createWithSpriteFrame(picture->getSpriteFrame(), Rect(1, 4, 8, 12));
    EXPECT_EQ(bar, nullptr); // a plain texture sprite has no frame to share
    bar = Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 10, 20)),
                                              Rect(1, 4, 8, 12));
    ASSERT_NE(bar, nullptr);
    bar->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    bar->setContentSize({10, 90});
    walk(bar);
    ASSERT_EQ(list.quadCount(), 9u);
    // Pixel rows (y down) of the first column's three pieces: 4, 82 and 4 tall.
    auto height = [&](size_t quad) { return list.vertices()[quad * 4].y - list.vertices()[quad * 4 + 3].y; };
    EXPECT_FLOAT_EQ(height(0), 4.f);
    EXPECT_FLOAT_EQ(height(3), 82.f);
    EXPECT_FLOAT_EQ(height(6), 4.f);
    EXPECT_FLOAT_EQ(list.vertices()[1].x - list.vertices()[0].x, 1.f);
}

TEST_F(DrawNodesTest, TheStencilPlaysItsAnimationWhileTheClippingNodeRuns)
{
    Texture* sheet = discTexture();
    SpriteFrame* first = SpriteFrame::createWithTexture(sheet, Rect(0, 0, 8, 16));
    SpriteFrame* second = SpriteFrame::createWithTexture(sheet, Rect(8, 0, 8, 16));
    Sprite* picture = Sprite::createWithSpriteFrame(first);
    picture->runAction(RepeatForever::create(Animate::create(Animation::createWithFrames({first, second}, 0.3f))));
    ClippingNode* clip = ClippingNode::create(picture);

    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    scene->addChild(clip);
    director->runWithScene(scene);
    EXPECT_TRUE(picture->isRunning());
    for (int frame = 0; frame < 24; ++frame)
        director->drawScene(1.f / 60.f); // 0.4 s
    EXPECT_TRUE(picture->isFrameDisplayed(second));

    picture->retain(); // looked at after its clipping node is gone
    clip->removeFromParent();
    EXPECT_FALSE(picture->isRunning());
    picture->release();
    director->reset();
}
