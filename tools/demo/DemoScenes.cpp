/*
 * Builds two scenes that replace each other with a cross-fade. DemoMainLayer::init puts the
 * background behind everything and then lets one method per feature add its own nodes, placed
 * mostly by distance from the top of the visible area. The layer is also the data source of its
 * list, so the table calls back into it for the row count, sizes and cells. Each switch creates a
 * new scene, so nothing, the tap count included, carries over from one visit to the next.
 */
#include "DemoScenes.h"

#include "engine/action/Actions.h"
#include "engine/action/Animation.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextField.h"

#include <string>

using namespace eng;

namespace {

constexpr const char* FONT = "fonts/FGRetroGothic.ttf";
constexpr Color4B BACKGROUND{236, 244, 250, 255};
constexpr Color4B INK{87, 62, 28, 255};
constexpr float CROSS_FADE_SECONDS = 1.f;
// addPages indexes this with its page number, so it needs at least as many entries as there are
// pages.
const Color4B PAGE_COLORS[] = {{240, 120, 120, 255}, {120, 200, 130, 255}, {110, 150, 240, 255}};

Label* makeLabel(const std::string& text, float size, Color4B color = INK)
{
    Label* label = Label::createWithTTF(text, FONT, size);
    if (label) label->setTextColor(color);
    return label;
}

ui::Button* makeButton(const std::string& title)
{
    // PLIST makes the image names sprite frame names, so the sheet that holds them must be loaded
    // before a button is made.
    ui::Button* button = ui::Button::create("btn_m_on.png", "btn_m_off.png", "", ui::TextureResType::PLIST);
    button->setTitleFontName(FONT);
    button->setTitleFontSize(30.f);
    button->setTitleText(title);
    return button;
}

Scene* sceneWith(Layer* layer)
{
    Scene* scene = Scene::create();
    // If the layer could not be created, the result is still a valid but empty scene.
    if (layer) scene->addChild(layer);
    return scene;
}

} // namespace

Scene* DemoMainLayer::createScene() { return sceneWith(create_func<DemoMainLayer>::create()); }

bool DemoMainLayer::init()
{
    if (!Layer::init()) return false;
    setName("main");
    const Size size = Director::getInstance()->getVisibleSize();
    // Depth -1 keeps the background behind the children added at the default depth.
    addChild(LayerColor::create(BACKGROUND, size.width, size.height), -1);
    addTitle();
    addAnimation();
    addCounterButton();
    addTextField();
    addPages();
    addList();
    addNextButton();
    return true;
}

void DemoMainLayer::addTitle()
{
    const Size size = Director::getInstance()->getVisibleSize();
    Label* title = makeLabel("ぴーすのエンジン見本：シート、文字、ボタン、ページ、リスト、入力欄と場面の切り替え。"
                             "Latin words stay whole when the line wraps.",
                             30.f, {255, 255, 255, 255});
    title->setName("title");
    title->enableOutline(INK, 3);
    title->setMaxLineWidth(520.f);
    title->setAnchorPoint({0.5f, 1.f});
    title->setPosition(size.width / 2, size.height - 20.f);
    addChild(title);
}

void DemoMainLayer::addAnimation()
{
    const Size size = Director::getInstance()->getVisibleSize();
    Sprite* guard = Sprite::createWithSpriteFrameName("guard_01_01.png");
    // Without the first frame there is no sprite to animate, and the rest of the scene goes on
    // without it.
    if (!guard) return;
    guard->setName("animation");
    guard->setScale(0.4f);
    guard->setPosition(140.f, size.height - 300.f);
    auto* animation = Animation::create();
    for (const char* frame : {"guard_01_01.png", "guard_01_02.png"}) {
        // A frame that is not in the cache is left out, so the animation never receives a null
        // frame.
        if (SpriteFrame* sheetFrame = SpriteFrameCache::getInstance().getSpriteFrameByName(frame)) {
            animation->addFrame(sheetFrame);
        }
    }
    // With both frames present one round takes 0.6 seconds, and RepeatForever keeps it going while
    // the sprite runs its actions.
    animation->setDelayPerUnit(0.3f);
    guard->runAction(RepeatForever::create(Animate::create(animation)));
    addChild(guard);
}

void DemoMainLayer::addCounterButton()
{
    const Size size = Director::getInstance()->getVisibleSize();
    Label* count = makeLabel("押した回数: 0", 26.f);
    count->setName("count");
    count->setPosition(430.f, size.height - 370.f);
    addChild(count);

    ui::Button* button = makeButton("押してね");
    button->setName("button");
    button->setPosition(430.f, size.height - 290.f);
    // The listener holds plain pointers to the layer and the label. Both must outlive the button,
    // which holds here because button and label are children of this same layer. The count rises
    // before it is shown, so the first tap reads 1.
    button->addClickEventListener([this, count](Ref*) { count->setString("押した回数: " + std::to_string(++taps_)); });
    addChild(button);
}

void DemoMainLayer::addTextField()
{
    const Size size = Director::getInstance()->getVisibleSize();
    const Vec2 place(size.width / 2, size.height - 450.f);
    LayerColor* frame = LayerColor::create({255, 255, 255, 255}, 420.f, 56.f);
    // The colour layer is placed by its lower left corner, so half of its 420 by 56 size is taken
    // off to centre it on the field.
    frame->setPosition(place - Vec2(210.f, 28.f));
    addChild(frame);

    ui::TextField* field = ui::TextField::create(Size(400.f, 56.f), FONT, 28.f);
    field->setName("field");
    field->setPlaceHolder("なまえを入れてね（16文字まで）");
    field->setFontColor({87, 62, 28});
    // Keep this limit in step with the number named in the placeholder text above.
    field->setMaxLength(16);
    field->setPosition(place);
    addChild(field);
}

void DemoMainLayer::addPages()
{
    const Size size = Director::getInstance()->getVisibleSize();
    ui::PageView* pages = ui::PageView::create();
    pages->setName("pages");
    pages->setContentSize(Size(600.f, 200.f));
    // Pages are as wide as the view, so clipping hides the neighbours that would otherwise show
    // beside the current page.
    pages->setClippingEnabled(true);
    pages->setPosition(20.f, size.height - 700.f);
    for (int i = 0; i < 3; ++i) {
        ui::Layout* page = ui::Layout::create();
        page->setName("page" + std::to_string(i + 1));
        page->addChild(LayerColor::create(PAGE_COLORS[i], 600.f, 200.f));
        Label* label =
            makeLabel("ページ " + std::to_string(i + 1) + " ／ 3（左右にドラッグ）", 28.f, {255, 255, 255, 255});
        // This is the middle of the 600 by 200 page, in the page's own coordinates.
        label->setPosition(300.f, 100.f);
        page->addChild(label);
        pages->addPage(page);
    }
    addChild(pages);
}

void DemoMainLayer::addList()
{
    // The table gets this layer as its data source and is also its child, so the source is there
    // as long as the table hangs in the scene. The 300-point height shows five rows of 60 points
    // at a time.
    ui::TableView* list = ui::TableView::create(this, Size(600.f, 300.f));
    list->setName("list");
    list->setPosition(20.f, 120.f);
    addChild(list, 0);
    list->reloadData();
}

std::ptrdiff_t DemoMainLayer::numberOfCellsInTableView(ui::TableView*) { return 50; }

// The cell's background and the label's height in tableCellAtIndex are laid out for this same 600
// by 60 size and must change with it.
Size DemoMainLayer::tableCellSizeForIndex(ui::TableView*, std::ptrdiff_t) { return {600.f, 60.f}; }

ui::TableViewCell* DemoMainLayer::tableCellAtIndex(ui::TableView* table, std::ptrdiff_t index)
{
    // A cell that has scrolled out of view is reused when the table has one to give; otherwise a
    // new one is made.
    ui::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = ui::TableViewCell::create();
    // A reused cell still carries the stripe and label of its former row, which would pile up
    // under the new ones.
    cell->removeAllChildren();
    const Color4B shade = index % 2 ? Color4B{250, 250, 250, 255} : Color4B{225, 232, 240, 255};
    cell->addChild(LayerColor::create(shade, 600.f, 60.f));
    // Indexes start at 0 and the shown numbers at 1, so the 50 rows read 1 to 50.
    Label* label = makeLabel("行 " + std::to_string(index + 1), 26.f);
    label->setAnchorPoint({0.f, 0.5f});
    label->setPosition(20.f, 30.f);
    cell->addChild(label);
    return cell;
}

void DemoMainLayer::addNextButton()
{
    const Size size = Director::getInstance()->getVisibleSize();
    ui::Button* next = makeButton("次の場面へ");
    next->setName("next");
    next->setPosition(size.width / 2, 60.f);
    // The second scene is built only on the click. The listener captures nothing, so it does not
    // depend on this layer.
    next->addClickEventListener(
        [](Ref*) { Director::getInstance()->replaceScene(DemoSecondLayer::createScene(), CROSS_FADE_SECONDS); });
    addChild(next);
}

Scene* DemoSecondLayer::createScene() { return sceneWith(create_func<DemoSecondLayer>::create()); }

// Builds the second screen in the same way, with the background at depth -1 and one centred line.
bool DemoSecondLayer::init()
{
    if (!Layer::init()) return false;
    setName("second");
    const Size size = Director::getInstance()->getVisibleSize();
    addChild(LayerColor::create({40, 40, 70, 255}, size.width, size.height), -1);
    Label* line = makeLabel("二つ目の場面です", 40.f, {255, 255, 255, 255});
    line->setName("line");
    line->setPosition(size.width / 2, size.height / 2);
    addChild(line);

    ui::Button* back = makeButton("もどる");
    back->setName("back");
    back->setPosition(size.width / 2, 60.f);
    // This makes a new main layer instead of returning to the former one, so its counter starts
    // again at 0.
    back->addClickEventListener(
        [](Ref*) { Director::getInstance()->replaceScene(DemoMainLayer::createScene(), CROSS_FADE_SECONDS); });
    addChild(back);
    return true;
}
