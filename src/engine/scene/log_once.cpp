#include "engine/scene/log_once.h"

#include <memory>
#include <mutex>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

/// Passes a message to the sinks it wraps the first time it is seen, and drops it after.
class OnceSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit OnceSink(std::vector<spdlog::sink_ptr> wrapped) : wrapped(std::move(wrapped)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        std::string key(message.payload.data(), message.payload.size());
        key += static_cast<char>('0' + static_cast<int>(message.level));
        // A run that keeps making new messages stops being remembered rather than growing without end.
        constexpr std::size_t remembered = 20000;
        if (seen.contains(key))
            return;
        if (seen.size() < remembered)
            seen.insert(std::move(key));
        for (const auto& sink : wrapped)
            if (sink->should_log(message.level))
                sink->log(message);
    }
    void flush_() override
    {
        for (const auto& sink : wrapped)
            sink->flush();
    }

private:
    std::vector<spdlog::sink_ptr> wrapped;
    std::unordered_set<std::string> seen;
};

} // namespace

void LogEachMessageOnce()
{
    const auto previous = spdlog::default_logger();
    auto logger = std::make_shared<spdlog::logger>(previous->name(), std::make_shared<OnceSink>(previous->sinks()));
    logger->set_level(previous->level());
    logger->flush_on(previous->flush_level());
    spdlog::set_default_logger(std::move(logger));
}

} // namespace engine
