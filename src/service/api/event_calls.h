#pragma once

namespace tavorin::service {

class CallTable;

/// Adds the server's clock, the event stream and the push registration.
void RegisterEventCalls(CallTable& table);

} // namespace tavorin::service
