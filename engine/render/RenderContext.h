#pragma once
// What a node draws into during the scene walk. The scene graph only knows this
// interface; the renderer behind it (SDL, or a recorder in tests) collects the
// frame's quads and submits them in batches.

namespace eng {

class RenderContext {
public:
    virtual ~RenderContext() = default;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
};

} // namespace eng
