#pragma once
// The profile card of one rare character: its name, rarity, the peace a catch
// brings, how often it was caught and the three profile texts that catches unlock,
// beside its animated picture. A character never caught shows "？？？？" over a
// moving dark silhouette.

#include "widgets/PopupFrame.h"

namespace eng {
class Sprite;
} // namespace eng

class MenuPopupRareLayer : public PopupFrame {
public:
    using PopupFrame::init;
    static constexpr int kCardTag = 2000;
    // The thirteen texts of the card, by row, from 2001.
    static constexpr int kFirstTextTag = 2001;
    static constexpr int kTextCount = 13;
    static constexpr int kPictureTag = 2100;
    static constexpr int kSilhouetteTag = 2101;
    static constexpr int kCloseButtonTag = 2102;
    static constexpr const char* kUnknown = "？？？？";

    static MenuPopupRareLayer* create(int rare);
    bool init(int rare);
    ~MenuPopupRareLayer() override;

    // Removes the card at once; later calls do nothing.
    void close();

    [[nodiscard]] int getRare() const { return rare_; }
    [[nodiscard]] eng::Node* getCard() const { return card_; }

private:
    void addDecorations();
    void addTexts();
    void addWallCaption();
    void addPicture();
    void addCloseButton();

    int rare_ = 1;
    bool caught_ = false;
    bool closing_ = false;
    eng::Node* card_ = nullptr;
    eng::Sprite* picture_ = nullptr;
};
