#include "protocol/in_process_transport.h"

#include <exception>

namespace tavorin::protocol {

InProcessTransport::InProcessTransport(Handler handler) : handler(std::move(handler)) {}

InProcessTransport::~InProcessTransport()
{
    Stop();
}

Answer InProcessTransport::Perform(const Request& request)
{
    try {
        return handler(request);
    } catch (const std::exception& failure) {
        return Error::Make(ErrorCode::InternalError, failure.what());
    }
}

} // namespace tavorin::protocol
