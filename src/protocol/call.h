#pragma once

#include "protocol/error.h"

#include <boost/json/value.hpp>
#include <string>
#include <variant>

namespace tavorin::protocol {

/// One call to the backend: its name, a JSON object of arguments, the session token (empty for login) and the
/// request id. The id is the client's own, the same for every attempt of one call: the service answers an id it
/// has already committed with that first answer, so a call whose answer was lost can be sent again safely.
struct Request {
    std::string name;
    boost::json::value arguments;
    std::string sessionToken;
    std::string requestId = {};
};

/// What a call gives back: a JSON value, or an error.
class Answer {
public:
    Answer(boost::json::value value) : content(std::move(value)) {}
    Answer(protocol::Error error) : content(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<boost::json::value>(content); }
    const boost::json::value& Value() const { return std::get<boost::json::value>(content); }
    const protocol::Error& Error() const { return std::get<protocol::Error>(content); }

private:
    std::variant<boost::json::value, protocol::Error> content;
};

} // namespace tavorin::protocol
