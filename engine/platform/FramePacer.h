#pragma once
// How often the desktop window draws. Focused, it follows the display's refresh
// where the renderer waits for it (vsync), else 60 frames a second, or what
// `--fps` (or the player's setting) asks; where the processor draws instead of a
// graphics card, 30 frames a second, which an idle game needs no more than; unfocused
// it draws at most 10 frames a second, 5 where the processor draws. Only the drawing
// slows: each frame still advances the game by the real time that passed.

#include <optional>

namespace eng::platform {

class FramePacer {
public:
    static constexpr int DEFAULT_FPS = 60;
    static constexpr int SOFTWARE_FPS = 30;
    static constexpr int UNFOCUSED_FPS = 10;
    // Unfocused where the processor draws: a frame there costs a tenth of a core.
    static constexpr int UNFOCUSED_SOFTWARE_FPS = 5;
    // What a waiting present is left to do of a frame's time, so that a frame
    // paced by the display is never put to sleep past its vertical blank.
    static constexpr double VSYNC_SLACK_SECONDS = 0.002;

    // `displayHz` is 0 when the display does not say; `software`: the processor draws.
    FramePacer(std::optional<int> requestedFps, bool vsync, int displayHz, bool software = false);

    void setFocused(bool focused) { focused_ = focused; }
    // The player's choice of a rate, or back to the automatic one (none).
    void request(std::optional<int> fps);
    [[nodiscard]] bool isFocused() const { return focused_; }
    // The most frames a second now.
    [[nodiscard]] int framesPerSecond() const;
    // How long to sleep after a frame that took `spentSeconds` from its start,
    // present included, so that frames start 1 / framesPerSecond() apart.
    [[nodiscard]] double sleepAfter(double spentSeconds) const;

private:
    int automaticFps_;
    int focusedFps_;
    int unfocusedFps_;
    bool vsync_;
    bool focused_ = true;
};

} // namespace eng::platform
