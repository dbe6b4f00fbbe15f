/*
 * Fills a rectangle with one colour. The colour is kept as the node's own colour and opacity, and
 * drawing uses the displayed values, so later colour changes and cascading parents tint or fade
 * the fill.
 */
#include "engine/scene/LayerColor.h"

#include "engine/base/CreateFunc.h"
#include "engine/render/RenderContext.h"

namespace eng {

LayerColor* LayerColor::create() { return create_func<LayerColor>::create(); }
LayerColor* LayerColor::create(const Color4B& color) { return create_func<LayerColor>::create(color); }
LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    return create_func<LayerColor>::create(color, width, height);
}

// Alpha 0 makes this fully transparent: draw returns early until the opacity is raised.
bool LayerColor::init() { return initWithColor({0, 0, 0, 0}); }

bool LayerColor::initWithColor(const Color4B& color)
{
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!initWithColor(color)) return false;
    // Must follow the shorter overload, whose Layer::init has just set the full design size.
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(RenderContext& context, const AffineTransform& nodeToWorld)
{
    const Size size = getContentSize();
    if (size.width <= 0.f || size.height <= 0.f || getDisplayedOpacity() == 0) return;
    // The corners are transformed one by one, so the fill follows rotation as well as scale.
    QuadCorners quad{{{nodeToWorld.apply({0.f, 0.f}), {}},
                      {nodeToWorld.apply({size.width, 0.f}), {}},
                      {nodeToWorld.apply({size.width, size.height}), {}},
                      {nodeToWorld.apply({0.f, size.height}), {}}}};
    context.drawQuad(nullptr, quad, Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

} // namespace eng
