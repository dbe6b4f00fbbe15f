#pragma once
// The area pages' page view: a page turns once it has been dragged 100 points,
// whatever its width; the first page never goes right nor the last left (they snap
// back at once). changeToPage jumps without sliding and still reports the turn.

#include "engine/ui/PageView.h"

class CustomPageView : public eng::ui::PageView {
public:
    static constexpr float kTurnDistance = 100.f;

    static CustomPageView* create();

    // Ignored outside the pages.
    void changeToPage(std::ptrdiff_t index);

protected:
    void handleReleaseLogic(eng::Touch* touch) override;
};
