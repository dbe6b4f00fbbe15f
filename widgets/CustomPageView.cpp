/*
 * Decides on release whether a drag turns the page, using the current page's offset from its
 * resting place.
 */
#include "widgets/CustomPageView.h"

#include "engine/base/CreateFunc.h"

CustomPageView* CustomPageView::create() { return create_func<CustomPageView>::create(); }

void CustomPageView::handleReleaseLogic(eng::Touch* /*touch*/)
{
    if (getPageCount() == 0) return;
    const float x = getCurrentPagePositionX();
    const std::ptrdiff_t current = getCurrentPageIndex();
    // At -99 the page slides back; at -100 it turns to the next.
    if (x > -kTurnDistance && x < kTurnDistance) {
        scrollToPage(current);
        return;
    }
    const bool towardsNext = x < 0.f;
    const auto last = static_cast<std::ptrdiff_t>(getPageCount()) - 1;
    // At either end there is no page to turn to, so the offset is undone in one move.
    if (towardsNext ? current == last : current == 0) {
        movePagesBy(-x);
        return;
    }
    scrollToPage(towardsNext ? current + 1 : current - 1);
}

void CustomPageView::changeToPage(std::ptrdiff_t index)
{
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(getPageCount())) return;
    setCurrentPageIndex(index);
    firePageTurning();
}
