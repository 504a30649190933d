#include "engine/device/push_messaging.h"

namespace engine::device {

void PushMessaging::CheckDependencies(const Trackable* owner, std::function<void(DependencyStatus)> onResult)
{
    answers.Post(owner, [onResult = std::move(onResult)] { onResult(DependencyStatus::NotAvailable); });
}

void PushMessaging::Subscribe(std::string topic, const Trackable* owner,
                              std::function<void(const TaskResult&)> onResult)
{
    (void)topic;
    Unavailable(owner, std::move(onResult));
}

void PushMessaging::RequestPermission(const Trackable* owner, std::function<void(const TaskResult&)> onResult)
{
    Unavailable(owner, std::move(onResult));
}

void PushMessaging::Unavailable(const Trackable* owner, std::function<void(const TaskResult&)> onResult)
{
    answers.Post(owner, [onResult = std::move(onResult)] {
        onResult(TaskResult{TaskStatus::Faulted, {"push messaging is not available"}});
    });
}

} // namespace engine::device
