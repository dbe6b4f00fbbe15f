// Sprites drawn through the draw list: frames (trimmed, rotated, flipped), hit tests
// that agree with the drawn pixels under rotation, scale and mirroring, and
// changing frames in place.
#include "engine/scene/Sprite.h"

#include "engine/action/Animation.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteFrame.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace eng;

namespace {

Image solid(int w, int h, Color4B c)
{
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return image;
}

class SpriteTest : public ::testing::Test {
protected:
    // The view maps one design unit to one pixel. No frame is begun here, because render() and the
    // tests that visit nodes themselves do so.
    void SetUp() override { list.setView(DrawList::showAllView({100, 100}, {100, 100}), {100, 100}); }
    void TearDown() override { AutoreleasePool::current().drain(); }

    // Draws the tree below root into a new canvas, so nothing of an earlier picture remains. The
    // identity transform makes the root's coordinates equal to design coordinates, with y up,
    // while the returned image has y down.
    Image render(Node* root)
    {
        list.beginFrame();
        root->visit(list, AffineTransform::IDENTITY);
        list.endFrame();
        auto canvas = OffscreenCanvas::create(100, 100);
        EXPECT_TRUE(canvas);
        canvas->draw(list);
        return canvas->capture();
    }
    // The red channel is enough, as the tests using this draw a white sprite on a dark canvas.
    static bool lit(const Image& image, int x, int y) { return image.pixel(x, y)[0] > 128; }

    DrawList list;
};

} // namespace

TEST_F(SpriteTest, HitTestsAgreeWithDrawnPixelsUnderTransforms)
{
    struct Case {
        const char* name;
        float rotation, scaleX, scaleY;
        bool flipX;
    };
    const Case cases[] = {
        {"plain", 0, 1, 1, false},         {"rotated", 30, 1, 1, false}, {"scaled", 0, 2, 0.5f, false},
        {"mirrored", 45, -1.5f, 1, false}, {"flipped", 60, 1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        Node* parent = Node::create();
        parent->setPosition(50, 50);
        parent->setRotation(c.rotation);
        root->addChild(parent);
        Sprite* sprite = Sprite::create();
        // Without a texture the sprite is a plain 40x20 area, so every pixel inside it should be
        // lit.
        sprite->setTextureRect(Rect(0, 0, 40, 20));
        // The anchor is off centre, with 10 units to its left and 30 to its right. Mirroring by a
        // negative scale therefore moves the sprite, and a wrong sign in the hit test would show.
        sprite->setAnchorPoint({0.25f, 0.5f});
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setFlippedX(c.flipX);
        parent->addChild(sprite);

        const Image shot = render(root);
        int mismatches = 0, inside = 0;
        for (int py = 2; py < 98; py += 3) {
            for (int px = 2; px < 98; px += 3) {
                // Pixel centre in design points (y up).
                const Vec2 local = sprite->convertToNodeSpace({px + 0.5f, 100.f - (py + 0.5f)});
                const Rect box(Vec2::ZERO, sprite->getContentSize());
                const bool hit = box.containsPoint(local);
                // Points within a pixel of the edge may go either way.
                const float margin = 1.5f / std::min(std::fabs(c.scaleX), std::fabs(c.scaleY));
                const bool nearEdge = std::fabs(local.x) < margin || std::fabs(local.x - 40) < margin ||
                                      std::fabs(local.y) < margin || std::fabs(local.y - 20) < margin;
                if (nearEdge) continue;
                inside += hit;
                mismatches += hit != lit(shot, px, py);
            }
        }
        // Without this check, a hit test that never hits and a sprite that is never drawn would
        // agree perfectly and pass.
        EXPECT_GT(inside, 20);
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(SpriteTest, RotatedAndFlippedFramesShowThePictureUpright)
{
    // A 4x8 picture stored turned a quarter clockwise as an 8x4 region: the picture's
    // top-left corner lands in the region's top-right.
    Image stored = solid(8, 4, {255, 255, 255, 255});
    // The red patch is the 2x2 top-right corner of the stored 8x4 region, which is the picture's
    // top-left once it is turned back.
    for (int y = 0; y < 2; ++y) {
        for (int x = 6; x < 8; ++x)
            stored.pixel(x, y)[1] = stored.pixel(x, y)[2] = 0; // red
    }
    Texture* texture = Texture::createWithImage(std::move(stored));
    // The rectangle gives the picture's upright size of 4x8, although the stored pixels are 8 wide
    // and 4 high. The flag true marks the frame as rotated.
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(0, 0, 4, 8), true, Vec2::ZERO, Size(4, 8));

    for (bool flip : {false, true}) {
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(4, 8));
        sprite->setPosition(50, 50);
        sprite->setScale(5);
        sprite->setFlippedX(flip);
        const Image shot = render(sprite);
        // The sprite covers x 40..60, y 30..70 on the canvas (y down).
        const uint8_t* topLeft = shot.pixel(44, 33);
        const uint8_t* topRight = shot.pixel(55, 33);
        // At scale 5 the red patch is 10x10 pixels, covering x 40..50, or x 50..60 when flipped,
        // in rows 30..40. The two samples at x 44 and 55 must therefore swap colours.
        const uint8_t* red = flip ? topRight : topLeft;
        const uint8_t* white = flip ? topLeft : topRight;
        EXPECT_EQ(red[0], 255);
        EXPECT_EQ(red[1], 0);
        EXPECT_EQ(white[1], 255);
        // The lower part must be white with and without the flip. Red here would mean that the
        // picture was turned the wrong way.
        EXPECT_EQ(shot.pixel(45, 65)[1], 255);
    }
}

TEST_F(SpriteTest, TrimmedFramesKeepTheirPlaceInTheUntrimmedPicture)
{
    Texture* texture = Texture::createWithImage(solid(16, 16, {255, 255, 255, 255}));
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(0, 0, 4, 6), false, Vec2(1, -1), Size(8, 8));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    // Centred in 8x8 would start at (2, 1); the offset moves it by (1, -1).
    EXPECT_EQ(sprite->getLocalQuad().corner[0].position, Vec2(3, 0));
    // Corner 2 is the one opposite corner 0: (3, 0) plus the trimmed size 4x6 gives (7, 6).
    EXPECT_EQ(sprite->getLocalQuad().corner[2].position, Vec2(7, 6));
    sprite->setFlippedX(true);
    // Flipping mirrors within the untrimmed width of 8, so the right edge at 7 becomes the left
    // edge at 8 - 7 = 1. Corner 0 stays the lower left one.
    EXPECT_EQ(sprite->getLocalQuad().corner[0].position, Vec2(1, 0));
}

TEST_F(SpriteTest, ChangingTheFrameKeepsTheNode)
{
    Texture* texture = Texture::createWithImage(solid(16, 16, {255, 255, 255, 255}));
    SpriteFrame* small = SpriteFrame::createWithTexture(texture, Rect(0, 0, 4, 4));
    SpriteFrame* large = SpriteFrame::createWithTexture(texture, Rect(4, 4, 12, 8));
    Sprite* sprite = Sprite::createWithSpriteFrame(small);
    sprite->setPosition(10, 20);
    Node* child = Node::create();
    sprite->addChild(child);

    // Only the picture and the size that follows from it may change. Position and children belong
    // to the node and have to survive.
    sprite->setSpriteFrame(large);
    EXPECT_TRUE(sprite->isFrameDisplayed(large));
    EXPECT_EQ(sprite->getContentSize(), Size(12, 8));
    EXPECT_EQ(sprite->getPosition(), Vec2(10, 20));
    EXPECT_EQ(sprite->getChildrenCount(), 1u);

    sprite->setSpriteFrame(static_cast<SpriteFrame*>(nullptr)); // ignored
    EXPECT_TRUE(sprite->isFrameDisplayed(large));
    // A picture or frame that cannot be found gives null and not an empty sprite.
    EXPECT_EQ(Sprite::create("no/such/picture.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
}

TEST_F(SpriteTest, ColourAndCascadedOpacityReachTheQuad)
{
    Node* parent = Node::create();
    // The parent's opacity reaches its children only with cascading switched on. The sprite's own
    // 255 combined with 128 gives the 128 checked below.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, 10, 10));
    sprite->setColor({0, 0, 0});
    sprite->setPosition(50, 50);
    parent->addChild(sprite);
    list.beginFrame();
    parent->visit(list, AffineTransform::IDENTITY);
    ASSERT_EQ(list.quadCount(), 1u);
    EXPECT_EQ(list.vertices()[0].color, Color4B(0, 0, 0, 128));
    // A sprite without a texture goes into the list with a null texture and is drawn in plain
    // colour.
    EXPECT_EQ(list.steps()[0].texture, nullptr);

    sprite->setVisible(false);
    // Beginning a frame discards the quads of the previous one, so a count of 0 shows that the
    // hidden sprite added nothing.
    list.beginFrame();
    parent->visit(list, AffineTransform::IDENTITY);
    EXPECT_EQ(list.quadCount(), 0u);
}

TEST_F(SpriteTest, AnimateShowsSheetFramesInTurn)
{
    Texture* texture = Texture::createWithImage(solid(16, 16, {255, 255, 255, 255}));
    SpriteFrame* first = SpriteFrame::createWithTexture(texture, Rect(0, 0, 8, 8));
    SpriteFrame* second = SpriteFrame::createWithTexture(texture, Rect(8, 0, 8, 16));
    Sprite* sprite = Sprite::createWithSpriteFrame(first);
    // Each frame lasts 0.3 s, so the first covers 0..0.3 and the second 0.3..0.6. The step to 0.4
    // below lands in the second.
    Animation* animation = Animation::createWithFrames({first, second}, 0.3f);
    Animate* animate = Animate::create(animation);
    animate->startWithTarget(sprite);
    animate->step(0.f);
    EXPECT_TRUE(sprite->isFrameDisplayed(first));
    animate->step(0.4f);
    EXPECT_TRUE(sprite->isFrameDisplayed(second));
    // The content size follows the frame being shown, here from 8x8 to 8x16.
    EXPECT_EQ(sprite->getContentSize(), Size(8, 16));
    sprite->setAnimationFrame(texture); // not a frame: ignored
    EXPECT_TRUE(sprite->isFrameDisplayed(second));
}
