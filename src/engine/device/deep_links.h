#pragma once

#include "engine/device/answer_queue.h"

#include <functional>
#include <string>

namespace engine::device {

/// What a deep-link session reports: the link's content and properties as JSON text, or an error.
struct DeepLink {
    std::string contentJson = "{}";
    std::string linkPropertiesJson = "{}";
    std::string error;
};

/// The deep-link SDK's session. The desktop is never opened from a link, so the session answers
/// with an empty link unless one was set for the next start.
class DeepLinks {
public:
    explicit DeepLinks(AnswerQueue& answers) : answers(answers) {}

    void StartSession(const Trackable* owner, std::function<void(const DeepLink&)> onLink);
    /// The link the next session start reports (the test driver's way in).
    void SetLaunchLink(DeepLink link) { launch = std::move(link); }

private:
    AnswerQueue& answers;
    DeepLink launch;
};

} // namespace engine::device
