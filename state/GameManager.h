#pragma once
// Shared helpers of the whole game: random integers, distances and angles, text
// replacement and splitting, thousands separators, wall-clock time, the font, the
// screen class and the game mode tests. Static functions only; it holds no state.
// The scene flow and the new game are the application's (app/SceneFlow.h); the
// broadcasts that several screens listen to are the widgets' (widgets/GameBroadcasts.h).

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
    // The game font at `size` points, no outline.
    static eng::TTFConfig getFontConfig(int size);

    // The tall screen class: a visible height of exactly 1136.
    static bool is4inch();
    // The middle of the field band, between the button bar (y 188) and the HUD.
    static eng::Vec2 centerArea();

    // A black sprite over the whole visible area (autoreleased), for fading a scene.
    static eng::Sprite* makeBlackSprite();
};
