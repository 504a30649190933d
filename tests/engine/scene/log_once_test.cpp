/*
 * Checks that repeated log messages are written once, by sending the default logger's output to a
 * string. The level is part of what makes a message distinct, and so is the formatted text, so
 * "clip 3" and "clip 4" both appear.
 */
#include "engine/scene/log_once.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sstream>

namespace engine {
namespace {

TEST(LogEachMessageOnce, WritesEachDistinctMessageOnceAndKeepsTheLevel)
{
    // The default logger is shared by the whole process and the new sink refers to a local stream,
    // so the old logger must be back before this function ends.
    const auto previous = spdlog::default_logger();
    std::ostringstream out;
    auto logger = std::make_shared<spdlog::logger>("test", std::make_shared<spdlog::sinks::ostream_sink_mt>(out));
    logger->set_pattern("%l %v");
    logger->set_level(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    LogEachMessageOnce();

    for (int frame = 0; frame < 100; ++frame)
        spdlog::warn("queue full");
    spdlog::error("queue full");
    spdlog::warn("clip {} missing", 3);
    spdlog::warn("clip {} missing", 4);
    spdlog::info("below the level");
    spdlog::warn("clip {} missing", 3);

    spdlog::set_default_logger(previous);
    EXPECT_EQ(out.str(), "warning queue full\nerror queue full\nwarning clip 3 missing\nwarning clip 4 missing\n");
}

} // namespace
} // namespace engine
