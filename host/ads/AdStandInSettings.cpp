/*
 * Answers from AdStandInOptions first and falls back to GameSettings; loadSeconds reads only the
 * settings. Nothing is cached, so a changed choice counts from the next call.
 */
#include "host/ads/AdStandInSettings.h"

#include "state/GameSettings.h"

bool AdStandInSettings::drawn()
{
    return eng::platform::AdStandInOptions::current().drawn.value_or(GameSettings::get().areAdsDrawn());
}

float AdStandInSettings::loadSeconds() { return GameSettings::get().getAdLoadSeconds(); }

eng::platform::AdFailure AdStandInSettings::failure()
{
    const auto& told = eng::platform::AdStandInOptions::current().failure;
    if (told) return *told;
    return eng::platform::AdStandInOptions::parseFailure(GameSettings::get().getAdFailure())
        .value_or(eng::platform::AdFailure{});
}
