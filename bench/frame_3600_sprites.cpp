// A full field: 3,600 animated sprites of one sheet on 12 pages of a page view (one
// page on screen, the others off it), plus 150 glyphs of text. Figures:
//   frame_3600_sprites        one frame of update + draw-list build (median)
//   raster_vs_raw_sdl         the software rasteriser on that frame at 640 x 1136,
//                             against SDL_RenderGeometry called directly with the
//                             same quads, textures and batches
//   peak_memory_3600_sprites  the process's peak resident memory
#include "engine/action/Animation.h"
#include "engine/action/CompositeActions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/PageView.h"
#include "support/RawSdlBatches.h"
#include "support/Report.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace eng;

namespace {

constexpr float kWidth = 640.f;
constexpr float kHeight = 1136.f;
constexpr int kPages = 12;
constexpr int kSpritesPerPage = 300;
const char* kFont = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";

// A 512 x 512 sheet of 8 x 8 frames of 64 x 64: a figure whose colour and height
// change from frame to frame.
std::vector<SpriteFrame*> makeSheet()
{
    Image image(512, 512);
    for (int frame = 0; frame < 64; ++frame) {
        const int fx = (frame % 8) * 64, fy = (frame / 8) * 64;
        const int top = 8 + frame % 8;
        for (int y = top; y < 60; ++y) {
            for (int x = 16; x < 48; ++x) {
                uint8_t* p = image.pixel(fx + x, fy + y);
                p[0] = static_cast<uint8_t>(80 + frame * 2);
                p[1] = static_cast<uint8_t>(200 - frame);
                p[2] = static_cast<uint8_t>(40 + y);
                p[3] = 255;
            }
        }
    }
    Texture* sheet = Texture::createWithImage(std::move(image));
    std::vector<SpriteFrame*> frames;
    for (int frame = 0; frame < 64; ++frame) {
        SpriteFrame* f =
            SpriteFrame::createWithTexture(sheet, Rect(float((frame % 8) * 64), float((frame / 8) * 64), 64.f, 64.f));
        f->retain();
        frames.push_back(f);
    }
    return frames;
}

// A walker that steps through four frames every 0.15 s, as the field's people do.
double peakMemoryMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

Scene* buildField(const std::vector<SpriteFrame*>& frames)
{
    // Sixteen walking cycles of four frames, 0.15 s each, as the field's people have.
    std::vector<Animation*> walks;
    for (size_t cycle = 0; cycle < 16; ++cycle) {
        walks.push_back(Animation::createWithFrames(
            {frames[cycle * 4], frames[cycle * 4 + 1], frames[cycle * 4 + 2], frames[cycle * 4 + 3]}, 0.15f));
    }
    Scene* scene = Scene::create();
    auto* pages = ui::PageView::create();
    pages->setContentSize({kWidth, kHeight});
    for (int page = 0; page < kPages; ++page) {
        Layer* layer = Layer::create();
        ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0, 0, kWidth, kHeight));
        layer->addChild(clip);
        for (int i = 0; i < kSpritesPerPage; ++i) {
            const size_t cycle = static_cast<size_t>((page + i) % 16);
            Sprite* walker = Sprite::createWithSpriteFrame(frames[cycle * 4]);
            walker->runAction(RepeatForever::create(Animate::create(walks[cycle])));
            walker->setPosition(float(20 + (i * 37) % 600), float(40 + (i * 53) % 900));
            walker->setScale(0.6f + float(i % 5) * 0.1f);
            walker->setFlippedX(i % 2 == 0);
            clip->addChild(walker);
        }
        pages->addPage(layer);
    }
    scene->addChild(pages);

    std::string text;
    const std::u32string sample = U"むかしむかし、あるところに小さな国がありました。";
    while (decodeUtf8(text).size() < 150)
        text += encodeUtf8(sample);
    text = encodeUtf8(decodeUtf8(text).substr(0, 150));
    Label* label = Label::createWithTTF(TTFConfig(kFont, 28), text, TextHAlignment::LEFT, 520);
    if (label) {
        label->setPosition(kWidth / 2, 200);
        label->setTextColor({87, 62, 28, 255});
        scene->addChild(label);
    }
    return scene;
}

} // namespace

int main()
{
    Director* director = Director::getInstance();
    director->setDesignResolutionSize(kWidth, kHeight);
    director->setFrameSize(kWidth, kHeight);
    DrawList list;
    list.setView(DrawList::showAllView({kWidth, kHeight}, {kWidth, kHeight}), {kWidth, kHeight});
    director->setRenderContext(&list);

    const std::vector<SpriteFrame*> frames = makeSheet();
    director->runWithScene(buildField(frames));
    for (int i = 0; i < 30; ++i)
        director->drawScene(1.f / 60.f); // settle, fill the glyph pages

    const double frameMs = bench::medianMs([&] { director->drawScene(1.f / 60.f); }, 600, 30);
    bench::report("frame_3600_sprites", frameMs, "ms", "<=", 1.0);
    std::fprintf(stderr, "frame: %zu quads in %zu batches\n", list.quadCount(), list.batchCount());

    const auto raster = bench::timeRasterAgainstRaw(list, static_cast<int>(kWidth), static_cast<int>(kHeight));
    if (!raster) return 1;
    std::fprintf(stderr, "raster: ours %.3f ms, raw %.3f ms\n", raster->oursMs, raster->rawMs);
    bench::report("raster_vs_raw_sdl", raster->oursMs / raster->rawMs, "ratio", "<=", 1.25);

    bench::report("peak_memory_3600_sprites", peakMemoryMb(), "MB", "<=", 150.0);

    director->reset();
    for (SpriteFrame* frame : frames)
        frame->release();
    AutoreleasePool::current().drain();
    return 0;
}
