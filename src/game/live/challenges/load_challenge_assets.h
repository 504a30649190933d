#pragma once

#include "engine/flow/action.h"
#include "game/live/challenges/challenge_constants.h"
#include "game/live/challenges/challenge_records.h"

#include <string>
#include <vector>

namespace CDN::AddressableAssetHelper::FlowdeckActions {

/// Loads the pictures and names of every reward a fetched list previews, with `additionalMasterIds`, and finishes
/// once they are in; they are released when the screen's scene unloads (an AssetReferenceUnloader keeps them).
template <class Statistic> class LoadStatisticArrayAssets : public engine::flow::Action {
public:
    engine::flow::Field<std::string> statisticArray;
    engine::flow::Field<std::vector<std::string>> additionalMasterIds{this, "additionalMasterIds"};

protected:
    LoadStatisticArrayAssets(std::string defaultArray, std::string screenScene)
        : statisticArray{this, "statisticArray", std::move(defaultArray)}, screenScene(std::move(screenScene))
    {
    }

private:
    void OnEnter() override;

    std::string screenScene;
};

class LoadAssetBundles_Achievements final : public LoadStatisticArrayAssets<KTR::Challenges::AchievementStatistic> {
public:
    LoadAssetBundles_Achievements()
        : LoadStatisticArrayAssets(KTR::Challenges::ChallengeUtility::Constants::ACHIEVEMENT_STATISTIC_ARRAY_ASSET_PATH,
                                   "AchievementsScreen")
    {
    }
};

/// The master ids of every reward the entries preview, in order.
template <class Statistic> std::vector<std::string> PreviewedMasterIds(const std::vector<Statistic>& entries);

} // namespace CDN::AddressableAssetHelper::FlowdeckActions
