#pragma once
// Shared helpers of the whole game: random integers, distances and angles, text
// replacement and splitting, thousands separators, wall-clock time, the font, the
// screen class, the game mode tests and the broadcasts that several screens
// listen to. Static functions only; it holds no state.
//
// The header lives with the state because every layer of the game uses its pure
// helpers (their sources are here too); the scene flow, the new game and the
// broadcasts are the application's and are defined under app/.

#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"

#include <string>
#include <vector>

namespace eng {
class Sprite;
}

class GameManager {
public:
    // Uniform integer in [a, b], both ends included.
    static int getRand(int a, int b);
    // Distance in the ground plane (x and z; the height is ignored).
    static double getLength(const eng::Vec3& p, const eng::Vec3& q);
    // The vector of `length` at `degrees` (0 along +x, 90 along +y).
    static eng::Vec2 getAngle2Vec2(double degrees, double length);

    // Every occurrence of `from` replaced; the inserted text is not searched again.
    static std::string replace(std::string s, const std::string& from, const std::string& to);
    // The pieces between separators; a trailing separator adds no empty piece.
    static std::vector<std::string> split(const std::string& s, char c);
    // "1234567" -> "1,234,567" (a digit string without sign).
    static std::string insComma(std::string digits);
    static std::string insComma(long long n);
    // Thousands commas and two decimals, truncated after a tiny upward nudge.
    static std::string insCommaDouble(double x);

    // Whole seconds since the epoch.
    static int nowTimeSec();
    // Milliseconds since the epoch, from the game's clock (virtual when headless).
    static long long getTime();

    // `a`, but at most `b`.
    static int maxCheck(int a, int b) { return a > b ? b : a; }
    // Anything but free play (game mode 1) is an event.
    static bool isEvent();
    // A story scene replayed from the story menu (game mode 13 or 14).
    static bool isUserEvent();

    // The font of every text in the game.
    static std::string fontName() { return "fonts/FGRetroGothic.ttf"; }
    // ---- Scene flow (the splash leads to the scene stored as the next step) ----
    enum eSceneStep { kSceneOpening = 0, kSceneMainGame = 1 };
    enum eTransitionType { kTransitionNone = 0, kTransitionFade = 1 };
    static void setNextScene(eSceneStep step);
    // 0 when nothing was stored yet (the opening comes first).
    static int getNextScene();
    // Builds the scene of the next step and replaces the running one with it, at once
    // or with a 1 s cross-fade.
    static void nextScene(eTransitionType transition);

    // ---- New game ----
    // Loads the shared sprite sheets; on the very first start writes the whole new
    // game. Runs once, while the splash is built.
    static void initGame();
    // The sprite sheets the whole run keeps loaded (initGame loads them).
    static void loadCommonSheets();
    // Writes the complete new game over what the store holds (はじめから from the
    // options): the opening comes next.
    static void startNewGame();
    // The start of play after the opening: fresh time bases, gauges, raid counters
    // and the initial peace; everything else of the new game stays.
    static void resetGame();

    // The game font at `size` points, no outline.
    static eng::TTFConfig getFontConfig(int size);

    // The tall screen class: a visible height of exactly 1136.
    static bool is4inch();
    // The middle of the field band, between the button bar (y 188) and the HUD.
    static eng::Vec2 centerArea();

    // ---- Broadcasts of fixed custom events (synchronous) ----
    // The area pages show the current area (`immediate`: jump, else scroll).
    static void goHomeArea(bool immediate);
    // The main scene shows the current area again.
    static void updateArea();
    // The battle result has closed: the main scene starts the new area's event.
    static void finishArea();
    // The main scene redraws the fort of the current area.
    static void updateFortBg();
    // The button bar puts its attack button back to full size.
    static void resetButton();

    // ---- Values for the HUD and the button bar (see StatusLayer) ----
    // Spelled update…Gage (and updateMotivateionGage) before.
    static void updateEnemyGauge(double hp, double hpMax);
    static void updateMotivationGauge(int motivation);
    static void updateVitalityGauge(int vitality, int vitalityMax);
    // Seconds until the vitality gauge is full.
    static void updateRecoveryGauge(int seconds);
    static void updatePeaceGauge(double peace);
    // Peace per second and the production bonus in percent.
    static void updatePeaceGaugeSec(double rate, double bonus);
    // The button bar shows or hides its attack button.
    static void updateAttackButton(bool enabled);

    // A black sprite over the whole visible area (autoreleased), for fading a scene.
    static eng::Sprite* makeBlackSprite();
};
