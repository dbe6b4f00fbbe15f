#pragma once
// A talk scene: one script of the message table played page by page over a
// background, the area photo, up to two talking characters and a message window
// with a name plate, the typewriter text and a "next" button. Each row's command
// (background, music, faces, actions) runs first, then its text is typed. The
// reader taps to finish the typing or to turn the page; after the last page the
// layer fades, announces the script name and removes itself.
//
// A talk can start at a later row: a game closed in the middle of a talk picks it
// up there (TalkResume.h holds the rule of where), with the faces, background and
// window place that the rows before it leave standing. Every page shown, and the
// end of the script, is kept in the save as the talk's checkpoint (except in a
// story replayed from the story menu).
//
// While it lives every control beneath it is masked. The caller adds it to a
// scene and calls startEvent. Tutorial actions reach it through the message
// label's parents (label → window → talk layer).

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class EventCustom;
class Label;
class Node;
class Sprite;
class Touch;
namespace ui {
class Button;
} // namespace ui
} // namespace eng

class EventFace;
class EventLabel;

class TalkLayer : public eng::Layer {
public:
    using eng::Layer::init;
    enum Tag {
        kBackground = 1000,
        kMessageLabel = 1001,
        kNamePlate = 1002,
        kWindow = 1003,
        kNextButton = 1004,
        kLeftSlot = 1005,
        kRightSlot = 1006,
        kActionButton = 10000,
    };
    // Window styles: the story window at the bottom, or a popup frame in the middle.
    static constexpr int kStoryFrame = 0;
    static constexpr int kPopupFrame = 1;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kTypingInterval = 0.1f;

    bool init(const std::string& script) { return init(script, kStoryFrame); }
    bool init(const std::string& script, int frame) { return init(script, frame, 0); }
    bool init(const std::string& script, int frame, int firstRow);
    ~TalkLayer() override;
    // While it runs, a window that a step moved to an edge keeps its band of the
    // screen for itself (widgets/TalkBand.h).
    void onEnter() override;
    void onExit() override;

    // Shows the scene (fading the whole layer in, or only the window and faces)
    // and starts the first page.
    void startEvent(bool fadeWholeLayer);
    // Reads the text and command of `row`, while there is one.
    void loadData(int row);
    // Shows the page that loadData read and moves on to the next row.
    void step();
    // The reader's "next": the next page, or the end of the script.
    void touchMessage();
    // Ends a story replay at once, under a fade to black.
    void closeUserEvent();
    // Sends the analytics event the page asked for, once.
    void checkGat();
    // Switches the window style and rebuilds the next button.
    void frameChange(int frame);
    void makeNextButton();
    // Moves the window in `seconds`: 0 centre, 1 top, 2 bottom. At the top it explains
    // a menu or a popup beneath, which the portraits step aside for.
    // Spelled framePotition before.
    void framePosition(int where, float seconds);
    // Accepts taps or not; the next button follows.
    void setTouchEnable(bool enable);
    // Hides the background, the area photo and the faces (the window stays), so the
    // screen beneath shows the control a step points at; false brings back what was
    // hidden.
    void setSceneryAside(bool aside);

    // --- For the tutorial actions and tests -------------------------------------
    [[nodiscard]] const std::string& getScriptName() const { return script_; }
    [[nodiscard]] int getFrame() const { return frame_; }
    [[nodiscard]] int getRow() const { return row_; }
    void setRow(int row) { row_ = row; }
    [[nodiscard]] int getRowCount() const { return rowCount_; }
    // The window style to switch to before the next page; -1 for none.
    void setPendingFrame(int frame) { pendingFrame_ = frame; }
    [[nodiscard]] int getPendingFrame() const { return pendingFrame_; }
    [[nodiscard]] bool isTouchEnable() const { return touchEnabled_; }
    [[nodiscard]] bool isTextRunning() const { return textRunning_; }
    [[nodiscard]] const std::string& getSpeakerName() const { return speakerName_; }
    [[nodiscard]] eng::Sprite* getWindow() const { return window_; }
    [[nodiscard]] EventLabel* getMessageLabel() const { return label_; }

private:
    void buildScene();
    void addCloseButton();
    bool windowTouched(eng::Touch* touch);
    void nextOrSkip();
    void applyFirstCommand();
    void fadeIn(bool wholeLayer);
    void switchFrameThenType(const std::string& command, const std::string& text);
    void finishScript();
    // Announces the script's end and removes the layer (and `cover`, if any).
    void announceEnd(eng::Node* cover = nullptr);
    void placeWindow();
    // The window's height on the screen, its scale included.
    [[nodiscard]] float windowHeight() const;
    // Where the window that a step moved to an edge stands, or ends its move; nothing
    // at its own place, in the centre or while hidden.
    [[nodiscard]] std::optional<eng::Rect> keptBand() const;
    void placeWindowTexts();
    // The name plate shows `name`; its picture is only drawn while it holds one.
    void showSpeaker(const std::string& name);

    void onFace(eng::EventCustom* event);
    void onBackground(eng::EventCustom* event);
    void onEndScript(eng::EventCustom* event);
    void onPageTyped(eng::EventCustom* event);
    void onPageTouch(eng::EventCustom* event);
    void showFace(const EventFace& face);
    void setFacesAside(bool aside);

    std::string script_;
    int frame_ = kStoryFrame;
    int row_ = 0;
    int rowCount_ = 0;
    // The row the talk started at (0, or where a resumed talk picks up).
    int firstRow_ = 0;
    std::string speakerName_;
    std::string rowText_;
    std::string rowCommand_;
    bool touchEnabled_ = true;
    bool textRunning_ = true;
    // Set once the end has begun, so the script is announced only once.
    bool ending_ = false;
    int pendingFrame_ = -1;
    // Where framePosition last sent the window, while it stands at an edge.
    std::optional<eng::Vec2> edgePlace_;
    std::vector<std::string> loadedSheets_;
    // What setSceneryAside hid; children of this layer.
    std::vector<eng::Node*> sceneryAside_;
    bool facesAside_ = false;
    std::vector<eng::Sprite*> facesHidden_; // the face slots, while aside

    eng::Sprite* background_ = nullptr;
    eng::Sprite* leftSlot_ = nullptr;
    eng::Sprite* rightSlot_ = nullptr;
    eng::Sprite* window_ = nullptr;
    eng::Label* namePlate_ = nullptr;
    eng::Sprite* namePlatePicture_ = nullptr;
    EventLabel* label_ = nullptr;
};
