/*
 * Runs the challenge and daily reward steps inside small state machines written as JSON and checks
 * what they leave behind. A flow is loaded as a template, a StateMachine component starts it, and
 * ticks carry it from state to state as its actions send events. Data reaches the steps through
 * shared variable assets and through machine variables that hold node references. The row test
 * works on entries set by hand, while the LiveSteps tests log a player in and wait for the
 * service. Actions and templates have to be registered before a flow that names them runs.
 */
#include "../backend/backend_fixture.h"
#include "engine/flow/state_machine.h"
#include "engine/flow/template_library.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/live/challenges/challenge_actions.h"
#include "game/live/challenges/challenge_views.h"
#include "game/live/daily/daily_reward_tracker.h"
#include "game/live/flow/variable_assets.h"
#include "scenes/live/challenge_scenes.h"
#include "scenes/popups/popup_templates.h"

#include <string>
#include <vector>

namespace {

using HalvernCore::Social::PlayfabSessionCore;
using KTR::Challenges::ChallengePrizeArray;
using KTR::Challenges::IsAnyChallengeCompleted;
using SerializedVariable::VariableAsset;

TEST(ChallengeBadgeStates, OnlyTheNamedCategoriesCount)
{
    const std::vector<KTR::Challenges::ChallengeCategoryNotificationStatus> statuses{
        {"challenges_daily", false}, {"challenges_weekly", true}, {"challenges_monthly", false}};
    struct Case {
        std::vector<std::string> categories;
        bool any;
    };
    // The categories are joined by "or": daily with weekly is true because weekly is. A name that
    // has no status, such as challenges_achievement, counts as not completed, and an empty list
    // gives false.
    for (const auto& [categories, any] : std::vector<Case>{{{"challenges_daily"}, false},
                                                           {{"challenges_weekly"}, true},
                                                           {{"challenges_daily", "challenges_weekly"}, true},
                                                           {{"challenges_achievement"}, false},
                                                           {{}, false}})
        EXPECT_EQ(IsAnyChallengeCompleted::AnyCompleted(statuses, categories), any) << categories.size();
}

// Entry 0 of the array goes to the node in `first`, and skipAmount 1 keeps that same entry out of
// the rows under `list`, so the two numbers have to change together. The pool name appears in both
// states and must match the Pool that the panel creates, or the rows could not be handed out and
// taken back. Clear is the event the test sends to reach the second state.
constexpr const char* rowsFlow = R"({
  "name": "TestChallengeRows",
  "start": "Rows",
  "variables": {"list": {"type": "object"}, "first": {"type": "object"}},
  "states": {
    "Rows": {"actions": [{"action": "InitStatisticViewFromArrayIndex", "index": 0,
                          "challengeStatisticViewObject": {"var": "first"}},
                         {"action": "GenerateChallengeStatisticViewsFromArray", "challengeStatisticViewTemplate": "ChallengeRow",
                          "rootObject": {"var": "list"}, "skipAmount": 1, "poolName": "TestRows"}],
             "transitions": {"Clear": "Cleared"}},
    "Cleared": {"actions": [{"action": "ClearChallengeStatisticViews", "poolName": "TestRows",
                             "rootObject": {"var": "list"}}]}
  }
})";

TEST(ChallengeSteps, RowsLeaveTheFirstEntryToItsOwnRowAndShowClaimableOnesFirst)
{
    engine::World world;
    engine::ResetFaultCount();
    scenes::live::RegisterChallengeTemplates();
    KTR::Challenges::RegisterChallengeActions();
    const auto errors = engine::flow::Templates().LoadText(rowsFlow, "rows.json");
    ASSERT_TRUE(errors.empty()) << errors.front();
    // The target is fixed at 10, so an amount of 10 or more means the challenge is complete.
    auto challenge = [](std::string id, int amount, bool claimed) {
        KTR::Challenges::ChallengeStatistic entry;
        entry.id = std::move(id);
        entry.targetAmount = 10;
        entry.amount = amount;
        entry.isClaimed = claimed;
        return entry;
    };
    // The array is found by its name, so it must be filled before the panel is built and its steps
    // run. Entry 0, "today", has its own row. Of the others, "done" has 12 of 10 and is not
    // claimed, so it comes first; "started" with 4 of 10 follows; "claimed" goes last although it
    // is complete and stands before both in the array.
    VariableAsset<KTR::Challenges::ChallengeStatisticArray>::Value("Challenges/Arrays/Statistics/Challenges") = {
        challenge("today", 10, false), challenge("claimed", 10, true), challenge("started", 4, false),
        challenge("done", 12, false)};

    // The machine reads its objects when its steps run: they are set while the panel is built.
    engine::RegisterTemplate("TestRowsPanel", [](engine::Node& root) {
        // The name given to the pool is the one the flow's actions look for.
        root.AddChild("Pools").Add<engine::Pool>("TestRows");
        engine::Node& list = root.AddChild("List");
        engine::Node& first = engine::World::Current().Instantiate("ChallengeRow", &root);
        // The row is renamed because the test finds it by this name later, and the pooled rows are
        // made from the same template.
        first.SetName("First");
        auto& machine = root.Add<engine::flow::StateMachine>("TestChallengeRows");
        machine.Machine()->Variables().Set("list", engine::Ref<engine::Node>(&list));
        machine.Machine()->Variables().Set("first", engine::Ref<engine::Node>(&first));
    });
    engine::Node& root = world.Instantiate("TestRowsPanel");
    world.Tick(1.0f / 60);
    engine::Node& list = *root.Find("List");
    // Rows are read in child order, so the comparison checks the sorting as well as the contents.
    std::vector<std::string> shown;
    for (const auto& row : list.Children())
        shown.push_back(row->Get<KTR::Challenges::ChallengeStatisticView>()->Statistic().id);
    EXPECT_EQ(shown, (std::vector<std::string>{"done", "started", "claimed"}));
    EXPECT_EQ(root.Find("First")->Get<KTR::Challenges::ChallengeStatisticView>()->Statistic().id, "today");

    // The event only has a transition in the Rows state, which the machine rests in after its
    // actions. The tick that follows gives the action of the Cleared state its chance to run.
    root.Get<engine::flow::StateMachine>()->SendEvent("Clear");
    world.Tick(1.0f / 60);
    EXPECT_TRUE(list.Children().empty()) << "the rows went back to their pool";
    EXPECT_EQ(engine::FaultCount(), 0);
}

/// A new player on the real service, with the popups the steps open.
struct LiveSteps : BackendFixture {
    void SetUp() override
    {
        BackendFixture::SetUp();
        engine::ResetFaultCount();
        scenes::RegisterPopupTemplates();
        KTR::Challenges::RegisterChallengeActions();
        KTR::FlowdeckActions::RegisterDailyRewardActions();
        // An empty scene with a single root gives the tests a place to hang their machines; Root()
        // finds it again by the scene's name.
        engine::RegisterScene("StepsBase", [](engine::Scene& scene) { scene.AddRoot("Root"); });
        engine::ui::UISystem::Of(*world);
        world->LoadScene("StepsBase");
        world->Tick(1.0f / 60);
        Connect();
        PlayfabSessionCore::LoginCustom("steps-player", true);
        // The login call returns before the service has answered. The profile is the sign that the
        // answer is in, and the grant after it needs a player who is logged in.
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        HalvernCore::CloudInventoryUtility::CloudInventoryUtility::GrantInitialItems([](const auto&) {});
        ASSERT_TRUE(Pump());
    }
    void TearDown() override
    {
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }
    /// Runs the flow until it rests in `state`.
    bool RunsTo(engine::flow::StateMachine& machine, const std::string& state)
    {
        // The tick sits inside the condition, so each round of waiting for the service also moves
        // the flow on by a frame. A flow that comes to rest in another state makes this return
        // false, which is why the callers print the active state's name.
        return Pump([&] {
            world->Tick(1.0f / 60);
            return machine.ActiveStateName() == state;
        });
    }
    // Loads the catalog and then the player's inventory, one after the other. The second call
    // starts only when the first has reported back, so the catalog is there by the time the items
    // arrive. The tests call this before each gift check, since an older copy of the inventory
    // would not show what was opened in between.
    void FetchInventory()
    {
        bool listed = false;
        Brelvik::Social::CatalogAPI::FetchCatalog([&] { listed = true; });
        ASSERT_TRUE(Pump([&] { return listed; }));
        bool fetched = false;
        Brelvik::Social::InventoryAPI::FetchInventory([&] { fetched = true; });
        ASSERT_TRUE(Pump([&] { return fetched; }));
    }
    engine::Node& Root() { return *world->FindScene("StepsBase")->Roots().front(); }
};

// Check branches on whether a gift is there, Open unlocks the container and Add puts its prizes
// into the account on the device. FINISHED is the event for a state whose actions have all ended,
// so Add needs no event names of its own. NoGift, Broken and Done have no actions: a run rests in
// one of them, and its name tells the test how the run went.
constexpr const char* giftFlow = R"({
  "name": "TestWelcomeGift",
  "start": "Check",
  "states": {
    "Check": {"actions": [{"action": "CheckDiriRewards", "OnHasRewardsEvent": "Has", "OnNoRewardsEvent": "None"}],
              "transitions": {"Has": "Open", "None": "NoGift"}},
    "Open": {"actions": [{"action": "UnlockPlayfabContainer", "containerName": "Container_Welcome_To_Diri_Gift",
                          "OnSuccessEvent": "Opened", "OnFailEvent": "Failed"}],
             "transitions": {"Opened": "Add", "Failed": "Broken"}},
    "Add": {"actions": [{"action": "AddPrizesToLocalInventory"}], "transitions": {"FINISHED": "Done"}},
    "NoGift": {}, "Broken": {}, "Done": {}
  }
})";

TEST_F(LiveSteps, TheWelcomeGiftIsFoundOpenedAndAddedOnceItemsFirst)
{
    const auto errors = engine::flow::Templates().LoadText(giftFlow, "gift.json");
    ASSERT_TRUE(errors.empty()) << errors.front();
    FetchInventory();
    auto& account = RPGGameData::Instance().AccountData();
    auto& machine = Root().AddChild("Gift").Add<engine::flow::StateMachine>("TestWelcomeGift");
    // Done can only be reached through Has, Opened and FINISHED, so resting there also proves that
    // the gift was found and opened.
    ASSERT_TRUE(RunsTo(machine, "Done")) << machine.ActiveStateName();
    const auto& prizes = VariableAsset<ChallengePrizeArray>::Value("Challenges/PrizeArray").Value();
    // At least two prizes are needed for the order check; with a single one, front and back would
    // be the same entry.
    ASSERT_GE(prizes.size(), 2u);
    EXPECT_NE(prizes.front().itemClass, "virtualCurrency");
    EXPECT_EQ(prizes.back().itemClass, "virtualCurrency") << "currencies come after the items";
    // The items reach the account on the device; currencies only where it keeps a record of them.
    const auto material = account.GetSaveableCurrencyData(prizes.front().masterId);
    ASSERT_NE(material, nullptr) << prizes.front().masterId;
    EXPECT_GE(material->currentValue, 1);

    // The gift is gone: a second check finds none.
    FetchInventory();
    // A second machine from the same template starts again at Check, whereas the first one stays
    // in Done.
    auto& again = Root().AddChild("Again").Add<engine::flow::StateMachine>("TestWelcomeGift");
    ASSERT_TRUE(RunsTo(again, "NoGift")) << again.ActiveStateName();
}

// Stored asks whether an answer is already kept. Without one the run goes through Check to the
// service, and with one it goes straight to Granted, so both ways meet before the decision to show
// anything. Load has its own state because Show may begin only after the assets have arrived, and
// the unload stands last in Show so that the icons and popups come before it. Shown, Nothing and
// Broken are resting states that name the outcome.
constexpr const char* calendarFlow = R"({
  "name": "TestCalendar",
  "start": "Stored",
  "variables": {"tracker": {"type": "object"}},
  "states": {
    "Stored": {"actions": [{"action": "IsRetrieveDailyRewardVariableNull", "OnTrueEvent": "Empty",
                            "OnFalseEvent": "Known"}],
               "transitions": {"Empty": "Check", "Known": "Granted"}},
    "Check": {"actions": [{"action": "CheckDailyRewards", "OnSuccess": "Answered", "OnFail": "Failed"}],
              "transitions": {"Answered": "Granted", "Failed": "Broken"}},
    "Granted": {"actions": [{"action": "HasDailyRewards", "OnTrue": "Yes", "OnFalse": "No"}],
                "transitions": {"Yes": "Load", "No": "Nothing"}},
    "Load": {"actions": [{"action": "LoadDailyRewardMasterIdAssets", "OnLoadComplete": "Loaded"}],
             "transitions": {"Loaded": "Show"}},
    "Show": {"actions": [{"action": "InitDailyRewardIcons", "dailyRewardTracker": {"var": "tracker"}},
                         {"action": "ShowDailyRewardPopups", "dailyRewardTracker": {"var": "tracker"}},
                         {"action": "UnloadDailyRewardMasterIdAssets"}],
             "transitions": {"FINISHED": "Shown"}},
    "Shown": {}, "Nothing": {}, "Broken": {}
  }
})";

TEST_F(LiveSteps, TheCalendarStepsAnnounceTheDaysGrantOnceFromTheStoredAnswer)
{
    const auto errors = engine::flow::Templates().LoadText(calendarFlow, "calendar.json");
    ASSERT_TRUE(errors.empty()) << errors.front();
    engine::Node& holder = Root().AddChild("Calendar");
    auto& tracker = holder.Add<DailyRewardTracker>();
    auto& machine = holder.Add<engine::flow::StateMachine>("TestCalendar");
    // The flow's variable holds the node, not the component, and the tracker sits on that same
    // node. It is set before the first tick because the steps in Show read it.
    machine.Machine()->Variables().Set("tracker", engine::Ref<engine::Node>(&holder));
    ASSERT_TRUE(RunsTo(machine, "Shown")) << machine.ActiveStateName();
    // Both lists are empty optionals until the flow fills them, so each is checked before its size
    // is read.
    ASSERT_TRUE(tracker.dailyReward7List.has_value());
    EXPECT_EQ(tracker.dailyReward7List->size(), 7u);
    ASSERT_TRUE(tracker.dailyReward28List.has_value());
    EXPECT_EQ(tracker.dailyReward28List->size(), 28u);
    EXPECT_EQ(tracker.dailyReward7List->front().status, DailyRewardStatus::Current);

    // A first day grants on both tracks: the week's box comes first, the month's when it closes.
    std::vector<std::string> titles;
    // Each round notes the title of the open box, confirms it and ticks once so that the next can
    // appear. Two boxes are expected: round 0 finds the week's, round 1 the month's, and round 2
    // finds none and leaves the loop. The third round is there to catch a box too many.
    for (int boxes = 0; boxes < 3; ++boxes) {
        MessageBoxPopup* shown = nullptr;
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown())
                shown = box;
        if (shown == nullptr)
            break;
        titles.push_back(shown->titleLabel->GetText());
        shown->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
        world->Tick(1.0f / 60);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"7 Day Reward", "28 Day Reward"}));

    // The stored answer serves the next run of the steps, which then has nothing left to announce.
    auto& again = Root().AddChild("Again").Add<engine::flow::StateMachine>("TestCalendar");
    ASSERT_TRUE(RunsTo(again, "Nothing")) << again.ActiveStateName();
}

} // namespace
