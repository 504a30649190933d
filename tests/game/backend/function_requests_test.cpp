// The requests that the game's typed function clients put on the wire: the function's name, the play-event
// flag and the argument record in the wire's member order, and no parameter at all for a function that takes
// none.

#include "game/backend/backend_client.h"
#include "game/backend/dungeon_cloud_utility.h"
#include "game/shell/version_validator.h"
#include "game/social/friends_api.h"
#include "game/social/support_character_api.h"
#include "game/store/playfab_store.h"
#include "game/store/shop_utility.h"
#include "protocol/in_process_transport.h"

#include <boost/json.hpp>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace json = boost::json;

// A client's reordered member, changed flag or extra parameter breaks the text comparison, even
// where the JSON would mean the same.
TEST(FunctionRequests, CarryTheNameTheFlagAndTheArgumentRecordAsTheWireSpellsThem)
{
    // The handler captures its own shares of the mutex and the list, so both stay alive for as
    // long as the transport holds the handler, whatever happens to this scope.
    auto lock = std::make_shared<std::mutex>();
    auto sent = std::make_shared<std::vector<std::string>>();
    backend::BackendClient::SetTransport(std::make_shared<tavorin::protocol::InProcessTransport>(
        [lock, sent](const tavorin::protocol::Request& request) -> tavorin::protocol::Answer {
            std::scoped_lock guard(*lock);
            // Serializing keeps the members in the order the client inserted them, so the expected
            // texts below also pin that order. The request's name and a space come first, hence
            // the leading "ExecuteFunction ".
            sent->push_back(request.name + " " + json::serialize(request.arguments));
            // An answer with an empty log list and no function result is enough here, because the
            // request is what gets compared.
            return json::value(json::object{{"Logs", json::array{}}});
        }));

    struct Case {
        std::function<void()> send;
        std::string request;
    };
    using Brelvik::Social::Friends::FriendsAPI;
    // The empty braces stand for callbacks the case does without. GetPurchaseLimit takes no
    // arguments on the wire, so its text ends after the flag, with no FunctionParameter member.
    const std::vector<Case> cases = {
        {[] { ShopUtility::GetPurchaseLimit({}, {}); },
         R"(ExecuteFunction {"FunctionName":"GetPurchaseLimits","GeneratePlayStreamEvent":true})"},
        {[] { HalvernCore::HVPlayFab::PlayFabStore::BulkPurchase("Material_PowerUpChip_S", 5); },
         R"(ExecuteFunction {"FunctionName":"BulkPurchase","GeneratePlayStreamEvent":true,)"
         R"("FunctionParameter":{"ItemId":"Material_PowerUpChip_S","Qty":5}})"},
        {[] {
             DungeonUtility::DungeonCloudUtility::ConsumeDungeonPasses("ExpMissionPass", [](bool, const auto&) {}, {});
         },
         R"(ExecuteFunction {"FunctionName":"ConsumeDungeonPasses","GeneratePlayStreamEvent":true,)"
         R"("FunctionParameter":{"Type":"ExpMissionPass"}})"},
        {[] { FriendsAPI::SendFriendRequest("B0B"); },
         R"(ExecuteFunction {"FunctionName":"SendFriendRequest","GeneratePlayStreamEvent":false,)"
         R"("FunctionParameter":{"RequesterTag":"Requester|Acquaintance","RequesteeTag":"Requestee|Acquaintance",)"
         R"("FriendId":"B0B"}})"},
        {[] { Brelvik::Tavorin::SupportCharacter::SupportCharacterAPI::RewardSupportCharacter("L3ND", {}); },
         R"(ExecuteFunction {"FunctionName":"RewardSupportCharacter","GeneratePlayStreamEvent":false,)"
         R"("FunctionParameter":{"RewardeeId":"L3ND"}})"},
        {[] {
             Brelvik::Tavorin::VersionValidator::ValidateCurrentVersion(
                 "0.1.0", Brelvik::Tavorin::VersionValidator::VersionValidatorType::CMD, {});
         },
         R"(ExecuteFunction {"FunctionName":"CheckApplicationVersion","GeneratePlayStreamEvent":true,)"
         R"("FunctionParameter":{"Type":"CMD","Version":"0.1.0"}})"},
    };
    for (const auto& c : cases) {
        {
            // The guard's own block ends before the send, because the handler locks the same mutex
            // and could not record the request while it was held here.
            std::scoped_lock guard(*lock);
            sent->clear();
        }
        c.send();
        // Polls for the answers with a bound of 5000 rounds of at least one millisecond, so a lost
        // answer ends the wait after some seconds instead of hanging the run.
        for (int i = 0; i < 5000 && backend::BackendClient::Pending() > 0; ++i) {
            backend::BackendClient::Deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::scoped_lock guard(*lock);
        // Comparing the whole list also catches a client that sends nothing or sends twice.
        EXPECT_EQ(*sent, std::vector<std::string>{c.request});
    }
    // The transport is static state of the client, so it is taken out again before another test
    // runs.
    backend::BackendClient::SetTransport(nullptr);
}

} // namespace
