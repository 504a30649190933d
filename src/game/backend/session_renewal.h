#pragma once

#include "engine/events/multicast.h"
#include "protocol/error.h"

namespace backend {

/// Sessions expire. A call refused as NotAuthenticated makes the backend client log in again along the last
/// login, unseen, and send the call once more under the new session; the caller hears only that second
/// answer. Only when the login fails, or the renewed session is refused too, does the refusal reach the
/// caller, and this event is raised: then only a fresh login from the start helps.
engine::Event<const tavorin::protocol::Error&>& OnSessionLost();

} // namespace backend
