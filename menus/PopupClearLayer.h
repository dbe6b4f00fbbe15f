#pragma once
// The congratulation when a stage story, the tutorial or the whole game is cleared,
// with a button that offers to post the achievement; a post the host reports as
// made brings its reward later. Either button returns the game to free play. The
// popup has no listener of its own: it stays until one of its buttons is used.

#include "widgets/PopupFrame.h"

namespace eng::ui {
class Button;
}
class EventLabel;

class PopupClearLayer : public PopupFrame {
public:
    using PopupFrame::init;
    // What was cleared; also the posting kind (any other value posts as kind 0).
    enum eClearFlag : int { kStageClear = 1, kTutorialClear = 2, kGameClear = 3 };
    static constexpr int kWindowTag = 2000;
    static constexpr int kUpperTextTag = 2001;
    static constexpr int kLowerTextTag = 2002;
    static constexpr int kPostButtonTag = 2003;
    static constexpr int kCloseButtonTag = 2004;
    static constexpr const char* kPostTitle = "つぶやく";

    static PopupClearLayer* create(int clearFlag);
    bool init(int clearFlag);

    [[nodiscard]] int getClearFlag() const { return flag_; }
    [[nodiscard]] eng::Node* getWindow() const { return window_; }

private:
    void addTexts();
    void addPostButton();
    void addCloseButton();
    void onPost();
    void onClose();

    int flag_ = 0;
    bool closing_ = false;
    eng::Node* window_ = nullptr;
};
