#pragma once
// The opening's cut-in: three pictures slide in over a black screen, one a second,
// with a bite sound; after 6 s everything fades and "CutinLayer" is announced. The
// pictures are drawn for a screen 1136 high and are fitted to the screen's height.
// In a story replay a close button ends the replay instead ("userevent").

#include "widgets/PopupFrame.h"

#include <string>

class CutinLayer : public PopupFrame {
public:
    using PopupFrame::init;
    static constexpr int kPictureCount = 3;

    // `name` names the cut-in; only the opening's exists.
    static CutinLayer* create(const std::string& name);
    bool init(const std::string& name);

    void startAnimation();
    // Picture n (1 … 3).
    [[nodiscard]] eng::Node* getPicture(int n) const;

private:
    eng::Node* container_ = nullptr;
    eng::Node* pictures_[kPictureCount] = {};
};
