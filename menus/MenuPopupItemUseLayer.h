#pragma once
// The result of using item 2 or 3, shown beside the item popup: what happened and,
// for the boost, the multiplier before and after, for the rare call, who came and
// where (the texts' markup names them). Closing it lets the guard display and a
// waiting tutorial step go on. Closes on "CLOSE16A6A".

#include "state/GameNumbers.h"
#include "widgets/PopupFrame.h"

class MenuPopupItemUseLayer : public PopupFrame {
public:
    using PopupFrame::init;
    static constexpr int kFrameTag = 1000;
    static constexpr int kCloseTag = 1001;

    static MenuPopupItemUseLayer* create(ItemKind item);
    bool init(ItemKind item);

    // Fades out in 0.1 s and goes; later calls do nothing.
    void close();

private:
    void onClose();

    bool closing_ = false;
};
