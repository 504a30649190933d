#pragma once

namespace engine {

/// From now on the default logger writes each distinct message once: a warning that a frame loop raises
/// every frame says what it has to say the first time. Faults are still counted every time.
void LogEachMessageOnce();

} // namespace engine
