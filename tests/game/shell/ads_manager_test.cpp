/*
 * Tests how a rewarded video request picks a network and that it gets no more than one answer. The
 * fixture writes each callback into one list, so order and duplicates show up in a single
 * comparison. Requests go to the engine network first, then to the mobile SDK when that is
 * switched off, and fail at once when both are off.
 */
#include "../store/store_fixture.h"
#include "engine/device/ad_sheet.h"
#include "game/shell/ads_manager.h"

namespace {

struct Ads : StoreFixture {
    AdsManager* ads = nullptr;
    std::vector<std::string> heard;

    void SetUp() override
    {
        StoreFixture::SetUp();
        AddDevice();
        ads = &world->CreateNode("Ads").Add<AdsManager>();
        ASSERT_TRUE(Frames());
    }
    void Request()
    {
        ads->ShowRewardedVideoAd([this] { heard.push_back("shown"); }, [this] { heard.push_back("failed"); });
    }
    /// Runs frames until `count` answers have come, then a few more for late ones.
    bool Heard(std::size_t count)
    {
        // More answers than asked for also satisfy the condition, so the tests compare the whole
        // list afterwards.
        bool done = Frames([&] { return heard.size() >= count; });
        for (int i = 0; i < 30; ++i)
            world->Tick(1.0f / 60);
        return done && Frames();
    }
    // Gives null when no ad is on screen, which the tests use to tell that an ad has ended.
    engine::device::AdSheet* Sheet() { return world->FindObjectOfType<engine::device::AdSheet>(); }
};

TEST_F(Ads, TheEngineNetworkServesFirstAndItsSheetEndsInOneAnswer)
{
    Request();
    EXPECT_TRUE(heard.empty()) << "the answer comes on a later frame";
    ASSERT_NE(Sheet(), nullptr);
    ASSERT_TRUE(Heard(1));
    EXPECT_EQ(heard, std::vector<std::string>{"shown"});
    EXPECT_EQ(Sheet(), nullptr);

    // Closing the sheet early is a skip, which earns nothing.
    Request();
    Frames([] { return true; });
    ASSERT_NE(Sheet(), nullptr);
    Sheet()->Close();
    ASSERT_TRUE(Heard(2));
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "failed"}));
}

TEST_F(Ads, TheMobileSdkServesWhenTheEngineNetworkIsOffAndItsCloseAnswersNothing)
{
    // With the first network off, the same request falls through to the mobile SDK.
    ads->_isVexaAdsEnabled = false;
    Request();
    ASSERT_TRUE(Heard(1));
    EXPECT_EQ(heard, std::vector<std::string>{"shown"}) << "the reward, then the close of the same ad";

    ads->_isAdmobAdsEnabled = false;
    Request();
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "failed"})) << "no network: failed at once, once";
    // Two answers are already there, so this only runs the extra frames in which a third could
    // turn up.
    ASSERT_TRUE(Heard(2));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Ads, AFailedLoadWaitsForTheNextReadinessTest)
{
    auto& admob = *ads->admobAds();
    admob.REWARDED_VIDEO_ID.clear(); // every load now fails
    admob.PrepareRewardedVideo();
    ASSERT_TRUE(Frames());
    EXPECT_EQ(engine::device::DeviceServices::Current().Answers().Pending(), 0) << "no reload loop";
    // Asking is what starts the next load, and this one still goes out with the empty id. Setting
    // a good id afterwards does not rescue it: the next question finds it failed and starts
    // another, and only the question after that is answered with true.
    EXPECT_FALSE(admob.isRewardedVideoAdReady()) << "the test starts a load and answers false";
    admob.REWARDED_VIDEO_ID = "unit";
    admob._isTestMode = true;
    EXPECT_EQ(admob.rewaredVideoID(), "test-rewarded");
    ASSERT_TRUE(Frames());
    EXPECT_FALSE(admob.isRewardedVideoAdReady()) << "the load started with the empty id still failed";
    ASSERT_TRUE(Frames());
    EXPECT_TRUE(admob.isRewardedVideoAdReady());
}

} // namespace

namespace {

TEST_F(Ads, AReadyNetworkThatCannotShowStillAnswersOnce)
{
    Request();
    ASSERT_NE(Sheet(), nullptr);
    // A second request while the first ad plays replaces the first and fails: the network is busy.
    ads->ShowRewardedVideoAd([this] { heard.push_back("second shown"); }, [this] { heard.push_back("second failed"); });
    // The failure arrives inside the call, while the first ad is still on screen.
    EXPECT_EQ(heard, std::vector<std::string>{"second failed"});
    ASSERT_TRUE(Frames([&] { return Sheet() == nullptr; }));
    // The first ad has now ended. The count is already met, so this only leaves time for a late
    // callback of the replaced request.
    ASSERT_TRUE(Heard(1));
    EXPECT_EQ(heard, std::vector<std::string>{"second failed"}) << "the replaced request hears nothing";
}

} // namespace
