#pragma once

#include "engine/time/date_time.h"

/// Keeps a shown count-down on the server's time. That time goes on by frame time only, so it stands still
/// while the game sleeps and misses a change of the device's clock; once the device's clock has run ahead of
/// the frames by more than a few seconds, the server's time is asked again.
class ServerTimeFollower {
public:
    /// Notes the device's time as the moment the server's time was last asked.
    void Restart();
    /// Counts a frame; asks the server's time again when the device's clock ran ahead. True when it asked.
    bool Step(double frameSeconds);

private:
    engine::DateTime deviceTimeAsked;
    double frameSecondsSinceAsked = 0;
};
