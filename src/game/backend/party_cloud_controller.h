#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"

/// Keeps the backend's copy of the player's parties in step with the local one.
class PartyCloudController {
public:
    /// Raised when the player leaves the deck tab, where parties are edited: the listener compares
    /// the parties with its snapshot and uploads them when one changed.
    inline static engine::Static<engine::Event<>> OnCheckPartyData;
};
