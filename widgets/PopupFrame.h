#pragma once
// The frame every popup stands in: a layer whose opacity cascades (fading the layer
// fades the whole popup), a dimmed cover that swallows the touches behind it, and a
// window picture centred on the visible screen (menu::growIn brings it in). A missing picture
// gives an empty window, so the popup still opens and closes.
//
// A popup derives from it, calls initFrame() first in its init, then adds and fills
// its window. The frame also holds the popup's listener of the "close everything"
// event, which goes with the popup.

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <string>

namespace eng {
class EventListenerCustom;
class Sprite;
} // namespace eng

class ModalLayer;

class PopupFrame : public eng::Layer {
public:
    // The cover: moved by `offset` from the screen's centre, of opacity `alpha`,
    // faded in over `fadeInSeconds` (0: dark at once).
    struct Cover {
        eng::Vec2 offset{};
        int alpha = 128;
        float fadeInSeconds = 0.3f;
    };

    // The small window most popups use.
    static constexpr const char* kSmallWindowFile = "Images/other/popup_s.png";

    [[nodiscard]] ModalLayer* getCover() const { return cover_; }

protected:
    // The layer and its cover; false when either cannot be made.
    bool initFrame(const Cover& cover);
    bool initFrame() { return initFrame(Cover{}); }
    // The window picture `file` in `parent` (this popup when null) at `position`
    // (the visible screen's centre when absent, or where a talk's band leaves room:
    // TalkBand.h), passing its opacity on.
    eng::Sprite* addWindow(const std::string& file, int tag, eng::Node* parent = nullptr);
    eng::Sprite* addWindow(const std::string& file, int tag, eng::Node* parent, eng::Vec2 position);
    // Runs `close` when everything open is to close (events::kCloseAll).
    void closeOnCloseAll(std::function<void()> close);
    // No longer hears that event (a popup that finishes on its own way from now on).
    void ignoreCloseAll();

private:
    ModalLayer* cover_ = nullptr;
    // Borrowed: the listener belongs to this popup; kept to stop hearing early.
    eng::EventListenerCustom* closeAllListener_ = nullptr;
};
