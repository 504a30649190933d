/*
 * Takes a rewarded ad through initialising, loading and showing, raising each event from the
 * answer queue so that no handler runs inside the caller's Load or Show.
 */
#include "engine/device/rewarded_ad.h"

#include "engine/device/ad_sheet.h"

namespace engine::device {

void RewardedAd::Initialize(const Trackable* owner, std::function<void()> onComplete)
{
    // Posted apart from onComplete and without an owner, so initialising does not depend on the
    // one who asked.
    answers.Post(nullptr, [this] { initialized = true; });
    if (onComplete)
        answers.Post(owner, std::move(onComplete));
}

void RewardedAd::Load(std::string id)
{
    unitId = std::move(id);
    loaded_ = false;
    // Two loads in a row take serials 1 and 2; the first answer then finds 1 != 2 and stays
    // silent, so only the second reports.
    const std::uint64_t serial = ++loadSerial;
    answers.Post(nullptr, [this, serial] {
        if (serial != loadSerial)
            return; // a newer load replaced this one
        if (!initialized || unitId.empty()) {
            failedToLoad.Raise(initialized ? "no ad unit id" : "not initialized");
            return;
        }
        loaded_ = true;
        loaded.Raise();
    });
}

void RewardedAd::Show()
{
    if (!loaded_) {
        answers.Post(nullptr, [this] { failedToShow.Raise("no ad loaded"); });
        return;
    }
    loaded_ = false; // an ad is shown once
    const ShowResult result = nextResult.value_or(ShowResult::Finished);
    // A preset result counts for one show; the next one is back to Finished.
    nextResult.reset();
    if (result == ShowResult::Failed) {
        answers.Post(nullptr, [this] { failedToShow.Raise("the ad could not be shown"); });
        return;
    }
    answers.Post(nullptr, [this] { opening.Raise(); });
    AdSheet::Open(adSeconds, [this, result](ShowResult ended) {
        // The reward needs both the preset result and the sheet's own ending to be Finished.
        const bool earned = ended == ShowResult::Finished && result == ShowResult::Finished;
        answers.Post(nullptr, [this, earned] {
            if (earned)
                rewarded.Raise(Reward{1, "reward"});
            closed.Raise();
        });
    });
}

} // namespace engine::device
