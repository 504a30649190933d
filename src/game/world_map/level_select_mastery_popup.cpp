/*
 * Carries a mastery reward from its announcement to the account. Initialize picks the region,
 * fills the texts and registers a back action; the close button and the back action both end in
 * OnBackButtonEvent, which tells listeners, sends the claim and hides the popup. The backend's
 * answer goes to a static handler that credits the account, marks the region claimed and saves.
 * Initialize has to run before closing, because a claim without a region is not sent.
 */
#include "game/world_map/level_select_mastery_popup.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/reward_utility.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/region_save_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/shell/app_event_listener.h"
#include "game/world_map/optional_ui.h"

using world_map_ui::SetText;

namespace {

using HalvernCore::CloudDataUtility::CloudDataUtility;
using Reward = RewardUtility::RewardUtility;

// The popup always announces the same reward; what is paid is the backend's to decide.
constexpr int shownRewardAmount = 50;
constexpr const char* shownRewardName = "Gems";
constexpr const char* rewardMessage = "Rewards are automatically sent to \nyour inventory.";

} // namespace

// One event shared by all mastery popups and created on first use, so listeners can subscribe
// before a popup exists.
engine::Event<>& LevelSelectMasteryPopup::OnPopupClose()
{
    static engine::Static<engine::Event<>> closed;
    return *closed;
}

void LevelSelectMasteryPopup::Awake()
{
    listenEventIDList = {eventId};
    // OnEnable and OnDisable raise this event without checking for listeners, so an empty one is
    // kept in it.
    EventPopupShown.Add(this, [](bool) {});
}

void LevelSelectMasteryPopup::OnEnable()
{
    UIListenerHandler::OnEnable();
    EventPopupShown(true);
}

void LevelSelectMasteryPopup::OnDisable()
{
    UIListenerHandler::OnDisable();
    EventPopupShown(false);
}

void LevelSelectMasteryPopup::Initialize(const RegionData* regionData)
{
    // If the fallback is null as well, the popup still shows, but closing it claims nothing.
    m_RegionData = regionData ? regionData : RPGGameData::CurrentCampaignRegionData();
    SetRewardAmount(shownRewardAmount);
    SetRewardName(shownRewardName);
    SetRewardMessage(rewardMessage);
    // One back action per showing: a popup shown again replaces its earlier one.
    auto& app = AppEventListener::Instance();
    app.RemovePopupBackButtonEvent(this);
    // The action is stored outside the popup and may outlast it, so it holds a Ref and tests it
    // instead of capturing this.
    app.AddPopupBackButtonEvent(this, [popup = engine::Ref<LevelSelectMasteryPopup>(this)] {
        if (popup)
            popup->OnBackButtonEvent();
    });
}

void LevelSelectMasteryPopup::SetRewardAmount(int amount)
{
    SetRewardAmount(std::to_string(amount));
}

void LevelSelectMasteryPopup::SetRewardAmount(const std::string& amount)
{
    SetText(m_RewardAmountText, amount);
}

void LevelSelectMasteryPopup::SetRewardName(const std::string& name)
{
    SetText(m_RewardNameText, name);
}

void LevelSelectMasteryPopup::SetRewardMessage(const std::string& message)
{
    SetText(m_RewardMessageText, message);
}

void LevelSelectMasteryPopup::SetRewardImage(const std::string& picture)
{
    if (m_RewardImage)
        m_RewardImage->SetSprite(engine::render::Textures::Sprite(picture));
}

// Only the button's name decides; the event id is ignored.
void LevelSelectMasteryPopup::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "CloseButton")
        OnCloseButtonClick();
}

void LevelSelectMasteryPopup::OnCloseButtonClick()
{
    // Goes through the back-button list under the same key Initialize registered, so a tap and a
    // back press share one entry.
    AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [this] { OnBackButtonEvent(); });
}

void LevelSelectMasteryPopup::OnBackButtonEvent()
{
    // Listeners run while the popup is still active and before the claim is sent, so they cannot
    // rely on the reward having been paid.
    if (OnPopupClose().HasListeners())
        OnPopupClose()();
    ClaimRewards();
    Node().SetActive(false);
}

void LevelSelectMasteryPopup::ClaimRewards()
{
    const RegionData* region = m_RegionData;
    if (!region)
        return;
    // The answer changes the account even when the map has gone by then, so it holds no popup.
    Reward::CheckRegionReward(
        std::to_string(region->Id),
        [region](const RewardUtility::Models::Response::AddBundle& bundle) { OnRewardGranted(region, bundle); },
        [](const auto&) {});
}

// Credits and claim flag are both set before the single Save, so they are stored together.
void LevelSelectMasteryPopup::OnRewardGranted(const RegionData* region,
                                              const RewardUtility::Models::Response::AddBundle& bundle)
{
    ::AccountData& account = RPGGameData::Instance().AccountData();
    for (const auto& [code, amount] : bundle.Currencies) {
        // A code the game does not know has no currency to credit.
        const std::string masterId = CloudInventoryController::KeyToVirtualCurrencyChecker(code);
        // A single space is the lookup's mark for an unknown code. A bundle with 30 of a known
        // currency and 5 of an unknown one credits just the 30.
        if (masterId != " " && SaveableCurrencyData::NewCurrency(masterId, amount, ""))
            account.AddVirtualCurrency(masterId, amount, false);
    }
    // A region without a save record has nowhere to keep the flag.
    if (const auto record = RPGGameData::GetRegionSaveData(region))
        record->isRegionMasteryRewardClaimed = true;
    RPGGameData::Instance().Save();
    // The JSON is built here, after the changes above, and holds the campaign data rather than the
    // whole account.
    CloudDataUtility::SaveCloud(account.campaignData.ToJSONString(), AccountData::campaignDataKey, {}, {});
}
