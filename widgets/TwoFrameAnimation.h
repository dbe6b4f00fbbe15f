#pragma once
// The little flip-book every field character uses: two sheet frames shown in turn,
// `delay` seconds each, `times` times over (kRepeatForever: until stopped).

#include "engine/action/ActionInterval.h"

#include <string>

inline constexpr int kRepeatForever = -1;

// An autoreleased action ready to run on a sprite. Frames missing from the loaded
// sheets are left out (the action still keeps its time).
eng::ActionInterval* makeTwoFrameAnimation(const std::string& frameA, const std::string& frameB, float delay,
                                           int times);
