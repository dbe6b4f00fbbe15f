/*
 * Resolves each choice at the moment of the call, so a changed option or setting counts from the
 * next question.
 */
#include "host/ads/AdStandInSettings.h"

#include "state/GameSettings.h"

bool AdStandInSettings::drawn()
{
    return AdStandInOptions::current().drawn.value_or(GameSettings::get().areAdsDrawn());
}

float AdStandInSettings::loadSeconds() { return GameSettings::get().getAdLoadSeconds(); }

AdFailure AdStandInSettings::failure()
{
    const auto& told = AdStandInOptions::current().failure;
    if (told) return *told;
    // A settings text that cannot be read counts as no failure.
    return AdStandInOptions::parseFailure(GameSettings::get().getAdFailure()).value_or(AdFailure{});
}
