#pragma once

#include "engine/device/answer_queue.h"
#include "engine/events/multicast.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::device {

enum class DependencyStatus { Available, NotAvailable };
enum class TaskStatus { Completed, Cancelled, Faulted };

/// How an asynchronous push task ended, with the errors of a faulted one.
struct TaskResult {
    TaskStatus status = TaskStatus::Completed;
    std::vector<std::string> errors;
};

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

/// Push messaging. The desktop has none: the dependency check answers NotAvailable and every task
/// fails with "push messaging is not available"; the token and message events never fire.
class PushMessaging {
public:
    explicit PushMessaging(AnswerQueue& answers) : answers(answers) {}

    void CheckDependencies(const Trackable* owner, std::function<void(DependencyStatus)> onResult);
    void Subscribe(std::string topic, const Trackable* owner, std::function<void(const TaskResult&)> onResult);
    void RequestPermission(const Trackable* owner, std::function<void(const TaskResult&)> onResult);

    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;

private:
    void Unavailable(const Trackable* owner, std::function<void(const TaskResult&)> onResult);
    AnswerQueue& answers;
};

} // namespace engine::device
