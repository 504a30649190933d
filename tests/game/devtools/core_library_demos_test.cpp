/*
 * Saves player data through a demo component against the backend, reads it back, and checks the
 * answers both as lines reported to the debug console and as keys handed to a callback. The
 * fixture connects, logs in and waits for the profile before it starts to collect reports. Each
 * request is followed by a pump, because the answers arrive only while the world is pumped.
 */
#include "../backend/backend_fixture.h"
#include "engine/scene/node.h"
#include "game/backend/playfab_session_core.h"
#include "game/devtools/core_library_demos.h"
#include "game/devtools/debug_console.h"

#include <string>
#include <vector>

namespace {

using HalvernCore::Social::PlayfabSessionCore;

/// The player-data demo against the real service: what each operation sends and reports.
struct CloudDataDemos : BackendFixture {
    void SetUp() override
    {
        BackendFixture::SetUp();
        Connect();
        PlayfabSessionCore::LoginCustom("demo-player", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        ASSERT_TRUE(Pump());
        DebugConsole::OnReport().Add(&listener, [this](const std::string& line) { reports.push_back(line); });
    }

    CloudDataDemo& Demo() { return world->CreateNode("Demo").Add<CloudDataDemo>(); }

    engine::Trackable listener;
    std::vector<std::string> reports;
};

TEST_F(CloudDataDemos, ASaveSplitByItselfIsReadBackKeyByKeyAndItsMissingKeysReachTheCallbacks)
{
    auto& demo = Demo();
    demo.SaveCloudAutomaticSeperator(R"({"demoThird": {"b": 3}, "demoFourth": "four"})");
    ASSERT_TRUE(Pump());

    demo.LoadSpecificPlayerMultipleCloudData(PlayfabSessionCore::PlayfabId(), {"demoThird", "demoFourth", "demoNone"});
    ASSERT_TRUE(Pump());
    EXPECT_NE(std::ranges::find(reports, "Demo callback is called"), reports.end()) << "demoNone came back empty";
    const auto reported = [this](std::string_view key) {
        return std::ranges::any_of(reports, [key](const std::string& line) {
            // "demoThird: " alone is 11 characters, the key's 9 and 2 more, so only a longer line
            // shows that a value came back.
            return line.starts_with(std::string(key) + ": ") && line.size() > key.size() + 2;
        });
    };
    EXPECT_TRUE(reported("demoThird"));
    EXPECT_TRUE(reported("demoFourth"));

    std::vector<std::string> empty;
    // The callback gets only the keys without a value: demoThird was saved above, so demoNone
    // alone is expected.
    demo.LoadPlayerMultipleCloudDataWithCallback({"demoThird", "demoNone"},
                                                 [&](const std::vector<std::string>& keys) { empty = keys; });
    ASSERT_TRUE(Pump());
    EXPECT_EQ(empty, std::vector<std::string>{"demoNone"});
}

} // namespace
