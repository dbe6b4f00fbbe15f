#pragma once
// Bookkeeping between a texture and the renderer back end that holds its uploaded
// copy. The back end fills the slot; a texture that dies first tells the back end
// through `forget`, and a back end that dies first clears the slots it filled.

#include <cstdint>

namespace eng {

class Texture;

class TextureUploader {
public:
    virtual ~TextureUploader() = default;
    // `texture` is being destroyed: drop its uploaded copy.
    virtual void forget(const Texture* texture) = 0;
};

struct TextureUpload {
    void* handle = nullptr;           // the back end's texture object
    uint64_t version = 0;             // pixel version that `handle` shows
    TextureUploader* owner = nullptr; // who made `handle`
};

} // namespace eng
