#pragma once
// The feel of the widgets in one place: how far a finger may wander before a touch
// counts as a drag, how scrolling coasts and springs back, how fast pages slide.
// Distances are design points, times seconds.

namespace eng::ui::metrics {

// Titles of buttons given no font of their own use the font the resources ship.
inline constexpr const char* DEFAULT_FONT_FILE = "fonts/FGRetroGothic.ttf";

// A touch that moves farther than this from where it began is a drag, and a drag
// never counts as a tap.
inline constexpr float TAP_SLOP = 12.f;

// Scroll views: beyond an end the content follows the finger at this fraction.
inline constexpr float OVERSCROLL_RESISTANCE = 0.5f;
// … and never farther than this fraction of the view.
inline constexpr float OVERSCROLL_LIMIT = 0.33f;
// Coasting after release: speed falls by this factor every second.
inline constexpr float COAST_DECAY_PER_SECOND = 0.02f;
// Coasting stops below this speed (points per second).
inline constexpr float COAST_STOP_SPEED = 20.f;
// Releases faster than this start no coast beyond it (points per second).
inline constexpr float COAST_MAX_SPEED = 6000.f;
// Time to spring back inside the ends after a bounce.
inline constexpr float BOUNCE_BACK_SECONDS = 0.25f;
// Animated setContentOffset.
inline constexpr float SCROLL_ANIMATION_SECONDS = 0.2f;

// Page views: sliding to a page, and the default release rule.
inline constexpr float PAGE_SCROLL_SECONDS = 0.3f;
// Released farther than this fraction of the page width, the page turns.
inline constexpr float PAGE_TURN_FRACTION = 0.5f;
// … or earlier, when flicked faster than this (points per second).
inline constexpr float PAGE_FLICK_SPEED = 800.f;

// Text fields: the caret's blink period.
inline constexpr float CARET_BLINK_SECONDS = 0.5f;

} // namespace eng::ui::metrics
