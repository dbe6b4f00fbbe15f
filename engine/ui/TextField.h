#pragma once
// A single-line text field. A tap on it starts editing (the system keyboard and
// IME open); a tap elsewhere, the return key or `closeKeyboard` ends it. Typed
// text arrives from the host: committed text through `insertText`, the IME's
// not-yet-committed text through `setComposition` (shown, but not part of the
// text until the IME commits it). The maximum length counts characters.
// One field edits at a time.

#include "engine/scene/Node.h"
#include "engine/ui/TextInput.h"

#include <string>

namespace eng {
class Label;
class Touch;
} // namespace eng

namespace eng::ui {

class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual void textFieldEditingDidBegin(TextField* field) { (void)field; }
    // The text as it stands when editing ends (uncommitted IME text is dropped).
    virtual void textFieldEditingDidEnd(TextField* field) { (void)field; }
    virtual void textFieldTextChanged(TextField* field, const std::string& text) { (void)field, (void)text; }
    virtual void textFieldReturn(TextField* field) { (void)field; }
};

class TextField : public Node, public ui::TextInputReceiver {
public:
    // What the keyboard's return key says, and what it is asked for; kept for
    // platforms whose keyboards show them.
    enum class ReturnType { DEFAULT, DONE, SEND, SEARCH, GO };
    enum class InputMode { ANY, EMAIL, NUMERIC, PHONE, URL, SINGLE_LINE };

    static TextField* create(Size size, const std::string& fontFile, float fontSize);
    bool init() override { return init(Size(200.f, 40.f), "", 24.f); }
    virtual bool init(Size size, const std::string& fontFile, float fontSize);
    ~TextField() override;

    // Cut to the maximum length.
    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    void setPlaceHolder(const std::string& text);
    [[nodiscard]] const std::string& getPlaceHolder() const { return placeholder_; }
    void setFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color3B& color);
    // 0 means no limit.
    void setMaxLength(int characters);
    [[nodiscard]] int getMaxLength() const { return maxLength_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    [[nodiscard]] ReturnType getReturnType() const { return returnType_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    [[nodiscard]] InputMode getInputMode() const { return inputMode_; }
    // Borrowed; the delegate must outlive the field or unset itself.
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }

    // Starts editing as if the field had been tapped.
    void openKeyboard();
    // Ends editing (the delegate hears of it once).
    void closeKeyboard() override;
    [[nodiscard]] bool isEditing() const { return ui::TextInput::receiver() == this; }
    // The field being edited, or null.
    static TextField* getEditing();

    // --- From the host's text input ------------------------------------------------
    // Appends committed text, as much as the maximum length leaves room for.
    void insertText(const std::string& text) override;
    // The IME's text under composition (empty when it ends).
    void setComposition(const std::string& text) override;
    [[nodiscard]] const std::string& getComposition() const { return composition_; }
    [[nodiscard]] bool isComposing() const override { return !composition_.empty(); }
    void deleteBackward() override;
    // The return key: the delegate hears of it, then editing ends.
    void pressReturn() override;

    void onExit() override;
    void update(float dt) override;

private:
    void refreshDisplay();
    [[nodiscard]] Rect screenRect() const;
    bool touchBegan(Touch* touch);
    void touchEnded(Touch* touch);

    std::string text_;
    std::string placeholder_;
    std::string composition_;
    int maxLength_ = 0;
    ReturnType returnType_ = ReturnType::DEFAULT;
    InputMode inputMode_ = InputMode::ANY;
    TextFieldDelegate* delegate_ = nullptr;
    Color3B textColor_ = Color3B::WHITE;
    Color3B placeholderColor_{170, 170, 170};
    Label* label_ = nullptr;
    Label* caret_ = nullptr;
    float blink_ = 0.f;
};

} // namespace eng::ui
