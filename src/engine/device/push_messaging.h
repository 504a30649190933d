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

/// How the desktop's push service answers the permission request.
enum class PushAnswer {
    /// The player allows notifications; a token follows on a later frame.
    Grant,
    /// The service cannot be reached: the topic and the permission tasks fail, no token comes.
    Fail,
    /// The player refuses: the permission task is cancelled, no token comes.
    Refuse,
};

/// How an asynchronous push task ended, with the errors of a faulted one.
struct TaskResult {
    TaskStatus status = TaskStatus::Completed;
    std::vector<std::string> errors;
};

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

/// Push messaging. On the desktop its dependencies are always there; the permission request answers as
/// `Answer()` says, and a granted one hands out a fresh device token on a later frame. Every answer comes
/// on a later frame than its call.
class PushMessaging {
public:
    PushMessaging(AnswerQueue& answers, PushAnswer answer) : answers(answers), answer(answer) {}

    void CheckDependencies(const Trackable* owner, std::function<void(DependencyStatus)> onResult);
    void Subscribe(std::string topic, const Trackable* owner, std::function<void(const TaskResult&)> onResult);
    void RequestPermission(const Trackable* owner, std::function<void(const TaskResult&)> onResult);

    PushAnswer Answer() const { return answer; }
    /// How the next permission requests answer (the settings' choice until changed).
    void SetAnswer(PushAnswer value) { answer = value; }
    /// The token handed out last; empty before a granted request.
    const std::string& Token() const { return token; }
    const std::vector<std::string>& Topics() const { return topics; }

    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;

private:
    AnswerQueue& answers;
    PushAnswer answer;
    std::string token;
    std::vector<std::string> topics;
};

} // namespace engine::device
