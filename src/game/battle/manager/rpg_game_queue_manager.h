#pragma once

#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

/// One action of the battle's action queue: what runs when it starts, when it finishes and when
/// its queue is reset. Each list runs its actions in the order they were added.
class RPGGameQueueData {
public:
    using Action = std::function<void()>;

    RPGGameQueueData() = default;
    RPGGameQueueData(Action onExecute, Action onFinish, Action onReset) { Init(onExecute, onFinish, onReset); }

    std::vector<Action> onExecute, onFinish, onReset;

    void Init(Action execute, Action finish, Action reset);
    void Clear();
    void Execute() const { Run(onExecute); }
    void Finish() const { Run(onFinish); }
    void Reset() const { Run(onReset); }

private:
    static void Run(const std::vector<Action>& actions);
};

/// The process-wide action queue: per group, entries run one after another, each when the one
/// before it has finished. Finished entries are kept for reuse; every scene load resets all groups.
class RPGGameQueueManager : public engine::Trackable {
public:
    enum class QueueGroup { Default = 0, Attack = 1, Skill = 2, Buff = 3 };
    using Entry = std::shared_ptr<RPGGameQueueData>;
    using Action = RPGGameQueueData::Action;

    static RPGGameQueueManager& Instance();

    bool IsAllQueueFinished(QueueGroup queueGroup) const;
    /// Queues an entry and returns it; none when `addOnlyIfQueueEmpty` is set and the group is busy.
    /// In an empty group the entry's execute step runs at once.
    Entry TryAddToQueue(QueueGroup queueGroup, Action onExecute, Action onFinish, Action onReset,
                        bool addOnlyIfQueueEmpty);
    Entry NewRPGGameQueueData(Action onExecute, Action onFinish, Action onReset);
    void ExecuteNextData(QueueGroup queueGroup);
    void RemoveRPGGameQueueData(QueueGroup queueGroup, const Entry& gameAnimationData);
    void ResetQueue(QueueGroup queueGroup);
    void ResetAllQueue();

    const std::vector<Entry>& Group(QueueGroup queueGroup) const;
    int UnusedCount() const { return static_cast<int>(gameQueueDataUnusedList.size()); }

private:
    std::map<QueueGroup, std::vector<Entry>> gameQueueDataListDict{
        {QueueGroup::Default, {}}, {QueueGroup::Attack, {}}, {QueueGroup::Skill, {}}, {QueueGroup::Buff, {}}};
    std::vector<Entry> gameQueueDataUnusedList;
    bool listensToSceneLoads = false;
};
