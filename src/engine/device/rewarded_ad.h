#pragma once

#include "engine/device/ad_network.h"
#include "engine/device/answer_queue.h"
#include "engine/events/multicast.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::device {

struct Reward {
    double amount = 0;
    std::string type;
};

/// A rewarded video of a mobile ads SDK: loaded, then shown once, reporting through events.
/// On the desktop a load succeeds on the next frame and a show plays as a short wait; a finished
/// ad raises `rewarded` then `closed`, a skipped one only `closed`, a failed one `failedToShow`.
class RewardedAd {
public:
    RewardedAd(AnswerQueue& answers, const float& adSeconds) : answers(answers), adSeconds(adSeconds) {}

    /// Initialises the SDK; `onComplete` runs on a later frame.
    void Initialize(const Trackable* owner, std::function<void()> onComplete);
    /// Loads an ad for the unit id, replacing the one held; `loaded` or `failedToLoad` follows.
    void Load(std::string unitId);
    bool IsLoaded() const { return loaded_; }
    /// Shows the loaded ad; without one, `failedToShow` follows.
    void Show();
    void SetNextResult(ShowResult result) { nextResult = result; }

    Event<> loaded;
    Event<const std::string&> failedToLoad;
    Event<> opening;
    Event<const std::string&> failedToShow;
    Event<> closed;
    Event<const Reward&> rewarded;

private:
    AnswerQueue& answers;
    const float& adSeconds;
    bool initialized = false;
    bool loaded_ = false;
    std::string unitId;
    std::uint64_t loadSerial = 0;
    std::optional<ShowResult> nextResult;
};

} // namespace engine::device
