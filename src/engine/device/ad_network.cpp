/*
 * Simulates ads on the desktop: Show fixes the outcome up front, keeps one showing flag while an
 * ad runs, and hands the result back through the answer queue, not inside the call. A planned
 * failure runs on queue timers alone; other outcomes open an AdSheet, whose end clears the flag.
 * Show answers Failed until the answer posted by Initialize has been delivered.
 */
#include "engine/device/ad_network.h"

#include "engine/device/ad_sheet.h"

#include <spdlog/spdlog.h>

namespace engine::device {

void AdNetwork::Initialize(std::string id, bool test)
{
    gameId = std::move(id);
    testMode = test;
    answers.Post(nullptr, [this] { ready = true; });
}

bool AdNetwork::IsReady(const std::string& placement) const
{
    return ready && !showing && !placement.empty();
}

void AdNetwork::Show(const std::string& placement, const Trackable* owner, std::function<void(ShowResult)> onResult)
{
    if (!IsReady(placement)) {
        answers.Post(owner, [onResult = std::move(onResult)] { onResult(ShowResult::Failed); });
        return;
    }
    const ShowResult result = nextResult.value_or(ShowResult::Finished);
    nextResult.reset();
    showing = true;
    spdlog::info("ad {} plays for {} s", placement, adSeconds);
    if (result == ShowResult::Failed) {
        // The network is free again whether or not the asker still waits for the answer.
        answers.Post(
            nullptr, [this] { showing = false; }, adSeconds);
        // Posted after the step that clears showing and due no earlier, so onResult may itself
        // start the next ad.
        answers.Post(
            owner, [onResult = std::move(onResult)] { onResult(ShowResult::Failed); }, adSeconds);
        return;
    }
    AdSheet::Open(adSeconds, [this, owner = Ref<Trackable>(const_cast<Trackable*>(owner)), hasOwner = owner != nullptr,
                              onResult = std::move(onResult), result](ShowResult ended) {
        showing = false;
        // Closing early turns a planned Finished into Skipped; watching to the end gives the
        // planned result.
        const ShowResult final = ended == ShowResult::Skipped ? ShowResult::Skipped : result;
        // An asker that is gone hears nothing; one that never named itself always hears.
        if (hasOwner && !owner)
            return;
        answers.Post(owner.Get(), [onResult, final] { onResult(final); });
    });
}

} // namespace engine::device
