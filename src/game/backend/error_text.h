#pragma once

#include "protocol/error.h"

#include <string>

namespace backend {

/// Whether one of the start scene's sensors has its full-screen box up (a lost connection, maintenance, a
/// session that could not be renewed). The sensors keep it; while it holds, a screen shows no box of its own,
/// so the player never has two to close.
bool SensorBoxShown();
void SetSensorBoxShown(bool shown);

/// The error as a sentence for the player: plain words for a lost connection, maintenance or an ended
/// session; otherwise the backend's message with a capital and a full stop, or `fallback` when it has none.
std::string PlayerMessage(const tavorin::protocol::Error& error,
                          const std::string& fallback = "Something went wrong. Please try again.");

/// A box with `title`, the error's player message and one `button`, unless a sensor's box is up.
void ShowErrorBox(const std::string& title, const tavorin::protocol::Error& error, const std::string& button = "Ok");

} // namespace backend
