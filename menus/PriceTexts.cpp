#include "menus/PriceTexts.h"

#include "state/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace price_text {

std::string cost(double peace) { return formatNumber(peace, NumberStyle::Short) + kPeaceUnit; }

std::string missing(double price, double held)
{
    // Counted up: with 0.4 short the player still needs one more whole peace.
    const double lacking = std::max(std::ceil(price - std::max(held, 0.0)), 0.0);
    return "あと" + formatNumber(lacking, NumberStyle::Short) + kPeaceUnit;
}

} // namespace price_text
