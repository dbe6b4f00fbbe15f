#pragma once
// A button of up to three pictures (normal, pressed, disabled) with an optional
// title. It acts when a touch that began on it ends on it; a touch that turned
// into a drag of a list or page view around it is a cancel, not a press.
// Without a pressed picture the normal one shows while pressed; without a
// disabled picture the normal one shows greyed while disabled or dimmed.

#include "engine/event/Event.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class EventListener;
class Label;
class Sprite;
class Touch;
} // namespace eng

namespace eng::ui {

// Where picture names are looked up: files under the resource root, or frames of
// the loaded sprite sheets.
enum class TextureResType { LOCAL, PLIST };

class Button : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    // Empty names leave that picture out; a button with no pictures shows only its
    // title (and is as large as the title).
    static Button* create(const std::string& normal = "", const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override { return init("", "", "", TextureResType::LOCAL); }
    virtual bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);

    void setTitleText(const std::string& text);
    [[nodiscard]] std::string getTitleText() const;
    // Empty: the font the resources ship (see WidgetMetrics.h).
    void setTitleFontName(const std::string& fontFile);
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& color);
    // The title's label (made on first use), for outline and other styling.
    Label* getTitleLabel();

    // A disabled button ignores touches.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // A dimmed (not bright) button shows its disabled picture.
    void setBright(bool bright);
    [[nodiscard]] bool isBright() const { return bright_; }
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    // Swallowing buttons keep their touches from everything behind them (default).
    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool isSwallowTouches() const { return swallow_; }
    // The button is at least this large (a title-only button the size of a finger),
    // its pictures and title centred inside.
    void setMinimumSize(const Size& size);
    // Grows a little while pressed (useful without a pressed picture).
    void setPressedActionEnabled(bool enabled) { pressedZoom_ = enabled; }

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // Whether `worldPoint` is on the button and may reach it.
    [[nodiscard]] bool hitTest(Vec2 worldPoint) const;

    // Keys that press the button as a tap would (a window's Enter and Space, the
    // digits of a button bar). The front-most button that a key can press takes it.
    void setPressedByKeys(std::vector<KeyCode> keys);
    // Acts as a tap on the button's centre would, if a finger could reach it there:
    // the button shown, enabled and in the running scene, and nothing that takes
    // touches drawn over that point. False when it could not.
    bool pressByKey();

private:
    Sprite* makePicture(const std::string& name, TextureResType type);
    void replacePicture(Sprite*& slot, const std::string& name, TextureResType type);
    [[nodiscard]] std::string titleFontFile() const;
    void updateLook();
    void updateSize();
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled();
    void report(TouchEventType type);

    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    Label* title_ = nullptr;
    std::string titleFont_;
    float titleSize_ = 24.f;
    Color3B titleColor_ = Color3B::WHITE;
    Size minimumSize_;

    EventListener* listener_ = nullptr;
    EventListener* keyListener_ = nullptr;
    std::vector<KeyCode> keys_;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool swallow_ = true;
    bool pressedZoom_ = false;
    bool zoomed_ = false;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

} // namespace eng::ui
