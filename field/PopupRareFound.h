#pragma once
// The popup of a rare character caught for the first time: its picture, its name
// and a button to post the find to the social network. Fades in over a dark cover
// and fades out when closed (by the close button or after posting).

#include "widgets/PopupFrame.h"

class PopupRareFound : public PopupFrame {
public:
    using PopupFrame::init;
    static constexpr int kWindowTag = 2000;
    static constexpr int kPostButtonTag = 2001;
    static constexpr int kCloseButtonTag = 2002;
    static constexpr const char* kPostTitle = "つぶやく";

    static PopupRareFound* create(int rare);
    bool init(int rare);
    // Brings the icon ads back.
    ~PopupRareFound() override;

    // Fades out and removes the popup; later calls do nothing.
    void close();

    [[nodiscard]] int getRareNumber() const { return rare_; }

private:
    void addFilledWindow();
    void addTexts(eng::Node& window);
    void addPostButton(eng::Node& window);
    void addCharacter(eng::Node& window);
    void addCloseButton(eng::Node& window);

    int rare_ = 0;
    bool closing_ = false;
};
