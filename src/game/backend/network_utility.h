#pragma once

#include "engine/events/multicast.h"
#include "protocol/error.h"

#include <string>

namespace HalvernCore::Utilities {

/// Shared default handlers of backend answers, and the device's reachability as the backend layer sees it.
class NetworkUtility {
public:
    /// Raised with every error handed to the shared default; its first handler logs the error's report.
    static engine::Event<const tavorin::protocol::Error&>& DefaultError();
    /// Raised with the kind of every answer handed to the shared default; its first handler logs
    /// "{0}: successful response of type: {1}.".
    static engine::Event<const std::string&, const std::string&>& DefaultResult();

    /// True when the device reports any internet reachability.
    static bool IsNetworkReachable();
    /// Raises the network-error event when the device is offline; never stops the caller's request.
    static void VerifyNetwork();
};

} // namespace HalvernCore::Utilities
