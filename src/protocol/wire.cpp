#include "protocol/wire.h"

#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::protocol {

namespace json = boost::json;

std::variant<json::value, Error> ParseJson(std::string_view text, std::size_t maxBytes)
{
    if (text.size() > maxBytes)
        return Error::Make(ErrorCode::RequestTooLarge,
                           fmt::format("JSON of {} bytes is over the limit of {}", text.size(), maxBytes));
    json::parse_options options;
    options.max_depth = maxJsonDepth;
    std::error_code failure;
    json::value value = json::parse(text, failure, {}, options);
    if (failure)
        return Error::Make(ErrorCode::MalformedRequest, fmt::format("malformed JSON: {}", failure.message()));
    return value;
}

std::string EncodeAnswer(const Answer& answer)
{
    if (answer.Ok())
        return EncodeData(answer.Value());
    const auto& error = answer.Error();
    return json::serialize(
        json::object{{"Error", json::object{{"Code", error.code}, {"Name", error.name}, {"Message", error.message}}}});
}

std::string EncodeData(const json::value& data)
{
    // Written around the value rather than copying it into an envelope object: the text is the same.
    std::string text = "{\"Data\":";
    text += json::serialize(data);
    text += '}';
    return text;
}

Answer DecodeAnswer(std::string_view body)
{
    auto parsed = ParseJson(body, maxAnswerBytes);
    if (auto* error = std::get_if<Error>(&parsed))
        return Error::Make(ErrorCode::ServiceUnavailable, "unreadable answer: " + error->message);
    const auto* object = std::get<json::value>(parsed).if_object();
    if (object == nullptr)
        return Error::Make(ErrorCode::ServiceUnavailable, "answer is not an object");
    if (const auto* data = object->if_contains("Data"))
        return *data;
    const auto* error = object->if_contains("Error");
    if (error == nullptr || !error->is_object())
        return Error::Make(ErrorCode::ServiceUnavailable, "answer holds neither data nor an error");
    const auto& fields = error->get_object();
    Error result;
    if (const auto* code = fields.if_contains("Code"); code && code->is_int64())
        result.code = static_cast<int>(code->get_int64());
    if (const auto* name = fields.if_contains("Name"); name && name->is_string())
        result.name = std::string(name->get_string());
    if (const auto* message = fields.if_contains("Message"); message && message->is_string())
        result.message = std::string(message->get_string());
    return result;
}

} // namespace tavorin::protocol
