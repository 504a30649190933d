#include "engine/device/device_id.h"
#include "memory_store.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace engine::device {
namespace {

namespace fs = std::filesystem;

class DeviceIdFiles : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const char* name, const std::string& text) const { std::ofstream(folder / name) << text; }
    std::string Text(const std::string& name) const
    {
        std::stringstream read;
        read << std::ifstream(folder / name).rdbuf();
        return read.str();
    }

    const fs::path folder = fs::temp_directory_path() / ("tavorin-device-id-" + std::to_string(::getpid()));
};

// The identity that logs the player in survives the loss of any one of its three homes (its file, the
// file's copy, the preferences), and of any two.
TEST_F(DeviceIdFiles, TheSamePlayerComesBackWhateverOneCopyLost)
{
    MemoryStore first;
    const std::string id = DeviceId(first, folder).Value();
    ASSERT_TRUE(DeviceId::Valid(id));
    EXPECT_EQ(first.values.at(DeviceId::key), id);
    EXPECT_NE(Text(DeviceId::fileName).find(id), std::string::npos);
    EXPECT_EQ(Text(DeviceId::fileName), Text(DeviceId::copyName));

    struct Case {
        const char* name;
        std::function<void(MemoryStore&)> damage;
    };
    const std::vector<Case> cases = {
        {"preferences lost", [](MemoryStore& store) { store.damaged = true; }},
        {"file garbage, preferences lost",
         [&](MemoryStore& store) {
             store.damaged = true;
             Write(DeviceId::fileName, "{\"deviceId\": \"zz");
         }},
        {"copy gone, file truncated",
         [&](MemoryStore& store) {
             store.values[DeviceId::key] = id;
             fs::remove(folder / DeviceId::copyName);
             Write(DeviceId::fileName, "");
         }},
        {"both files wrong, preferences kept",
         [&](MemoryStore& store) {
             store.values[DeviceId::key] = id;
             Write(DeviceId::fileName, R"({"deviceId": "short"})");
             Write(DeviceId::copyName, "[]");
         }},
    };
    for (const auto& c : cases) {
        MemoryStore store;
        c.damage(store);
        DeviceId again(store, folder);
        EXPECT_EQ(again.Value(), id) << c.name;
        EXPECT_FALSE(again.Lost()) << c.name;
        // Every home holds it again, so the next damage finds it too.
        EXPECT_EQ(store.values.at(DeviceId::key), id) << c.name;
        EXPECT_NE(Text(DeviceId::fileName).find(id), std::string::npos) << c.name;
        EXPECT_NE(Text(DeviceId::copyName).find(id), std::string::npos) << c.name;
    }
    // What could not be read was set aside, each under a name of its own.
    EXPECT_EQ(Text("device_id.json.damaged"), "{\"deviceId\": \"zz");
    EXPECT_EQ(Text("device_id.json.damaged.2"), "");
    EXPECT_EQ(Text("device_id.json.damaged.3"), R"({"deviceId": "short"})");
    EXPECT_EQ(Text("device_id.copy.json.damaged"), "[]");
}

// An older build kept the identity only in the preferences: it is taken over, not replaced.
TEST_F(DeviceIdFiles, AnIdentityKeptOnlyInThePreferencesIsTakenOver)
{
    MemoryStore store;
    store.values[DeviceId::key] = "0123456789abcdef0123456789abcdef";
    DeviceId id(store, folder);
    EXPECT_EQ(id.Value(), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(id.Lost());
    EXPECT_NE(Text(DeviceId::copyName).find(id.Value()), std::string::npos);
}

// Only a first start makes a new identity silently; once every copy is unreadable the player is told.
TEST_F(DeviceIdFiles, ALostIdentityIsReportedNotReplacedSilently)
{
    MemoryStore fresh;
    DeviceId first(fresh, folder);
    EXPECT_FALSE(first.Lost()) << "a first start";

    Write(DeviceId::fileName, "garbage");
    Write(DeviceId::copyName, "garbage");
    MemoryStore damaged;
    damaged.damaged = true;
    DeviceId lost(damaged, folder);
    EXPECT_NE(lost.Value(), first.Value());
    ASSERT_TRUE(lost.Lost());
    EXPECT_NE(lost.Lost()->find("new player"), std::string::npos);
    lost.Acknowledge();
    EXPECT_FALSE(lost.Lost());
    EXPECT_EQ(Text("device_id.json.damaged"), "garbage");

    // Both files deleted while the preferences were lost too.
    fs::remove(folder / DeviceId::fileName);
    fs::remove(folder / DeviceId::copyName);
    MemoryStore alsoDamaged;
    alsoDamaged.damaged = true;
    EXPECT_TRUE(DeviceId(alsoDamaged, folder).Lost());
}

} // namespace
} // namespace engine::device
