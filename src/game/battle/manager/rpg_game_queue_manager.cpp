/*
 * Runs queued callbacks one after another within each group, while the groups do not wait for each
 * other. An entry added to an empty group starts at once; otherwise its start is hung on the
 * finish list of the entry before it. Someone must call Finish on a started entry, or its group
 * stops there. Finished and reset entries move to one shared unused list, from which later
 * additions are refilled.
 */
#include "game/battle/manager/rpg_game_queue_manager.h"

#include "engine/scene/world.h"

#include <algorithm>

void RPGGameQueueData::Init(Action execute, Action finish, Action reset)
{
    // A reused entry still holds the actions of its last use, including the removal and chaining
    // steps added by TryAddToQueue.
    Clear();
    if (execute)
        onExecute.push_back(std::move(execute));
    if (finish)
        onFinish.push_back(std::move(finish));
    if (reset)
        onReset.push_back(std::move(reset));
}

void RPGGameQueueData::Clear()
{
    onExecute.clear();
    onFinish.clear();
    onReset.clear();
}

void RPGGameQueueData::Run(const std::vector<Action>& actions)
{
    // A copy, since an action may queue or reset entries and so change this one.
    const std::vector<Action> snapshot = actions;
    for (const Action& action : snapshot)
        if (action)
            action();
}

namespace {
engine::Static<RPGGameQueueManager> queueManager;
}

RPGGameQueueManager& RPGGameQueueManager::Instance()
{
    RPGGameQueueManager& manager = *queueManager;
    if (!manager.listensToSceneLoads) {
        manager.listensToSceneLoads = true;
        // Entries never outlive their scene.
        engine::World::Current().sceneLoaded.Add(
            &manager, [&manager](engine::Scene&, engine::LoadMode) { manager.ResetAllQueue(); });
    }
    return manager;
}

bool RPGGameQueueManager::IsAllQueueFinished(QueueGroup queueGroup) const
{
    return Group(queueGroup).empty();
}

const std::vector<RPGGameQueueManager::Entry>& RPGGameQueueManager::Group(QueueGroup queueGroup) const
{
    // Unlike operator[], at() works on a const map and throws for a missing key; the member's
    // initialiser creates all four groups.
    return gameQueueDataListDict.at(queueGroup);
}

RPGGameQueueManager::Entry RPGGameQueueManager::NewRPGGameQueueData(Action onExecute, Action onFinish, Action onReset)
{
    if (gameQueueDataUnusedList.empty())
        return std::make_shared<RPGGameQueueData>(std::move(onExecute), std::move(onFinish), std::move(onReset));
    Entry entry = gameQueueDataUnusedList.front();
    gameQueueDataUnusedList.erase(gameQueueDataUnusedList.begin());
    entry->Init(std::move(onExecute), std::move(onFinish), std::move(onReset));
    return entry;
}

RPGGameQueueManager::Entry RPGGameQueueManager::TryAddToQueue(QueueGroup queueGroup, Action onExecute, Action onFinish,
                                                              Action onReset, bool addOnlyIfQueueEmpty)
{
    auto& list = gameQueueDataListDict[queueGroup];
    if (addOnlyIfQueueEmpty && !list.empty())
        return nullptr;
    // The caller's finish action is held back here so that the removal comes first in the finish
    // list. With A and B queued, A's Finish removes A, runs A's own finish action, then executes
    // B, which is now at the front.
    Entry entry = NewRPGGameQueueData(std::move(onExecute), nullptr, std::move(onReset));
    // The entry holds itself weakly: a strong capture would keep it alive through its own list.
    const std::weak_ptr<RPGGameQueueData> weak = entry;
    entry->onFinish.push_back([this, queueGroup, weak] {
        if (Entry self = weak.lock())
            RemoveRPGGameQueueData(queueGroup, self);
    });
    if (onFinish)
        entry->onFinish.push_back(std::move(onFinish));
    if (!list.empty()) {
        list.back()->onFinish.push_back([this, queueGroup] { ExecuteNextData(queueGroup); });
        list.push_back(entry);
    } else {
        // Listed before it executes, so an execute step that finishes at once finds the entry to
        // remove, and one that queues more finds the group busy.
        list.push_back(entry);
        entry->Execute();
    }
    return entry;
}

void RPGGameQueueManager::ExecuteNextData(QueueGroup queueGroup)
{
    auto& list = gameQueueDataListDict[queueGroup];
    if (!list.empty()) {
        // The shared copy keeps the entry alive if its execute step removes it from the list.
        const Entry first = list.front();
        first->Execute();
    }
}

void RPGGameQueueManager::RemoveRPGGameQueueData(QueueGroup queueGroup, const Entry& gameAnimationData)
{
    auto& list = gameQueueDataListDict[queueGroup];
    const auto it = std::ranges::find(list, gameAnimationData);
    // An entry already taken out, for instance by a reset, must not enter the unused list twice.
    if (it == list.end())
        return;
    list.erase(it);
    gameQueueDataUnusedList.push_back(gameAnimationData);
}

void RPGGameQueueManager::ResetQueue(QueueGroup queueGroup)
{
    // The group is emptied before the reset actions run, so one that queues a new entry finds an
    // empty group and starts it at once. Finish actions are not run.
    const std::vector<Entry> entries = gameQueueDataListDict[queueGroup];
    gameQueueDataListDict[queueGroup].clear();
    for (const Entry& entry : entries) {
        gameQueueDataUnusedList.push_back(entry);
        entry->Reset();
    }
}

void RPGGameQueueManager::ResetAllQueue()
{
    for (QueueGroup group : {QueueGroup::Default, QueueGroup::Attack, QueueGroup::Skill, QueueGroup::Buff})
        ResetQueue(group);
}
