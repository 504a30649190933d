#pragma once

#include "protocol/call.h"
#include "service/economy/ledger.h"
#include "service/service.h"
#include "test_content_dir.h"

#include <atomic>
#include <boost/json.hpp>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace tavorin::test {

/// A fresh data folder and service with a clock the test moves.
struct Backend {
    std::filesystem::path dir;
    std::atomic<std::int64_t> now{1'700'000'000}; // a Tuesday
    std::unique_ptr<service::Service> service;
    /// The key the outside sign-ins share with the service; empty refuses them.
    std::string signInKey;
    /// The content the service reads its title from.
    std::filesystem::path contentDir;
    /// The service's dice while set: a test that must know a roll's outcome sets them.
    std::function<std::uint32_t(std::uint32_t)> dice;
    /// The key the store signs its receipts with.
    std::string storeKey = "test-store-key";

    explicit Backend(std::string key = "", std::filesystem::path content = TAVORIN_CONTENT_DIR)
        : signInKey(std::move(key)), contentDir(std::move(content))
    {
        dir = std::filesystem::temp_directory_path() / fmt::format("tavorin-test-{}", std::random_device{}());
        std::filesystem::create_directories(dir);
        Open();
    }
    ~Backend()
    {
        service.reset();
        std::filesystem::remove_all(dir);
    }
    void Open()
    {
        service.reset();
        service = std::make_unique<service::Service>(service::Service::Options{
            dir, contentDir, [this] { return now.load(); }, signInKey,
            [this](std::uint32_t bound) { return dice ? dice(bound) : service::Draw(bound); }, storeKey});
    }
    protocol::Answer Call(const std::string& name, boost::json::value arguments, const std::string& token = "")
    {
        return service->Call(protocol::Request{name, std::move(arguments), token});
    }
    std::string Login(const std::string& id)
    {
        auto answer = Call("LoginWithCustomId", {{"CustomId", id}, {"CreateAccount", true}});
        EXPECT_TRUE(answer.Ok());
        return std::string(answer.Value().at("SessionTicket").as_string());
    }
    std::string PlayerId(const std::string& token)
    {
        return std::string(
            Call("GetAccountInfo", boost::json::object{}, token).Value().at("AccountInfo").at("PlayerId").as_string());
    }
    boost::json::value Function(const std::string& token, const std::string& name, boost::json::object parameter = {})
    {
        auto answer = Call("ExecuteFunction", {{"FunctionName", name}, {"FunctionParameter", parameter}}, token);
        EXPECT_TRUE(answer.Ok()) << (answer.Ok() ? "" : answer.Error().message);
        return answer.Ok() ? answer.Value() : boost::json::value{};
    }
    /// The message of a refusal that reaches the game as a script error with one "Error" log line.
    std::string Refusal(const boost::json::value& answer)
    {
        const auto& object = answer.as_object();
        EXPECT_FALSE(object.contains("Result"));
        EXPECT_TRUE(object.contains("ScriptError"));
        const auto& logs = object.at("Logs").as_array();
        EXPECT_EQ(logs.size(), 1u);
        if (logs.size() != 1)
            return "";
        EXPECT_EQ(logs[0].at("Level").as_string(), "Error");
        EXPECT_FALSE(logs[0].as_object().contains("Data"));
        return std::string(logs[0].at("Message").as_string());
    }
    std::int64_t Balance(const std::string& token, const std::string& code)
    {
        return Call("GetInventory", boost::json::object{}, token).Value().at("VirtualCurrency").at(code).as_int64();
    }
};

/// Two players with the starter items: the one under test and a stranger whose items it must not touch.
struct StartedPlayers : ::testing::Test {
    StartedPlayers(const std::string& name, const std::string& strangerName)
        : token(backend.Login(name)), other(backend.Login(strangerName))
    {
    }

    void SetUp() override
    {
        backend.Function(token, "GrantInitialItems");
        backend.Function(other, "GrantInitialItems");
    }
    boost::json::value Inventory(const std::string& who)
    {
        return backend.Call("GetInventory", boost::json::object{}, who).Value();
    }
    /// The first inventory entry of `itemId`, or an empty object.
    boost::json::object FindItem(const std::string& who, std::string_view itemId)
    {
        auto inventory = Inventory(who);
        for (const auto& item : inventory.at("Inventory").as_array())
            if (item.at("ItemId").as_string() == itemId)
                return item.as_object();
        return {};
    }
    std::string FindInstance(const std::string& who, std::string_view itemId)
    {
        auto item = FindItem(who, itemId);
        return item.empty() ? "" : std::string(item.at("ItemInstanceId").as_string());
    }

    Backend backend;
    std::string token;
    std::string other;
};

} // namespace tavorin::test
