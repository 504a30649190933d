#pragma once

namespace backend {

/// True once a login has opened a session; otherwise warns in the log, so that a call skipped for
/// want of a session shows up there.
bool RequireLogin();

} // namespace backend
