#pragma once
// The small popup in which the player types a reward code. The right code (the
// build's setting, compared whole and case-sensitive) grants three production
// boosts once per saved game (game flag 7) and shows the result panel; a wrong one
// shows the error under the field until editing begins again. The status menu adds
// it as its own child, so it goes with the menu.
//
// The field opens for typing as the panel appears. Only the text stored when
// editing ended is compared; the OK button ends an editing still running first,
// which drops any text the input method has not committed.

#include "engine/ui/TextField.h"
#include "widgets/PopupFrame.h"

#include <string>

namespace eng::ui {
class Button;
}

class MenuPopupReservationLayer : public PopupFrame, public eng::ui::TextFieldDelegate {
public:
    static constexpr int kErrorTag = 1000;
    static constexpr int kPanelTag = 1001;
    static constexpr int kFieldTag = 1002;
    static constexpr int kOkTag = 1003;
    static constexpr int kCloseTag = 1004;
    static constexpr int kMaxLength = 16;
    static constexpr int kRewardBoosts = 3;

    static MenuPopupReservationLayer* create();
    bool init() override;
    ~MenuPopupReservationLayer() override;
    void onEnter() override;

    // Replaces the input panel by the result panel.
    void openResult();
    // Shows or hides the error under the field.
    void setVisibleMessage(bool visible);
    // Fades out in 0.1 s and goes; later calls do nothing.
    void close();

    void textFieldEditingDidBegin(eng::ui::TextField* field) override;
    void textFieldEditingDidEnd(eng::ui::TextField* field) override;

    [[nodiscard]] const std::string& getEnteredText() const { return entered_; }
    [[nodiscard]] eng::ui::TextField* getTextField() const { return field_; }

private:
    void addInputPanel();
    void addField(eng::Node& frame);
    void addPanelClose(eng::Node& panel);
    void onOk();

    std::string entered_;
    eng::ui::TextField* field_ = nullptr;
    bool closing_ = false;
};
