#pragma once

#include "engine/device/answer_queue.h"
#include "engine/events/multicast.h"

#include <functional>

namespace engine::device {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

/// Whether the device can reach the internet. On the desktop it is online until the test
/// driver's "offline" command switches it off.
class Reachability {
public:
    explicit Reachability(AnswerQueue& answers) : answers(answers) {}

    NetworkReachability Status() const
    {
        return online ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
    }
    bool Online() const { return online; }
    /// Switches the network on or off; `changed` follows on the next frame.
    void SetOnline(bool value);
    /// Asks whether the internet answers; the result comes on a later frame.
    void Check(const Trackable* owner, std::function<void(bool)> onResult);

    Event<bool> changed;

private:
    AnswerQueue& answers;
    bool online = true;
};

} // namespace engine::device
