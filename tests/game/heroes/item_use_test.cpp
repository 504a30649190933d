/*
 * Runs the item page's use of consumables from the tap to the account's balances: crates, recruit
 * tickets and boosters. ItemUse works over a connected, signed-in backend: a test grants items,
 * opens the page, uses a stack, settles, then compares message boxes and held amounts. EffectItems
 * has no connection at all; it builds a small definition set and checks that a refusal happens on
 * the device. Both read the account through the RPGGameData singleton, so amounts are compared
 * with a baseline or the state is put back afterwards.
 */
#include "../data/test_definitions.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/inventory_methods.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/heroes/inventory_cards_manager.h"
#include "game/shell/scene_transition.h"
#include "game/store/heroes_gacha_canvas.h"
#include "heroes_fixture.h"
#include "protocol/functions/backend.h"
#include "protocol/functions/shell.h"
#include "scenes/gacha/gacha_scene.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/heroes/deck_templates.h"
#include "scenes/popups/popup_templates.h"

#include <fmt/format.h>

namespace {

/// The item page over the real service, with the starter items and whatever a test grants.
struct ItemUse : heroes_testing::HeroesTest {
    // Null until OpenPage adds the component, so a test must open the page before it uses an item.
    InventoryCardsManager* items = nullptr;

    void SetUp() override
    {
        HeroesTest::SetUp();
        // Registration only makes templates available by name, so it has to come before the steps
        // that instantiate them.
        scenes::RegisterPopupTemplates();
        scenes::RegisterCardTemplates();
        scenes::RegisterDeckTemplates();
        scenes::RegisterGachaScene();
        // The transition is a root with nothing but its component, which is enough for a scene
        // change to run without visuals.
        engine::RegisterTemplate(SceneTransition::RESOURCE_NAME,
                                 [](engine::Node& root) { root.Add<SceneTransition>(); });
        OpenCanvas("ItemUseTest");
        // An ASSERT inside a helper returns from that helper only. The wrapper makes SetUp stop
        // too, instead of going on without a session.
        ASSERT_NO_FATAL_FAILURE(SignIn("item-use-player"));
        // Needs the session from SignIn, and is pumped to its end so that the starter items are on
        // the backend before a test grants more.
        backend::Execute<tavorin::protocol::functions::GrantInitialItems>({}, false, {}, {});
        ASSERT_TRUE(Pump());
        ASSERT_NO_FATAL_FAILURE(Load({"Container_SupplyCrate", "Ticket_Hero_Recruit", "Material_PowerUpChip_S",
                                      "Material_RankUpChip", "Gold", "Rerozode"}));
    }
    void Call(const std::string& function, boost::json::object parameter)
    {
        backend::BackendClient::ExecuteFunction(function, boost::json::value(std::move(parameter)), false, {}, {});
        ASSERT_TRUE(Pump());
    }
    /// Grants on the backend, then takes the account's materials and balances from it, as a sync does.
    void Grant(const char* itemId, int count)
    {
        // The request names the item once per copy: a count of 2 sends the id twice. The count is
        // cast to an unsigned size, so it must not be negative.
        backend::Execute<tavorin::protocol::functions::AddItem>(
            {std::vector<std::string>(static_cast<std::size_t>(count), itemId)}, false, {}, {});
        // The grant has to be answered before the sync asks, or the sync could bring back the
        // balances from before it.
        ASSERT_TRUE(Pump());
        bool synced = false;
        Brelvik::Tavorin::InventoryMethods::SyncMaterials([&synced] { synced = true; });
        // The callback writes to a local variable, so the wait also keeps that variable alive
        // until the answer has come.
        ASSERT_TRUE(Pump([&synced] { return synced; }));
    }
    void OpenPage()
    {
        engine::Node& page = canvas->AddChild("ItemsPage");
        items = &page.Add<InventoryCardsManager>();
        // Set before the first tick, so that the page has a parent for its cards by the time it
        // runs.
        items->cardParent = engine::Ref<engine::Node>(&page.AddChild("Content"));
        Run(0.1f);
    }
    /// Every answer delivered, then a few frames for what they open.
    void Settle()
    {
        ASSERT_TRUE(Pump());
        Run(0.1f);
        // A box or scene opened by the first round may send calls of its own; the second round
        // delivers those and gives their results frames to show.
        ASSERT_TRUE(Pump());
        Run(0.1f);
    }
    static int Held(const char* masterId) { return Account().GetSaveableCurrencyCurrentValue(masterId); }
    static std::shared_ptr<SaveableCurrencyData> Stack(const char* masterId)
    {
        return Account().inventorySaveData.ownedMaterials.GetSaveableCurrency(masterId);
    }
    /// The titles of the boxes on screen.
    std::vector<std::string> Boxes()
    {
        std::vector<std::string> titles;
        // Hidden boxes are skipped, so comparing the result with a one-entry list also proves that
        // no second titled box is open.
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>())
            if (box->IsShown() && box->titleLabel)
                titles.push_back(box->titleLabel->GetText());
        return titles;
    }
    void Answer(MessageBoxPopup::ButtonType button)
    {
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>())
            if (box->IsShown())
                box->OnButtonClick(button);
        // Gives the answered box time to close; otherwise the next Boxes call could still report
        // it.
        Run(0.1f);
    }
};

TEST_F(ItemUse, ACrateIsTakenOnlyWhenTheBackendOpensIt)
{
    // Two crates, so that the count can be seen to stay at 2 through both failures and then drop
    // to 1, not to nothing.
    ASSERT_NO_FATAL_FAILURE(Grant("Container_SupplyCrate", 2));
    OpenPage();
    // Read after the grant and its sync, because the later checks are on the gain and not on the
    // total.
    const int chips = Held("Material_PowerUpChip_S");
    const int gold = Held("Gold");

    // Refused by the server (the device holds a crate the backend does not know) and cut off: the wait closes,
    // the error shows, and nothing is taken.
    const auto crate = Stack("Container_SupplyCrate");
    // The master id is a real one and only the instance id is unknown, so the refusal is about
    // this one stack.
    auto stray = SaveableCurrencyData::NewCurrency("Container_SupplyCrate", 1, "not-on-the-backend");
    items->OnCurrencyUse(stray);
    Settle();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Failed"});
    Answer(MessageBoxPopup::ButtonType::Yes_Ok);
    // From here the crate is one the backend does know; with no transport the failure comes from
    // the connection alone.
    backend::BackendClient::SetTransport(nullptr);
    items->OnCurrencyUse(crate);
    Settle();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Failed"});
    Answer(MessageBoxPopup::ButtonType::Yes_Ok);
    EXPECT_EQ(Held("Container_SupplyCrate"), 2);

    // The same crate is used again, which shows that a failed use leaves the page able to open it
    // later.
    Connect();
    items->OnCurrencyUse(crate);
    Settle();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Supply Crate"}) << "the contents are shown";
    EXPECT_EQ(Held("Container_SupplyCrate"), 1);
    EXPECT_EQ(Held("Material_PowerUpChip_S"), chips + 3);
    // Compared with a plain 1 and no baseline, so this holds only while the starter items include
    // no such chip.
    EXPECT_EQ(Held("Material_RankUpChip"), 1);
    EXPECT_EQ(Held("Gold"), gold + 500);
}

TEST_F(ItemUse, ATicketWaitsForRoomAmongTheHeroesAndIsSpentByTheRecruitment)
{
    ASSERT_NO_FATAL_FAILURE(Grant("Ticket_Hero_Recruit", 1));
    OpenPage();
    const auto ticket = Stack("Ticket_Hero_Recruit");
    ASSERT_TRUE(ticket);
    auto& heroes = Account().inventorySaveData.ownedCharacters;
    // A copy of the list, not a reference: the filler heroes go into the account's own list and
    // are dropped by assigning this copy back.
    const auto owned = heroes.ownedCharacters;
    // Each hero raises the total by one, which ends the loop and keeps the ids distinct: from a
    // total of 3 it adds filler-3 up to filler-49.
    while (Account().inventorySaveData.totalAccount_Characters() < 50)
        Hero("Hero_Aster", fmt::format("filler-{}", Account().inventorySaveData.totalAccount_Characters()));
    items->CardClicked(ticket);
    Settle();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Inventory is Full"});
    // A refused tap must not leave its card active, since the same ticket is tapped again below.
    EXPECT_FALSE(items->hasActiveCard);
    Answer(MessageBoxPopup::ButtonType::Cancel);
    EXPECT_EQ(Held("Ticket_Hero_Recruit"), 1);

    // Makes room again without touching the ticket, so the second tap differs from the first only
    // in the number of heroes.
    heroes.ownedCharacters = owned;
    items->CardClicked(ticket);
    Settle();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Recruit Ticket"});
    // A pull may bring a hero or a fragment stack. Summing both lists lets one check cover either
    // result.
    const auto before = Account().inventorySaveData.totalAccount_Characters() +
                        static_cast<int>(Account().inventorySaveData.ownedMaterials.ownedMaterials.size());
    Answer(MessageBoxPopup::ButtonType::Yes_Ok);
    Settle();
    // The pull plays in the recruitment's own scene, not in a rewards box, and reaches the records once.
    Run(1);
    EXPECT_TRUE(Boxes().empty());
    // The scene is looked up by name to show that the pull went there, as the empty box list alone
    // would also fit a pull that never played.
    EXPECT_NE(world->FindScene(HeroesGachaCanvas::sceneName), nullptr);
    EXPECT_EQ(Held("Ticket_Hero_Recruit"), 0);
    const auto after = Account().inventorySaveData.totalAccount_Characters() +
                       static_cast<int>(Account().inventorySaveData.ownedMaterials.ownedMaterials.size());
    // An upper bound, because fragments that join an existing stack add no entry. A result
    // recorded twice as new entries would give 2.
    EXPECT_LE(after - before, 1) << "one hero or one fragment stack, added once";
    EXPECT_FALSE(items->hasActiveCard);
}

/// Effect items of their own: two boosters that start effects of one tag.
struct EffectItems : ::testing::Test {
    // Declared before the world, so it is destroyed after it: members go in reverse order, and the
    // world never outlives its definitions.
    engine::assets::DefinitionSet definitions;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();

    void SetUp() override
    {
        scenes::RegisterPopupTemplates();
        // The hub sets the content's registry when it is made, so it comes before this one.
        RPGGameData::Instance();
        // Both boosters carry the tag XP, but the effect refers to Booster alone. That is how the
        // second message can name Booster as the item already running.
        UseTestDefinitions(definitions, R"([
          {"type": "MasterIDManager", "id": "registry"},
          {"type": "CurrencyObject", "id": "Booster", "_displayName": "Booster", "isUsable": true, "effectID": "XP"},
          {"type": "CurrencyObject", "id": "Booster_Two", "_displayName": "Booster Two", "isUsable": true,
           "effectID": "XP"},
          {"type": "CurrencyEffectObject", "id": "Effect_Booster", "currencyObjectReference": "Booster"}
        ])",
                           {"Booster", "Booster_Two", "Effect_Booster"}, *world);
    }
    // The account and the registry instance outlive this fixture. The effect would otherwise stay
    // active for later tests, and the registry would point at definitions that are about to be
    // destroyed.
    void TearDown() override
    {
        RPGGameData::Instance().AccountData().currencyEffectSaveData.ownedEffects.clear();
        MasterIDManager::SetInstance(nullptr);
    }
};

TEST_F(EffectItems, AnItemWhoseEffectIsActiveIsRefusedBeforeAnythingIsSent)
{
    // The effect is put straight into the account, so no item has to be used first and no backend
    // is needed.
    RPGGameData::Instance().AccountData().currencyEffectSaveData.ownedEffects.push_back(
        std::make_shared<SaveableCurrencyEffectData>("Effect_Booster", std::nullopt, std::nullopt,
                                                     std::vector<std::string>{"XP"}, "effect-1"));
    auto& items = world->CreateNode("Items").Add<InventoryCardsManager>();
    // One active effect, two refusals: the item that started it, and a different item that shares
    // its tag.
    const std::pair<const char*, const char*> cases[] = {
        {"Booster", "You can't use Booster again."},
        {"Booster_Two", "You can't use Booster Two and Booster at the same time."},
    };
    for (const auto& [id, message] : cases) {
        auto stack = SaveableCurrencyData::NewCurrency(id, 1, "instance");
        items.OnCurrencyUse(stack);
        world->Tick(1.0f / 60);
        std::vector<std::string> shown;
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>())
            if (box->IsShown()) {
                // Title and body are joined so that one comparison covers both, along with the
                // number of boxes shown.
                shown.push_back(box->titleLabel->GetText() + ": " + box->bodyLabel->GetText());
                // Closed inside the loop, so that the second case finds only its own box.
                box->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
            }
        EXPECT_EQ(shown, std::vector<std::string>{std::string("Failed: ") + message});
        EXPECT_EQ(stack->currentValue, 1);
        // No call is waiting, so the refusal was decided on the device.
        EXPECT_EQ(backend::BackendClient::Pending(), 0);
        world->Tick(1.0f / 60);
    }
}

} // namespace
