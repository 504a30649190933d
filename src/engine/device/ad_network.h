#pragma once

#include "engine/device/answer_queue.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::device {

enum class ShowResult { Finished, Skipped, Failed };

/// An ad network with named placements ("video", "rewardedVideo", ...). On the desktop every
/// placement is ready once initialised, and an ad "plays" as a short wait, then reports Finished
/// (or what SetNextResult asked for).
class AdNetwork {
public:
    AdNetwork(AnswerQueue& answers, const float& adSeconds) : answers(answers), adSeconds(adSeconds) {}

    /// Initialises with the game's id; placements are ready from the next frame.
    void Initialize(std::string gameId, bool testMode);
    bool Initialized() const { return ready; }
    bool TestMode() const { return testMode; }
    bool IsReady(const std::string& placement) const;
    bool Showing() const { return showing; }

    /// Shows an ad; `onResult` comes when it ends. A placement that is not ready, or a second ad
    /// while one plays, answers Failed on the next frame.
    void Show(const std::string& placement, const Trackable* owner, std::function<void(ShowResult)> onResult);
    /// How the next ad ends on the desktop: to try the skipped and failed paths.
    void SetNextResult(ShowResult result) { nextResult = result; }

private:
    AnswerQueue& answers;
    const float& adSeconds;
    std::string gameId;
    bool testMode = false;
    bool ready = false;
    bool showing = false;
    std::optional<ShowResult> nextResult;
};

} // namespace engine::device
