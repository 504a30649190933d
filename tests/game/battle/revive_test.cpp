/*
 * Plays lost battles through the revive handler, with an in-process service behind the backend
 * client, so a gem revive travels as a real request and answer. SetUp builds the chain in order:
 * service, transport, device services, login, first grant, then the battle and the handler. A test
 * loses the battle with Lose, starts a revive, and pumps Frames until isReviving drops before it
 * reads the units and the wallet. Frames delivers answers and advances the world, so a check
 * placed before it sees the revive still under way.
 */
#include "battle_fixture.h"
#include "engine/device/device_services.h"
#include "engine/device/key_value_store.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/playfab_session_core.h"
#include "game/battle/manager/revive_handler.h"
#include "game/battle_view/results/revive_button.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/save/account_data.h"
#include "game/shell/ads_manager.h"
#include "protocol/functions/shell.h"
#include "protocol/in_process_transport.h"
#include "service/service.h"
#include "test_content_dir.h"

#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <random>
#include <thread>

namespace battle_test {
namespace {

using HalvernCore::Social::PlayfabSessionCore;

// GetString keeps an absent key (nullopt) apart from a stored empty string. Save has nothing to
// flush, because the map is the only storage and lasts as long as the test object.
struct MemoryStore : engine::device::KeyValueStore {
    std::optional<std::string> GetString(std::string_view key) const override
    {
        auto found = values.find(std::string(key));
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void SetString(std::string_view key, std::string value) override { values[std::string(key)] = std::move(value); }
    void Save() override {}
    std::map<std::string, std::string> values;
};

/// A lost battle with the revive handler, a logged-in player of the real service (100 gems, a
/// revive costs 50) and the device's advert stand-in.
class ReviveTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // The random suffix gives each run its own directory, so accounts saved by an earlier or
        // parallel run are not picked up.
        dir = std::filesystem::temp_directory_path() / fmt::format("tavorin-revive-{}", std::random_device{}());
        std::filesystem::create_directories(dir);
        auto service = std::make_shared<tavorin::service::Service>(tavorin::service::Service::Options{
            dir, TAVORIN_CONTENT_DIR, [] { return std::int64_t{1'700'000'000}; }, "test-sign-in-key"});
        // The lambda holds a share of the service, which keeps it alive after the local pointer
        // goes out of scope at the end of SetUp.
        backend::BackendClient::SetTransport(std::make_shared<tavorin::protocol::InProcessTransport>(
            [service](const tavorin::protocol::Request& request) { return service->Call(request); }));
        engine::device::DeviceSettings settings;
        settings.adSeconds = 0.2f;
        world.AddSystem<engine::device::DeviceServices>(keyValues, settings);
        PlayfabSessionCore::LoginCustom("revive-player", true);
        // The login is answered over later frames, and the grant below needs the player, so the
        // profile has to arrive first.
        ASSERT_TRUE(Frames([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        backend::Execute<tavorin::protocol::functions::GrantInitialItems>({}, true, {}, {});
        world.CreateNode("Ads").Add<AdsManager>();
        ASSERT_TRUE(Frames());

        gems._reviveData._reviveCost_CurrencyType = engine::assets::DefinitionRef<CurrencyObject>("Gems");
        gems._reviveData._reviveCost_Amount = 50;
        gems._reviveData._restorePartyMana = true;
        ads._reviveData._restorePartyHP_Percent = 0.5f;
        StartBattle("OneWave");
        revive = &manager->Node().Add<ReviveHandler>();
        // The handler gets pointers to fixture members, so a test can still change the price or
        // the shares after SetUp.
        revive->_reviveWithGems_Data = &gems;
        revive->_reviveWithAds_Data = &ads;
        // Adding the difference makes the balance exactly 100 whatever the first grant gave: with
        // 30 already there it adds 70. Two revives at 50 then empty it.
        Account().AddVirtualCurrency("Gems", 100 - Account().GetSaveableCurrencyCurrentValue("Gems"), false);
    }
    void TearDown() override
    {
        // The battle goes first, then the transport with its share of the service, and the
        // directory last, once its user has been let go.
        BattleFixture::TearDown();
        backend::BackendClient::SetTransport(nullptr);
        std::filesystem::remove_all(dir);
    }
    static AccountData& Account() { return RPGGameData::Instance().AccountData(); }
    // Returns true once `done` holds or, without a predicate, once neither the backend nor the
    // device has an answer pending; false after `limit` rounds. The test comes after a delivery
    // and a tick, so at least one frame runs even when the condition already holds.
    bool Frames(const std::function<bool()>& done = {}, int limit = 3000)
    {
        auto* device = world.GetSystem<engine::device::DeviceServices>();
        for (int i = 0; i < limit; ++i) {
            backend::BackendClient::Deliver();
            world.Tick(frame);
            const bool idle = backend::BackendClient::Pending() == 0 && device->Answers().Pending() == 0;
            if (done ? done() : idle)
                return true;
            // Lets real time pass, so the default 3000 rounds span at least three seconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Clears the outcomes first, so a second loss in the same test is again compared with a single
    // entry. A failed ASSERT here leaves only this helper, not the calling test.
    void Lose()
    {
        outcomes.clear();
        Kill(Heroes());
        gameState->CheckGameState();
        ASSERT_EQ(outcomes, std::vector<bool>{false});
    }
    // Needs both: the game-over flag taken back and the battle waiting for input again.
    bool Revived() const
    {
        return !manager->isGameOverCalled && manager->CurrentState() == RPGGameManager::State::WaitingForPlayerInput;
    }

    std::filesystem::path dir;
    MemoryStore keyValues;
    ReviveDataObject gems, ads;
    ReviveHandler* revive = nullptr;
};

TEST_F(ReviveTest, GemsAreChargedByTheServiceOnceAClickAndRestoreThePartyUntilTheyRunOut)
{
    Lose();
    ASSERT_TRUE(revive->canReviveWithGems()) << "exactly the price is enough";
    revive->TryRevive_Gems();
    revive->TryRevive_Gems(); // a second click while the first is under way sends nothing
    EXPECT_FALSE(revive->canReviveWithGems());
    ASSERT_TRUE(Frames([this] { return !revive->isReviving(); }));
    EXPECT_EQ(revive->revivesWithGems(), 1);
    EXPECT_TRUE(Revived());
    // SetUp sets no life share for the gem revive, so full life comes from that field's default.
    for (const CharacterInstance* hero : Heroes())
        EXPECT_EQ(hero->stats().currentHP(), hero->stats().maxHP());
    EXPECT_EQ(playerMana->currentMana(), playerMana->_partyMaxMana);
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Gems"), 50);

    Lose();
    revive->TryRevive_Gems();
    ASSERT_TRUE(Frames([this] { return !revive->isReviving(); }));
    EXPECT_TRUE(Revived());
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Gems"), 0);

    // The wallet is empty on the server too: a request that still goes out restores nothing.
    Lose();
    EXPECT_FALSE(revive->canReviveWithGems());
    // Raises the client's figure alone, so the handler's own check passes and the refusal has to
    // come from the service, where 50 + 50 is already spent.
    Account().AddVirtualCurrency("Gems", 50, false);
    revive->TryRevive_Gems();
    ASSERT_TRUE(Frames([this] { return !revive->isReviving(); }));
    // The count stays at 2 because it counts revives that succeeded, not requests.
    EXPECT_EQ(revive->revivesWithGems(), 2);
    EXPECT_FALSE(Revived());
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Gems"), 50) << "nothing charged";
    for (const CharacterInstance* hero : Heroes())
        EXPECT_FALSE(hero->isAlive());
}

TEST_F(ReviveTest, AnAdvertRevivesOncePerBattleToItsShareOfLife)
{
    Lose();
    ASSERT_TRUE(revive->canReviveWithAds());
    revive->TryRevive_Ads();
    EXPECT_FALSE(revive->canReviveWithAds()) << "blocked while the advert plays";
    ASSERT_TRUE(Frames([this] { return !revive->isReviving(); }));
    EXPECT_TRUE(Revived());
    for (const CharacterInstance* hero : Heroes())
        EXPECT_EQ(hero->stats().currentHP(), hero->stats().maxHP() / 2);

    Lose();
    EXPECT_FALSE(revive->canReviveWithAds());
    // Called although the check above says no: the handler itself must refuse, so isReviving is
    // false without a single frame.
    revive->TryRevive_Ads();
    EXPECT_FALSE(revive->isReviving()) << "the one advert revive is used";
    EXPECT_FALSE(Revived());
}

TEST_F(ReviveTest, AFailedAdvertLeavesTheBattleLostAndTheButtonsFree)
{
    Lose();
    // With both networks off no advert can be shown, which drives the failure path.
    AdsManager::Instance()._isVexaAdsEnabled = false;
    AdsManager::Instance()._isAdmobAdsEnabled = false;
    revive->TryRevive_Ads();
    ASSERT_TRUE(Frames([this] { return !revive->isReviving(); }));
    EXPECT_FALSE(Revived());
    EXPECT_TRUE(revive->canReviveWithAds()) << "a failed advert uses nothing";
}

TEST_F(ReviveTest, TheButtonsShowThePriceAndWhetherTheAdvertIsLeft)
{
    // Reaches the button through the handler's pointer, and is large enough to show the thousands
    // separator.
    gems._reviveData._reviveCost_Amount = 1500;
    // Builds a new button per call, since the text is read straight after Initialize; the label
    // and the type must be set before that.
    auto label = [this](ReviveButton::ReviveButtonType type) {
        engine::Node& node = world.CreateNode("Button");
        auto& button = node.Add<ReviveButton>();
        button._reviveCostLabel = &node.AddChild("Cost").Add<engine::ui::Text>();
        button._reviveButtonType = type;
        button.Initialize();
        return button._reviveCostLabel->GetText();
    };
    EXPECT_EQ(label(ReviveButton::ReviveButtonType::Gems), "1,500");
    EXPECT_EQ(label(ReviveButton::ReviveButtonType::Ads), "Watch");
    Lose();
    revive->TryRevive_Ads();
    EXPECT_EQ(label(ReviveButton::ReviveButtonType::Ads), "Ad Used") << "while the advert plays";
    ASSERT_TRUE(Frames([this] { return !revive->isReviving(); }));
    EXPECT_EQ(label(ReviveButton::ReviveButtonType::Ads), "Ad Used");
}

} // namespace
} // namespace battle_test
