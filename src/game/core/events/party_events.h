#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"

namespace PartyEvents {

/// Raised when the player leaves a screen where parties are edited (the deck tab, the loadout): the
/// backend's party controller, which listens as PartyCloudController::OnCheckPartyData, compares the
/// parties with its snapshot and uploads them when one changed. Screens raise it without knowing the backend.
inline engine::Static<engine::Event<>> onCheckPartyData;

} // namespace PartyEvents
