#pragma once
// The scene of the whole game after the opening. It owns the area pages, the fort,
// the raid layer, the HUD and the button bar; every frame it turns the wall-clock
// time since the last frame into peace, vitality and motivation (after crediting
// any time spent away), starts the tutorial steps that are due, and it answers the
// game's custom events that change the screen or the progress.

#include "engine/scene/Layer.h"
#include "main/WelcomeBack.h"
#include "state/GameMode.h"

#include <string>
#include <vector>

namespace eng {
class EventCustom;
class Scene;
} // namespace eng

class FortLayer;
class StatusLayer;

class MainGameScene : public eng::Layer {
public:
    // Tags of the children other parts of the game find again.
    static constexpr int kRaidTag = 10;
    static constexpr int kBombContainerTag = 1000;
    static constexpr int kBattleContainerTag = 10000;
    static constexpr int kFortTag = 10001;
    static constexpr int kPagesTag = 10002;
    static constexpr int kStatusTag = 10003;
    static constexpr int kMenuContainerTag = 10004;

    // Progress is made only in steps longer than this.
    static constexpr long long kPeaceTickMs = 125;
    // A longer gap between two frames (a laptop asleep with the game open) is
    // settled as time away, as a stay in the background would be.
    static constexpr long long kFrameGapMs = 5000;
    static constexpr float kSaveInterval = 10.f;
    static constexpr int kMotivationMax = 499;
    // The rising "+3%" at a tap on the princess stands over the field and the HUD.
    static constexpr int kTapMarkZ = 5;

    // A new scene holding one main game layer.
    static eng::Scene* createScene();
    static MainGameScene* create();
    bool init() override;
    ~MainGameScene() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The per-frame status calculation: time away first (a return to the
    // foreground, or a gap between frames over kFrameGapMs), then peace, vitality,
    // motivation, the recovery countdown and the fort, each broadcast to the HUD.
    void calcStatus();
    // Credits the time spent away, once after every return to the foreground.
    void calcBackGround();
    // Starts the tutorial step whose condition now holds (free play only).
    void checkTutorial();
    // Brings the screen in line with the current area and starts what is due;
    // `resume` first picks up what the stored game mode says was running.
    void startAreaEvent(bool resume);
    // Shows the current area's page, fort and population; the fort is repaired to
    // full strength unless `keepFortHp`.
    void changeArea(bool keepFortHp);
    // The music of `area` (area 0's for the whole game once it is cleared).
    void setAreaBgm(int area);
    // Replays a story chosen in the story menu: 0 the opening, 100 the tutorial,
    // 101 the rare characters, 13 the ending, any other number that area's story.
    void startUserEvent(int which);
    // Lets or stops the player paging between areas.
    void setPageEnable(bool enable);
    // Opens the clear popup of `clearFlag` (1 stage, 2 tutorial, 3 game) on top.
    // Spelled opneCLearPopup before.
    void openClearPopup(int clearFlag);
    // Whether the enemy raids in the current area.
    [[nodiscard]] bool isEnemyCheck() const;
    void saveData(float dt);

    [[nodiscard]] StatusLayer* getStatusLayer() const;
    [[nodiscard]] FortLayer* getFortLayer() const;

    // Nothing holds the screen: free play with no talk, tutorial step, battle, result,
    // clear popup or ending on top.
    [[nodiscard]] bool isScreenFree() const;
    [[nodiscard]] const WelcomeBack& getWelcomeBack() const { return welcomeBack_; }

private:
    WelcomeBack welcomeBack_;
    // The time of the last status calculation, 0 before the first.
    long long lastStatusMs_ = 0;

    void addChildren(int area);
    void registerListeners();

    // Event handlers.
    void onPrincessTapped(eng::EventCustom* event);
    void onSocialFinished(eng::EventCustom* event);
    void onUpdateFortBg(eng::EventCustom* event);
    void onUpdateArea(eng::EventCustom* event);
    void onFinishArea(eng::EventCustom* event);
    void onRareCaught(eng::EventCustom* event);
    // The raid and the battles: a bomb thrown, a battle (or the final battle) asked for.
    void onBombThrown(eng::EventCustom* event);
    void onBattleRequested(eng::EventCustom* event);
    // A raid under way when the player left ends where it would have ended by itself.
    void endRaidLeftRunning(long long now);
    void onOpenAreaMenu(eng::EventCustom* event);
    void onOpenStoryMenu(eng::EventCustom* event);
    // Puts a full-screen menu into the menu container (nothing when it is missing).
    void addMenu(eng::Node* menu);
    void onOpenStatusMenu(eng::EventCustom* event);

    // Story flow: what the stored mode resumes, and the story an area starts with.
    bool resumeStoredMode(GameMode mode, int area);
    // Picks `script` up where the save's checkpoint says (story/TalkResume.h), or
    // goes on with what follows it when its last page was read.
    void resumeTalk(const std::string& script, int argument = 0);
    // The ending's first or second script, whichever the checkpoint names.
    void resumeEnding(GameMode mode);
    // The clear popup that a closed game had not yet shown or the player not yet
    // closed; false when no popup was due.
    bool resumeClearPopup();
    void startDueStory(int area, bool eventSeen);
    // Plays a talk script on top of the scene, from `row` on.
    void startTalk(const std::string& script, int argument = 0, int row = 0);
    void onTalkRequest(eng::EventCustom* event);
    // What follows the end of a talk, an opening stage or a replay.
    void onTalkFinished(eng::EventCustom* event);
    void onStoryReplay(eng::EventCustom* event);
    // A script's tutorial action: its layer goes on top and runs it.
    void onActionRequest(eng::EventCustom* event);
    void continueReplay(const std::string& finished);
    void endReplay(const std::string& finished);
    void continueStory(const std::string& finished);
    // Back to free play after a story, with the clear popup of `clearFlag` (0 none).
    void finishStory(int clearFlag);

    // The field and the raid: the area pages, the event-area field and the enemy.
    void addAreaPages(int area);
    void addRaidLayer();
    void addEventArea(int area);
    void removeEventArea();
    void reportPageTurn();
    void updatePagesArea();
    void enemyEventStart();
    // The tutorial raid's wolf back on the field for the pages of its talk that show
    // it, and off it for the others.
    void enemyPlaceForTalk(bool onField);
    void enemyResetEnemy();
    void enemyUpdateEnemy();
    void addBattleResult();
};
