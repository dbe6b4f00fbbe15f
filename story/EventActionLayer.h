#pragma once
// The tutorial's hand on the game: a script text stops at an «[ACT=command,target]»
// tag and the main scene puts one of these layers on top to run the command. It
// points a finger at a control and unmasks only that control, plays a swipe or
// tap hint, waits until the player has used the control or a battle is over,
// moves, hides or restyles the talk window, grants a script's one-time gift,
// moves on to the next area or opens the ending pictures. When the command is
// done it announces the action's parameter, which lets the held text go on; most
// commands then remove the layer.
//
// The layer keeps a counted reference to the action it serves and reaches the
// talk through the action's label (label → window → talk layer). Every listener
// it registers, and the tutorial sheet it loads, go with it.
//
// Where a tutorial picks up again after the game was closed in the middle of it,
// and which of these steps pass at once because their goal is already met:
// story/TalkResume.h.

#include "engine/base/Retained.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace eng {
class ActionInterval;
class EventCustom;
class EventListenerCustom;
class Sprite;
namespace ui {
class Button;
} // namespace ui
} // namespace eng

class EventAction;
class TalkLayer;

class EventActionLayer : public eng::Layer {
public:
    static constexpr const char* kSheet = "Images/story/tex_tutorial.plist";
    static constexpr float kFadeSeconds = 0.3f;
    // "レベルアップボタン5": the level-up wait that lets go only at area 1's fifth level.
    static constexpr int kLevelFiveIndex = 19;

    static EventActionLayer* create();
    bool init() override;
    ~EventActionLayer() override;

    // Reads the action's parameter and runs its command.
    void startAction(EventAction* action);
    // The text goes on; the layer stays.
    void endAction();
    // The text goes on and the layer goes.
    void endActionRemove();
    // The layer goes without a word.
    void endRemove();

    // The index of a target name in the target table; 0 for a name it lacks.
    static int getActionKeyIndex(const std::string& name);
    // Places `finger` where the table points for `name` and turns it as the table says.
    static void setFingerPosition(eng::Sprite* finger, const std::string& name);
    // Points by which the status menu's list is lifted while a step points at the
    // named control (the lower item rows on a short screen), else 0.
    static int itemRowLift(const std::string& name);
    // A finger's name says which way its tip points ("finger_up", "finger_down"):
    // the picture is turned over for controls below it.
    static const char* fingerName(float scaleY) { return scaleY < 0.f ? "finger_down" : "finger_up"; }
    // The button-mask bit and the control key of a target.
    static int getActionMaskBit(const std::string& name);
    static std::string getActionControlKey(const std::string& name);

    [[nodiscard]] const std::string& getCommand() const { return command_; }
    [[nodiscard]] const std::string& getTarget() const { return target_; }
    [[nodiscard]] const std::string& getParameter() const { return parameter_; }
    // The talk that asked for the action; null when the action has no talk behind it.
    [[nodiscard]] TalkLayer* getTalk() const;

private:
    using Command = void (EventActionLayer::*)();
    struct CommandEntry {
        const char* name;
        Command run;
    };
    static const std::vector<CommandEntry>& commandTable();

    // Pointing and hints.
    void swipe();
    void tapHint();
    void waitFinger();
    void waitTapFinger();
    void finger();
    void tapFinger();
    void fingerLevelFive();
    void waitSign();
    void pointAtWaitedControl();
    // Waiting for a control or a battle.
    void waitControl();
    void attack();
    void attackEnding();
    void attackEnding2();
    void startTapMotion();
    void finishEndingBattle(int taps, bool firstTry);
    // While a battle a step started is up, the talk and the finger step aside so
    // that the battle's popups, countdown and fort are seen whole; they come back
    // when its last screen goes.
    void startBattle(bool finalBattle);
    void stepAside(bool aside);
    // Gifts and progress.
    void closeAll();
    void grantPeace();
    void popRare();
    void grantItem();
    void nextScene();
    void endPhoto();
    void rarePhoto();
    // The talk window.
    void frameChange();
    void frameOff();
    void frameOn();
    void frameCenter();
    void frameTop();
    void frameTop2();
    void frameBottom();
    void frameBottom2();
    void reviewButton();
    void backToGameButton();
    void backToGame();

    // Building blocks.
    eng::Sprite* addPicture(const std::string& frameName);
    eng::Sprite* addFinger(const std::string& target);
    // The finger fades in, plays `middle`, fades out; then `done` runs.
    void runFinger(eng::Sprite* finger, eng::ActionInterval* middle, void (EventActionLayer::*done)());
    // The text goes on, the page turns, the controls are masked again and the layer goes.
    void releaseAndTurnPage();
    // Replaces the listener in `slot` with one of `eventName`.
    void listen(eng::EventListenerCustom*& slot, const char* eventName,
                void (EventActionLayer::*handler)(eng::EventCustom*));
    void dropListener(eng::EventListenerCustom*& slot);
    void onControlUsed(eng::EventCustom* event);
    void onBattleControl(eng::EventCustom* event);
    void onBattleOver(eng::EventCustom* event);
    void onBattleClosed(eng::EventCustom* event);
    void onEndingBattleOver(eng::EventCustom* event);
    void onLevelFiveDone(eng::EventCustom* event);
    // A tap on the held page: the finger that is still fading in shows at once and
    // the text goes on.
    void onHeldPageTapped(eng::EventCustom* event);
    void onReplayClosing(eng::EventCustom* event);

    std::string command_;
    std::string target_;
    std::string parameter_;
    eng::Retained<EventAction> action_;
    bool sheetLoaded_ = false;
    eng::Sprite* finger_ = nullptr;
    // The button lives in the window, which may outlive this layer: held to disable
    // it when the layer goes, so it never calls a layer that has gone.
    eng::Retained<eng::ui::Button> backButton_;
    // The analytics event of a final-battle wait: 95 for the first try, 97 for the second.
    int endingAnalytics_ = 0;
    // Borrowed: the listeners belong to this layer and go with it; a step that is
    // over stops hearing its events early through these.
    eng::EventListenerCustom* listenerA_ = nullptr;
    eng::EventListenerCustom* listenerB_ = nullptr;
    eng::EventListenerCustom* closeListener_ = nullptr;
    eng::EventListenerCustom* levelUpListener_ = nullptr;
    eng::EventListenerCustom* battleClosedListener_ = nullptr;
    eng::EventListenerCustom* heldTapListener_ = nullptr;
};
