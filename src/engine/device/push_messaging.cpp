/*
 * Plays a push service by posting ready-made results to the answer queue. The branch is picked
 * from the answer setting at the moment of the call, so a later SetAnswer does not alter a result
 * already posted.
 */
#include "engine/device/push_messaging.h"

#include "engine/device/random_text.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine::device {
namespace {

const char* const unreachable = "the push service cannot be reached";

} // namespace

void PushMessaging::CheckDependencies(const Trackable* owner, std::function<void(DependencyStatus)> onResult)
{
    answers.Post(owner, [onResult = std::move(onResult)] { onResult(DependencyStatus::Available); });
}

void PushMessaging::Subscribe(std::string topic, const Trackable* owner,
                              std::function<void(const TaskResult&)> onResult)
{
    if (answer == PushAnswer::Fail) {
        answers.Post(owner, [onResult = std::move(onResult)] { onResult({TaskStatus::Faulted, {unreachable}}); });
        return;
    }
    // A topic is listed once, and subscribing again still reports success. The list changes at
    // once, before onResult runs.
    if (std::ranges::find(topics, topic) == topics.end())
        topics.push_back(std::move(topic));
    answers.Post(owner, [onResult = std::move(onResult)] { onResult({}); });
}

void PushMessaging::RequestPermission(const Trackable* owner, std::function<void(const TaskResult&)> onResult)
{
    switch (answer) {
    case PushAnswer::Fail:
        answers.Post(owner, [onResult = std::move(onResult)] { onResult({TaskStatus::Faulted, {unreachable}}); });
        return;
    case PushAnswer::Refuse:
        // A refusal is the player's decision and not an error, so the list of errors stays empty.
        answers.Post(owner, [onResult = std::move(onResult)] { onResult({TaskStatus::Cancelled, {}}); });
        return;
    case PushAnswer::Grant:
        break;
    }
    answers.Post(owner, [onResult = std::move(onResult)] { onResult({}); });
    // The token is the service's own step: it comes whoever asked, as a phone's does.
    answers.Post(nullptr, [this] {
        // Stored before the event is raised, so a handler that calls Token() sees the new value.
        // Another granted request replaces it.
        token = RandomHex(Rng(), 32);
        tokenReceived.Raise(token);
    });
}

} // namespace engine::device
