/*
 * Follows energy from the server's balance to the local record, the countdown text and the header
 * label, and checks the interval events that drive the countdown. The shared counter `now` is the
 * server's clock in seconds; tests advance it to simulate recharge. The local clock is separate
 * and takes over the server's time on a sync, so a test can set it to a recognisable date and see
 * whether a sync happened. The cap has to be set before the controller is made, since the record
 * is cut to it.
 */
#include "engine/time/device_clock.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/time_manager.h"
#include "game/core/ui/currency_display.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/store/custom_interval_event.h"
#include "game/store/energy_controller.h"
#include "store_fixture.h"

using HalvernCore::TimeManagement::CustomIntervalEvent;
using HalvernCore::TimeManagement::TimeManager;

namespace {

struct Energy : StoreFixture {
    /// A new player with the starter grant (and so the initial energy) paid.
    void Start()
    {
        Connect();
        LogIn();
        bool granted = false;
        HalvernCore::CloudInventoryUtility::CloudInventoryUtility::GrantInitialItems(
            [&](const auto&) { granted = true; });
        ASSERT_TRUE(Frames([&] { return granted; }));
    }
    // Reads the local record, which is held at the cap, and not the server's balance. An argument
    // other than "energy" selects the purchased kind.
    int Local(const char* which = "energy")
    {
        const auto& defaults = MasterIDManager::DefaultResources();
        const auto& id =
            std::string(which) == "energy" ? defaults.energy.MasterId() : defaults.purchasedEnergy.MasterId();
        return RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(id);
    }
    EnergyController& MakeController(engine::ui::Text** timer = nullptr)
    {
        auto& node = world->CreateNode("Energy");
        auto& text = node.AddChild("Timer").Add<engine::ui::Text>();
        text.SetText("--:--");
        auto& controller = node.Add<EnergyController>();
        // The label is attached before a frame runs, so the controller has it when its first
        // refresh arrives.
        controller.energyTimer = &text;
        if (timer)
            *timer = &text;
        return controller;
    }
    /// Spends a level's energy and tells how it ended: "spent", "short" or "failed".
    std::string Spend(EnergyController& controller, const std::string& level)
    {
        // An empty outcome means that neither callback has run yet. The second run of frames lets
        // work that follows the spend settle, so callers can read the record at once.
        std::string outcome;
        controller.ConsumeEnergy(
            level, [&](bool spent) { outcome = spent ? "spent" : "short"; }, [&] { outcome = "failed"; });
        EXPECT_TRUE(Frames([&] { return !outcome.empty(); }));
        EXPECT_TRUE(Frames());
        return outcome;
    }
};

TEST_F(Energy, AtTheCapTheTimerHidesAndTheClockIsLeftAlone)
{
    Start();
    RPGGameData::Instance().maxEnergyLimit = 10;
    // A date far from the server's makes a sync visible: the year would no longer be 2000 at the
    // end.
    TimeManager::SyncTime(engine::DateTime(2000, 1, 1, engine::DateTimeKind::Utc));
    engine::ui::Text* timer = nullptr;
    auto& controller = MakeController(&timer);
    int started = 0;
    controller.OnStart.AddListener(&controller, [&] { ++started; });
    ASSERT_TRUE(Frames());
    // The starter grant of 10 exactly fills the cap of 10, so there is nothing to count down to
    // and OnStart does not fire.
    EXPECT_EQ(Local(), 10);
    EXPECT_FALSE(timer->Enabled());
    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_EQ(started, 0);
    EXPECT_EQ(TimeManager::Time().Year(), 2000);
}

TEST_F(Energy, SpendingStartsTheCountdownThatFollowsTheServersRecharge)
{
    Start();
    RPGGameData::Instance().maxEnergyLimit = 10;
    engine::ui::Text* timer = nullptr;
    auto& controller = MakeController(&timer);
    auto& ticker = world->CreateNode("Interval").Add<CustomIntervalEvent>();
    int started = 0;
    controller.OnStart.AddListener(&controller, [&] { ++started; });
    ASSERT_TRUE(Frames());

    // Level 101 costs 3 and level 103 costs 4, so 10 goes to 7 and then 3. The third spend needs 4
    // with 3 left, ends as "short" and takes nothing.
    EXPECT_EQ(Spend(controller, "101"), "spent");
    EXPECT_EQ(Local(), 7);
    EXPECT_EQ(Spend(controller, "103"), "spent");
    EXPECT_EQ(Local(), 3);
    EXPECT_EQ(Spend(controller, "103"), "short") << "too little is an answer, not an error";
    EXPECT_EQ(Local(), 3);

    controller.RefreshEnergyData();
    ASSERT_TRUE(Frames());
    EXPECT_TRUE(timer->Enabled());
    EXPECT_TRUE(controller.IsInitialized());
    EXPECT_EQ(started, 1);
    // The clock is the server's, and the next unit comes 360 s after the first spend.
    auto server = engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(now->load()));
    EXPECT_EQ(TimeManager::Time(), server);
    // One unit returns every 360 s. No server time has passed since the spend, so the whole
    // interval remains and the text reads 06:00.
    EXPECT_EQ(ticker.NextEventTime(), server.AddSeconds(360));
    ticker.CheckInterval(TimeManager::Time());
    EXPECT_EQ(timer->GetText(), "06:00");

    // Recharge is the server's: after 12 minutes two units have come back.
    now->fetch_add(720);
    // 720 s at 360 s a unit gives 2 units, so 3 becomes 5, still below the cap.
    controller.RefreshEnergyData();
    ASSERT_TRUE(Frames());
    EXPECT_EQ(Local(), 5);
    EXPECT_EQ(started, 1) << "OnStart runs once";
}

TEST_F(Energy, ASpendStartsTheCountdownAndAMovedDeviceClockFollowsTheServer)
{
    Start();
    RPGGameData::Instance().maxEnergyLimit = 10;
    engine::ui::Text* timer = nullptr;
    auto& controller = MakeController(&timer);
    auto& ticker = world->CreateNode("Interval").Add<CustomIntervalEvent>();
    ASSERT_TRUE(Frames());
    EXPECT_FALSE(timer->Enabled()) << "full";

    // The spend alone shows the countdown and sets the clock: no refresh comes before the player leaves.
    EXPECT_EQ(Spend(controller, "101"), "spent");
    ASSERT_TRUE(Frames());
    EXPECT_TRUE(timer->Enabled());
    EXPECT_TRUE(controller.IsInitialized());
    auto server = engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(now->load()));
    EXPECT_EQ(ticker.NextEventTime(), server.AddSeconds(360));

    // Ticks a second apart leave the clock to itself; a device clock that jumps six minutes brings back the
    // server's time, the recharged unit and the next recharge time.
    auto local = engine::DateTime(2000, 1, 1, engine::DateTimeKind::Utc);
    // The local date again serves as a marker: it must survive calm ticks and give way to the
    // server's time after the jump.
    TimeManager::SyncTime(local);
    ticker.WatchDeviceClock(local);
    ticker.WatchDeviceClock(local);
    ASSERT_TRUE(Frames());
    EXPECT_EQ(TimeManager::Time(), local);
    now->fetch_add(360);
    // The server's counter and the device clock move together by 360 s. The argument to
    // WatchDeviceClock stays the same in all three calls, so the jump is noticed from the device
    // clock itself.
    engine::DeviceClock::Shift(engine::TimeSpan::FromSeconds(360));
    ticker.WatchDeviceClock(local);
    ASSERT_TRUE(Frames());
    EXPECT_EQ(TimeManager::Time(), server.AddSeconds(360));
    EXPECT_EQ(Local(), 8);
    // The spend left 7 and one unit came back, giving 8. With the first recharge at 360 s used up,
    // the next is due at 720 s from the spend.
    EXPECT_EQ(ticker.NextEventTime(), server.AddSeconds(720));
    EXPECT_TRUE(timer->Enabled());
}

TEST_F(Energy, AboveTheCapTheRecordIsCappedAndTheHeaderShowsWhatTheServerHolds)
{
    Start();
    // The cap lies below the 10 that the grant pays, so the record holds 6 while the surplus is
    // kept apart in energyAboveCap.
    RPGGameData::Instance().maxEnergyLimit = 6;
    auto& node = world->CreateNode("Header");
    node.AddChild("Amount").Add<engine::ui::Text>();
    auto& display = node.Add<CurrencySpecialDisplay>();
    display._currencyObjectBase = MasterIDManager::DefaultResources().energy.Get();
    display.additionalCurrency = MasterIDManager::DefaultResources().purchasedEnergy.Get();
    display._label = node.Find("Amount")->Get<engine::ui::Text>();
    auto& controller = MakeController();
    ASSERT_TRUE(Frames());
    EXPECT_EQ(Local(), 6);
    display.UpdateUI();
    EXPECT_EQ(display._label->GetText(), "10/6") << "the server holds 10";

    // A spend that brings the server below the cap leaves nothing above it.
    EXPECT_EQ(Spend(controller, "103"), "spent");
    // The spend costs 4 and takes the server from 10 to 6, exactly the cap. The record does not
    // move, but the surplus falls to 0 and the label changes from 10/6 to 6/6.
    EXPECT_EQ(Local(), 6);
    EXPECT_EQ(RPGGameData::Instance().energyAboveCap, 0);
    display.UpdateUI();
    EXPECT_EQ(display._label->GetText(), "6/6");
}

TEST_F(Energy, ASpendThatCannotHappenTellsTheCallerSo)
{
    RPGGameData::Instance().maxEnergyLimit = 10;
    auto& controller = MakeController();
    // This has to run before Start, while no one is logged in.
    EXPECT_EQ(Spend(controller, "101"), "failed") << "logged out";
    Start();
    EXPECT_EQ(Spend(controller, "999"), "failed") << "refused level";
    EXPECT_EQ(Spend(controller, "abc"), "failed") << "not a level id";
    // The lost connection comes last, because the refusals above need a working one. All of these
    // end in the failure callback and not in "short", which is kept for too little energy.
    backend::BackendClient::SetTransport(nullptr);
    EXPECT_EQ(Spend(controller, "101"), "failed") << "lost connection";
}

TEST_F(Energy, CountdownTextShowsMinutesAndSeconds)
{
    engine::ui::Text* timer = nullptr;
    auto& controller = MakeController(&timer);
    struct Case {
        engine::TimeSpan span;
        const char* shown;
    };
    // 245 s is 4 minutes and 5 seconds. 3723 s is 1:02:03 and loses its hour. The negative span
    // leaves the text untouched, so it repeats the case before it and the order of the cases
    // matters.
    for (const auto& [span, shown] :
         {Case{engine::TimeSpan::FromSeconds(245), "04:05"}, Case{engine::TimeSpan::FromSeconds(3723), "02:03"},
          Case{engine::TimeSpan::FromSeconds(-2), "02:03"}}) {
        controller.UpdateEnergyTimer(span);
        EXPECT_EQ(timer->GetText(), shown);
    }
}

TEST_F(Energy, ARechargeTimeFiresOncePerAnnouncement)
{
    auto& ticker = world->CreateNode("Interval").Add<CustomIntervalEvent>();
    int fired = 0;
    ticker.onInterval.AddListener(&ticker, [&] { ++fired; });
    auto at = engine::DateTime(2030, 1, 1, engine::DateTimeKind::Utc);
    // Announcing a time arms the ticker once. The check a second early does nothing, the next
    // fires and disarms it, and the one after finds nothing armed. Announcing the same time again
    // arms it anew, even though that time has passed.
    CustomIntervalEvent::OnSetNextEvent().Raise(at);
    ticker.CheckInterval(at.AddSeconds(-1));
    ticker.CheckInterval(at.AddSeconds(1));
    ticker.CheckInterval(at.AddSeconds(2));
    EXPECT_EQ(fired, 1);
    CustomIntervalEvent::OnSetNextEvent().Raise(at);
    ticker.CheckInterval(at.AddSeconds(3));
    EXPECT_EQ(fired, 2);
}

TEST_F(Energy, ResumingBringsTheStoppedClockBackToTheServer)
{
    Connect();
    LogIn();
    auto& ticker = world->CreateNode("Interval").Add<CustomIntervalEvent>();
    world->NotifyPause(true);
    ASSERT_TRUE(Frames());
    // The application sleeps for an hour; the clock stands still meanwhile.
    auto before = TimeManager::Time();
    // The server alone moves on, so the hour gained below can come only from the sync on resume.
    now->fetch_add(3600);
    world->NotifyPause(false);
    ASSERT_TRUE(Frames());
    EXPECT_EQ((TimeManager::Time() - before).TotalSeconds(), 3600);
    // The focus time equals the clock after the sync, so it is taken from the corrected time and
    // not from the stopped one.
    EXPECT_EQ(ticker.LastOnFocus(), TimeManager::Time());
}

} // namespace

namespace {

TEST(IntervalEvents, FireOncePerIntervalAndRememberTheRoundedTime)
{
    engine::World world;
    using HalvernCore::TimeManagement::IntervalEvent;
    using HalvernCore::TimeManagement::IntervalType;
    auto& event = world.CreateNode("Hourly").Add<IntervalEvent>();
    event.intervalType = IntervalType::Hour;
    event.roundTo = IntervalType::Hour;
    event.key = "hourly";
    int fired = 0;
    event.onInterval.AddListener(&event, [&] { ++fired; });
    world.Tick(1.0f / 60);
    auto start = engine::DateTime(2030, 1, 1, 10, 30, 0);
    TimeManager::SyncTime(start);
    event.CheckInterval(start);
    EXPECT_EQ(fired, 1) << "a key never remembered fires at its first tick";
    // The interval counts from the exact firing time of 10:30. Counted from the rounded 10:00,
    // this check at 11:29 would be 89 minutes on and would fire.
    event.CheckInterval(start.AddMinutes(59));
    EXPECT_EQ(fired, 1);
    event.CheckInterval(start.AddMinutes(60));
    EXPECT_EQ(fired, 2);
    // The remembered value is 10:00, the synced clock's 10:30 rounded down to the hour. The 11:30
    // passed to the last check would have given 11:00.
    EXPECT_EQ(HalvernCore::TimeManagement::IntervalUtility::CacheValue("hourly"),
              engine::DateTime(2030, 1, 1, 10, 0, 0));
}

} // namespace
