#pragma once
// A popup that sums something up: a title, rows of a caption and its value, an
// optional closing note, and a button to go on. The welcome back after an absence
// and the run's summary at the game clear use it. It closes on its buttons and on
// "close everything", fading out and removing itself.

#include "widgets/PopupFrame.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {
class Label;
}

class SummaryPopup : public PopupFrame {
public:
    using PopupFrame::init;
    using Row = std::pair<std::string, std::string>;
    static constexpr const char* kWindowFile = "Images/other/popup_m.png";
    static constexpr int kWindowTag = 3000;
    static constexpr int kTitleTag = 3001;
    static constexpr int kNoteTag = 3002;
    static constexpr int kOkButtonTag = 3003;
    // Row i's caption is kFirstRowTag + 2 i, its value the tag after.
    static constexpr int kFirstRowTag = 3100;
    static constexpr int kMaxRows = 8;
    static constexpr const char* kOkTitle = "OK";

    static SummaryPopup* create(const std::string& title, const std::vector<Row>& rows, const std::string& note = "");
    bool init(const std::string& title, const std::vector<Row>& rows, const std::string& note);
    ~SummaryPopup() override;

    // Writes the rows and the note anew (the popup keeps its place on the screen).
    void showRows(const std::vector<Row>& rows, const std::string& note);
    void close();

    [[nodiscard]] eng::Node* getWindow() const { return window_; }
    [[nodiscard]] bool isClosing() const { return closing_; }

private:
    void addButtons();

    eng::Node* window_ = nullptr;
    eng::Node* rows_ = nullptr;
    bool closing_ = false;
};
