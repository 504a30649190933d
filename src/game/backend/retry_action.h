#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/backend/network_utility.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <spdlog/spdlog.h>
#include <typeinfo>
#include <vector>

namespace HalvernCore::Social {

/// Repeats an operation after a result that asks for it, waiting the next of a fixed series of real-time
/// delays between attempts. The waits run on the host component and end with it.
template <class T> class RetryAction : public std::enable_shared_from_this<RetryAction<T>> {
public:
    static std::shared_ptr<RetryAction> Make(engine::Component& hostComponent, std::vector<float> intervals)
    {
        return std::shared_ptr<RetryAction>(new RetryAction(hostComponent, std::move(intervals)));
    }

    RetryAction& SetOnBegin(std::function<void()> value)
    {
        onBegin = std::move(value);
        return *this;
    }
    RetryAction& SetRetryCondition(std::function<bool(const T&)> value)
    {
        retryCondition = std::move(value);
        return *this;
    }

    /// The first attempt.
    void Invoke()
    {
        if (onBegin)
            onBegin();
    }

    /// The handler to run on every result of the operation.
    std::function<void(const T&)> OnEnd()
    {
        std::weak_ptr<RetryAction> self = this->shared_from_this();
        return [self](const T& result) {
            if (auto retry = self.lock())
                retry->Handle(result);
        };
    }

    /// Without a queue there is no delay to take, so the next result is final.
    bool RetryIndefinitely() const { return !intervals.has_value(); }
    void SetRetryIndefinitely(bool value)
    {
        if (value)
            intervals.reset();
    }
    bool IsRunning() const { return running; }
    void SetIsRunning(bool value) { running = value; }

private:
    RetryAction(engine::Component& host, std::vector<float> delays)
        : hostComponent(&host), intervals(std::deque<float>(delays.begin(), delays.end()))
    {
    }

    void Handle(const T& result)
    {
        if (!retryCondition || !retryCondition(result) || !intervals || intervals->empty() || !hostComponent)
            return;
        float delay = intervals->front();
        intervals->pop_front();
        spdlog::warn("Retrying for {} with delay: {}", typeid(T).name(), delay);
        hostComponent->StartRoutine(DelayedInvoke(this->shared_from_this(), delay));
    }

    static engine::Routine DelayedInvoke(std::shared_ptr<RetryAction> self, float delay)
    {
        co_await engine::RealSeconds{delay};
        if (self->onBegin)
            self->onBegin();
    }

    engine::Ref<engine::Component> hostComponent;
    std::optional<std::deque<float>> intervals;
    std::function<void()> onBegin;
    std::function<bool(const T&)> retryCondition;
    bool running = false;
};

/// Wraps a result callback so every result passes the shared GenericResult event first.
template <class T> class HVResultAction {
public:
    /// One event per result type; its first handler forwards to the shared default.
    static engine::Event<const T&>& GenericResult()
    {
        static engine::Static<Holder> holder;
        return holder->event;
    }

    HVResultAction(std::function<void(const T&)> callback)
        : onResult([callback = std::move(callback)](const T& result) {
              GenericResult().Raise(result);
              if (callback)
                  callback(result);
          })
    {
    }
    operator std::function<void(const T&)>() const { return onResult; }

    std::function<void(const T&)> onResult;

private:
    struct Holder {
        engine::Trackable owner;
        engine::Event<const T&> event;
        Holder()
        {
            event.Add(&owner, [](const T&) {
                HalvernCore::Utilities::NetworkUtility::DefaultResult().Raise(typeid(T).name(), typeid(T).name());
            });
        }
    };
};

} // namespace HalvernCore::Social
