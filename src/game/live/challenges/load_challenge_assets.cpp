/*
 * Collects the reward ids that a fetched statistic list previews, loads their definitions and ends
 * the flow action when the loader calls back. The same id list then goes to an unloader node
 * together with the screen's scene name, so what was loaded and what will be released cannot drift
 * apart.
 */
#include "game/live/challenges/load_challenge_assets.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/live/challenges/challenge_reward_utility.h"
#include "game/live/flow/variable_assets.h"
#include "game/shell/asset_reference_unloader.h"

namespace CDN::AddressableAssetHelper::FlowdeckActions {

template <class Statistic> std::vector<std::string> PreviewedMasterIds(const std::vector<Statistic>& entries)
{
    std::vector<std::string> ids;
    for (const Statistic& entry : entries)
        for (const auto& preview :
             KTR::Challenges::ChallengeRewardUtility::PeekPrizesFromItemInstance(entry.rewardBundleId))
            ids.push_back(preview.masterId);
    return ids;
}

template <class Statistic> void LoadStatisticArrayAssets<Statistic>::OnEnter()
{
    using SerializedVariable::VariableAsset;
    std::vector<std::string> ids = PreviewedMasterIds(VariableAsset<std::vector<Statistic>>::Value(*statisticArray));
    for (std::string& id : additionalMasterIds.Get())
        ids.push_back(std::move(id));
    // The loader reads the ids before the next lines move them into the unloader; in the other
    // order it would get a moved-from list.
    MasterIDManager::LoadAddressableReferences(ids, this, [this] { Finish(); });
    engine::Node& keeper = engine::World::Current().CreateNode("AssetReferenceUnloader");
    keeper.Add<CDN::Utility::AssetReferenceUnloader>().Initialize(std::move(ids), screenScene);
}

// The template bodies stand in this source file, so a list type used elsewhere needs its
// instantiation here to link.
template std::vector<std::string> PreviewedMasterIds(const std::vector<KTR::Challenges::ChallengeStatistic>&);
template std::vector<std::string> PreviewedMasterIds(const std::vector<KTR::Challenges::AchievementStatistic>&);
template class LoadStatisticArrayAssets<KTR::Challenges::AchievementStatistic>;

} // namespace CDN::AddressableAssetHelper::FlowdeckActions
