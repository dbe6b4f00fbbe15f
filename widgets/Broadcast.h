#pragma once
// Sends one of the game's events (widgets/GameEvents.h) to every listener at once.

#include "engine/event/EventPayload.h"

namespace events {

void broadcast(const char* name, eng::EventPayload payload = {});

} // namespace events
