/*
 * Implements the flow actions that fetch challenges, list them as rows, claim them and show or
 * apply the prizes. Actions hand data to one another through shared variable assets looked up by
 * name: one stores a list, a later one reads it. Those that work on the spot end with Finish,
 * while those that wait for the backend or a button send an event when the answer comes. A backend
 * answer may arrive after its action is gone, so callbacks hold a checked handle to the action and
 * their own copy of any asset name. Results are stored before the event is sent, so the state it
 * leads to finds them in place.
 */
#include "game/live/challenges/challenge_actions.h"

#include "engine/flow/action_factory.h"
#include "engine/flow/value.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/live/challenges/challenge_cloud_utility.h"
#include "game/live/challenges/challenge_views.h"
#include "game/live/challenges/load_challenge_assets.h"
#include "game/live/flow/variable_assets.h"
#include "protocol/calls/inventory.h"

#include <algorithm>
#include <exception>
#include <spdlog/spdlog.h>

namespace KTR::Challenges {

namespace {

using SerializedVariable::VariableAsset;

/// Spawns one row per entry from the pool under `root` and shows the entry in it.
template <class View, class T>
void SpawnRows(const std::vector<T>& entries, const std::string& poolName, const std::string& templateName,
               engine::Node* root)
{
    // Without a pool or a root this only logs; the calling action still finishes, so the flow goes
    // on with no rows.
    auto* pool = engine::Pool::Find(poolName);
    if (pool == nullptr || root == nullptr) {
        spdlog::error("[Challenges] no pool {} or no root for the rows", poolName);
        return;
    }
    // Rows are spawned in the order of the entries, so callers sort before they call.
    for (const T& entry : entries)
        if (auto* view = pool->Spawn(templateName, root).Get<View>())
            view->Initialize(entry);
}

} // namespace

// A status counts only when it is completed and its category is among those named. An empty list
// of categories therefore gives false, even if every status is completed.
bool IsAnyChallengeCompleted::AnyCompleted(const ChallengeCategoryNotificationStatusArray& statuses,
                                           const std::vector<std::string>& categories)
{
    return std::ranges::any_of(statuses, [&](const ChallengeCategoryNotificationStatus& status) {
        return status.isAnyCompleted && std::ranges::find(categories, status.challengeCategory) != categories.end();
    });
}

void IsAnyChallengeCompleted::OnEnter()
{
    // Reads by default the same asset that FetchChallengeCategoriesCompleted fills, so the answer
    // is as fresh as the last fetch that stored there.
    saveTo.Set(AnyCompleted(
        VariableAsset<ChallengeCategoryNotificationStatusArray>::Value(*challengeCategoryNotificationStatusArray),
        *challengeCategories));
    Finish();
}

} // namespace KTR::Challenges

namespace KTR::Challenges::FlowdeckActions {

namespace {

using SerializedVariable::VariableAsset;

// Shared by both fetch actions: the caller names the record type, and the action type is deduced,
// needing only OnSuccess and OnFail fields besides Send. The category and the asset name are
// passed in by value or copied into the callback, so the answer does not read them from the
// action.
template <class T, class A> void FetchInto(A& action, ChallengeCategoryEnum category, const std::string& asset)
{
    const engine::Ref<A> self(&action);
    try {
        ChallengeCloudUtility::Fetch<T>(
            category,
            [self, asset](const std::vector<T>& list) {
                // The list is replaced whether or not the action still exists, since the asset
                // does not belong to it; only the event needs a live action.
                VariableAsset<std::vector<T>>::Value(asset) = list;
                if (self)
                    self->Send(self->OnSuccess.Get());
            },
            [self](const backend::BackendError&) {
                if (self)
                    self->Send(self->OnFail.Get());
            });
    } catch (const std::exception& error) {
        // An exception thrown while the request is being started becomes the same fail event as a
        // backend error, so the flow does not wait for an answer that will not come. The action is
        // still running here, so it is used directly.
        spdlog::error("[Challenges] {}", error.what());
        action.Send(action.OnFail.Get());
    }
}

} // namespace

void FetchChallenges::OnEnter()
{
    FetchInto<ChallengeStatistic>(*this, *challengeCategory, *saveTo);
}

void FetchAchievements::OnEnter()
{
    FetchInto<AchievementStatistic>(*this, *challengeCategory, *saveTo);
}

void FetchChallengeCategoriesCompleted::OnEnter()
{
    const engine::Ref<FetchChallengeCategoriesCompleted> self(this);
    // Copied now because the field goes away with the action, while the callback may run later.
    const std::string asset = *saveTo;
    ChallengeCloudUtility::IsAnyChallengeInCategoriesCompleted(
        *challengeCategories,
        [self, asset](const std::vector<ChallengeCategoryNotificationStatus>& statuses) {
            // An empty asset name means the statuses are not kept; the success event is sent all
            // the same.
            if (!asset.empty())
                VariableAsset<ChallengeCategoryNotificationStatusArray>::Value(asset) = statuses;
            if (self)
                self->Send(self->OnSuccessEvent.Get());
        },
        [self](const backend::BackendError&) {
            if (self)
                self->Send(self->OnFailEvent.Get());
        });
}

void IsAnyChallengeInCategoriesCompleted::OnEnter()
{
    const engine::Ref<IsAnyChallengeInCategoriesCompleted> self(this);
    ChallengeCloudUtility::IsAnyChallengeInCategoriesCompleted(
        *challengeCategories,
        [self](const std::vector<ChallengeCategoryNotificationStatus>& statuses) {
            // Unlike the asset in the fetch above, the flag is written through the action's own
            // field, so without the action there is nothing to store.
            if (!self)
                return;
            // An empty answer gives false and still counts as success. The categories are not
            // compared again here, as they were already part of the request.
            self->saveTo.Set(std::ranges::any_of(statuses, &ChallengeCategoryNotificationStatus::isAnyCompleted));
            self->Send(self->OnSuccessEvent.Get());
        },
        [self](const backend::BackendError&) {
            if (self)
                self->Send(self->OnFailEvent.Get());
        });
}

void GenerateChallengeStatisticViewsFromArray::OnEnter()
{
    // Taken as a copy, because the erase and the sort below would otherwise change the shared list
    // for its other readers.
    auto entries = VariableAsset<ChallengeStatisticArray>::Value(*statisticArray);
    // Clamped to the size of the list, so the erase stays in range: with 5 entries, a skip of 2
    // leaves 3, a skip of 9 leaves none and a skip of -1 leaves all 5.
    const auto skip = static_cast<std::size_t>(std::clamp(*skipAmount, 0, static_cast<int>(entries.size())));
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(skip));
    // Sorting comes after the skip, so the entries left out are the first in stored order, not in
    // display order. InitStatisticViewFromArrayIndex indexes the same stored order: a skip of 1
    // here matches index 0 there.
    SortForDisplay(entries);
    SpawnRows<ChallengeStatisticView>(entries, *poolName, *challengeStatisticViewTemplate, rootObject.Get().Get());
    Finish();
}

void GenerateAchievementStatisticViewsFromArray::OnEnter()
{
    // Also a copy, so the sort leaves the stored achievements in the order they were fetched.
    auto entries = VariableAsset<AchievementStatisticArray>::Value(*statisticArray);
    SortForDisplay(entries);
    SpawnRows<AchievementStatisticView>(entries, *poolName, *achievementStatisticViewTemplate, rootObject.Get().Get());
    Finish();
}

void InitStatisticViewFromArrayIndex::OnEnter()
{
    const auto& entries = VariableAsset<ChallengeStatisticArray>::Value(*statisticArray);
    engine::Node* node = challengeStatisticViewObject.Get().Get();
    auto* view = node ? node->Get<ChallengeStatisticView>() : nullptr;
    const int at = *index;
    // An index outside the list, or a node without the view, leaves everything as it was and the
    // action still finishes. With 3 entries, 0 to 2 are valid, and an empty list has no valid
    // index.
    if (view != nullptr && at >= 0 && at < static_cast<int>(entries.size()))
        view->Initialize(entries[static_cast<std::size_t>(at)]);
    Finish();
}

void ClearChallengeStatisticViews::OnEnter()
{
    auto* pool = engine::Pool::Find(*poolName);
    engine::Node* root = rootObject.Get().Get();
    if (pool != nullptr && root != nullptr) {
        // The rows are gathered before the first one is returned, so the loop does not depend on
        // the root's child list staying the same while the pool takes nodes back.
        std::vector<engine::Ref<engine::Node>> rows;
        for (const auto& child : root->Children())
            rows.emplace_back(child.get());
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            if (*row)
                pool->Despawn(**row);
    }
    Finish();
}

void WaitForClaimRewards::OnEnter()
{
    // Does not finish: the action waits, subscribed to one signal shared by all rows, until a
    // press sends the event or the state is left.
    ChallengeStatisticView::OnButtonPressed().Add(this, &WaitForClaimRewards::Pressed);
}

void WaitForClaimRewards::OnExit()
{
    // Must name the same object and method as the subscription in OnEnter. Left in place, it would
    // let presses reach this action after its state has ended.
    ChallengeStatisticView::OnButtonPressed().Remove(this, &WaitForClaimRewards::Pressed);
}

void WaitForClaimRewards::Pressed(const std::string& id)
{
    // The id is stored before the event goes out, because the state that follows may read it at
    // once, as ClaimRewards does through its own `claimId`.
    claimId.Set(id);
    Send(OnButtonPressed.Get());
}

void ClaimRewards::OnEnter()
{
    const engine::Ref<ClaimRewards> self(this);
    const std::string asset = *prizes;
    ChallengeCloudUtility::ClaimReward(
        *claimId,
        [self, asset](const std::vector<Prize>& granted) {
            // The prizes are stored even if the action is gone by then. By default this is the
            // asset that ShowRewards and AddPrizesToLocalInventory read. A failed claim does not
            // touch it, so it keeps its earlier contents.
            VariableAsset<ChallengePrizeArray>::Value(asset).SetValue(granted);
            if (self)
                self->Send(self->OnSuccess.Get());
        },
        [self](const backend::BackendError&) {
            if (self)
                self->Send(self->OnFail.Get());
        });
}

void ShowRewards::OnEnter()
{
    engine::Node* root = rootObject.Get().Get();
    // Without a root, the view is made under the node that owns this action.
    auto& made = engine::World::Current().Instantiate(*challengeRewardsViewTemplate, root ? root : &Owner());
    auto* view = made.GetInChildren<ChallengeRewardsView>(true);
    if (view == nullptr) {
        // A template without the view is removed again, and the button's event is sent at once, so
        // the flow carries on as if the player had closed the view.
        spdlog::error("[Challenges] {} holds no rewards view", *challengeRewardsViewTemplate);
        made.Destroy();
        Send(OnOkButtonPressed.Get());
        return;
    }
    const engine::Ref<ShowRewards> self(this);
    const engine::Ref<ChallengeRewardsView> shownView(view);
    // A copy that the callbacks keep, so a later write to the asset does not change the prizes
    // this view was opened for.
    auto prizes = VariableAsset<ChallengePrizeArray>::Value(*rewardsArray).Value();
    // The view shows once the prizes' pictures and names are in, and keeps them while it is open.
    made.SetActive(false);
    view->HoldDefinitions(prizes, [self, shownView, prizes, shown = engine::Ref<engine::Node>(&made)] {
        // The view or its node may have been destroyed while the definitions loaded; then there is
        // nothing left to show.
        if (!shownView || !shown)
            return;
        shown->SetActive(true);
        shownView->Show(prizes, [self, shown] {
            // The node is taken away even when the action has ended, so a view does not stay on
            // screen after its button is pressed. The event comes last and needs the action.
            if (shown)
                shown->Destroy();
            if (self)
                self->Send(self->OnOkButtonPressed.Get());
        });
    });
}

} // namespace KTR::Challenges::FlowdeckActions

namespace KTR::FlowdeckActions {

using KTR::Challenges::ChallengePrizeArray;
using KTR::Challenges::ChallengeRewardUtility;
using SerializedVariable::VariableAsset;

void AddPrizesToLocalInventory::OnEnter()
{
    // The asset is read and not emptied, so entering this action twice with the same list adds the
    // prizes twice.
    for (const auto& prize : VariableAsset<ChallengePrizeArray>::Value(*prizeArray).Value())
        ChallengeRewardUtility::AddItemToLocalInventory(prize);
    Finish();
}

namespace {

/// What a container of the catalog holds, as prizes: its items, one per unit, then its currencies. The catalog
/// names the gift a prize bundle of its own kind, which the granted-item conversion does not open.
std::vector<KTR::Challenges::Prize> ContainerContents(const std::string& containerId)
{
    using Brelvik::Social::CatalogAPI;
    std::vector<KTR::Challenges::Prize> prizes;
    const auto item = CatalogAPI::GetCatalogItem(containerId);
    const auto* container = item ? item->if_contains("Container") : nullptr;
    // An unknown id, or a catalog item that is not a container, gives an empty list.
    if (container == nullptr || !container->is_object())
        return prizes;
    // Each listed id becomes a prize of amount 1, repeats included: an array of A, A, B gives
    // three prizes, not A with an amount of 2. Entries that are not strings are passed over.
    if (const auto* items = container->get_object().if_contains("ItemContents"); items && items->is_array())
        for (const auto& id : items->get_array()) {
            if (!id.is_string())
                continue;
            const std::string masterId(id.get_string());
            const auto entry = CatalogAPI::GetCatalogItem(masterId);
            // An item the catalog does not know, or one without a class, is kept as a prize with
            // an empty class.
            const auto* itemClass = entry ? entry->if_contains("ItemClass") : nullptr;
            prizes.push_back(
                {masterId, itemClass && itemClass->is_string() ? std::string(itemClass->get_string()) : "", 1, ""});
        }
    std::map<std::string, std::int64_t> currencies;
    if (const auto* amounts = container->get_object().if_contains("VirtualCurrencyContents");
        amounts && amounts->is_object())
        for (const auto& [code, amount] : amounts->get_object())
            if (amount.is_int64())
                currencies[std::string(code)] = amount.get_int64();
    for (auto& prize : ChallengeRewardUtility::VirtualCurrenciesToList(currencies))
        prizes.push_back(std::move(prize));
    return prizes;
}

} // namespace

void CheckDiriRewards::OnEnter()
{
    using Brelvik::Social::InventoryAPI;
    // Until the inventory is loaded, the answer is no rewards, and the prize asset is left as it
    // was.
    if (!InventoryAPI::IsInitialized()) {
        Send(OnNoRewardsEvent.Get());
        return;
    }
    std::vector<ChallengeRewardUtility::ItemInstance> gifts;
    constexpr const char* giftId = "Container_Welcome_To_Diri_Gift";
    for (const auto& item : InventoryAPI::GetItemsViaItemId(giftId))
        gifts.push_back(ChallengeRewardUtility::ItemInstance::FromJson(item));
    auto prizes = ChallengeRewardUtility::FetchPrizesFromItemInstances(gifts);
    // Reached when the gift is owned but its instances convert to no prizes; the contents are then
    // read from the catalog entry.
    if (prizes.empty() && !gifts.empty())
        prizes = ContainerContents(giftId);
    // Noted before the move below, after which `prizes` can no longer be relied on to tell.
    const bool has = !prizes.empty();
    // Stored in both cases, so finding no gift also clears prizes left by an earlier action.
    VariableAsset<ChallengePrizeArray>::Value(*prizeArray).SetValue(std::move(prizes));
    Send(has ? OnHasRewardsEvent.Get() : OnNoRewardsEvent.Get());
}

void UnlockPlayfabContainer::OnEnter()
{
    const engine::Ref<UnlockPlayfabContainer> self(this);
    const std::string asset = *prizeArray;
    backend::Call<tavorin::protocol::calls::UnlockContainerItem>(
        {*containerName},
        [self, asset](const tavorin::protocol::calls::UnlockContainerResult& result) {
            std::vector<ChallengeRewardUtility::ItemInstance> items;
            for (const auto& granted : result.GrantedItems)
                items.push_back(ChallengeRewardUtility::ItemInstance::FromJson(granted));
            auto prizes = ChallengeRewardUtility::FetchPrizesFromItemInstances(items);
            // The amounts are widened and keyed by currency code, the form VirtualCurrenciesToList
            // takes. The resulting prizes are appended, which keeps the items ahead of the
            // currencies.
            std::map<std::string, std::int64_t> currencies;
            for (const auto& [code, amount] : result.VirtualCurrency)
                currencies[code] = static_cast<std::int64_t>(amount);
            for (auto& prize : ChallengeRewardUtility::VirtualCurrenciesToList(currencies))
                prizes.push_back(std::move(prize));
            VariableAsset<ChallengePrizeArray>::Value(asset).SetValue(std::move(prizes));
            // Opening the container changed what the player owns, so the cached inventory is
            // marked for a refresh before the event, whether or not the action still exists.
            Brelvik::Social::InventoryAPI::SetShouldRefresh(true);
            if (self)
                self->Send(self->OnSuccessEvent.Get());
        },
        [self](const backend::BackendError& error) {
            spdlog::error("{}", error.message);
            if (self)
                self->Send(self->OnFailEvent.Get());
        });
}

} // namespace KTR::FlowdeckActions

namespace KTR::Challenges {

// Must run before a flow that uses these names is built. The strings are the names the factory
// knows the actions by, so renaming a class does not call for a new string, while changing a
// string breaks flows that use it.
void RegisterChallengeActions()
{
    engine::flow::RegisterEnum<ChallengeCategoryEnum>("ChallengeCategoryEnum");
    auto& actions = engine::flow::Actions();
    using namespace FlowdeckActions;
    actions.Add<FetchChallenges>("FetchChallenges");
    actions.Add<FetchAchievements>("FetchAchievements");
    actions.Add<FetchChallengeCategoriesCompleted>("FetchChallengeCategoriesCompleted");
    // Differs from the next entry by more than its name: this one asks the backend, the next reads
    // the stored statuses.
    actions.Add<FlowdeckActions::IsAnyChallengeInCategoriesCompleted>("IsAnyChallengeInCategoriesCompleted");
    actions.Add<KTR::Challenges::IsAnyChallengeCompleted>("IsAnyChallengeCompleted");
    actions.Add<GenerateChallengeStatisticViewsFromArray>("GenerateChallengeStatisticViewsFromArray");
    actions.Add<GenerateAchievementStatisticViewsFromArray>("GenerateAchievementStatisticViewsFromArray");
    actions.Add<InitStatisticViewFromArrayIndex>("InitStatisticViewFromArrayIndex");
    actions.Add<ClearChallengeStatisticViews>("ClearChallengeStatisticViews");
    actions.Add<WaitForClaimRewards>("WaitForClaimRewards");
    actions.Add<ClaimRewards>("ClaimRewards");
    actions.Add<ShowRewards>("ShowRewards");
    // Spelled out in full because, inside this namespace, a plain FlowdeckActions means the nested
    // KTR::Challenges::FlowdeckActions, which does not hold these three.
    actions.Add<KTR::FlowdeckActions::AddPrizesToLocalInventory>("AddPrizesToLocalInventory");
    actions.Add<KTR::FlowdeckActions::CheckDiriRewards>("CheckDiriRewards");
    actions.Add<KTR::FlowdeckActions::UnlockPlayfabContainer>("UnlockPlayfabContainer");
    namespace Content = CDN::AddressableAssetHelper::FlowdeckActions;
    actions.Add<Content::LoadAssetBundles_Achievements>("LoadAssetBundles_Achievements");
}

} // namespace KTR::Challenges
