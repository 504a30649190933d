/*
 * Holds callbacks until a later frame and, where a delay was given, until that much unscaled time
 * has passed. Deliver then runs them under Guarded, dropping those whose owner has died.
 */
#include "engine/device/answer_queue.h"

#include "engine/scene/fault.h"
#include "engine/time/clock.h"

namespace engine::device {

void AnswerQueue::Post(const Trackable* owner, std::function<void()> answer, float delaySeconds)
{
    Entry e;
    e.owner = Ref<Trackable>(const_cast<Trackable*>(owner));
    // Remembered apart from the reference, which reads null both for a dead owner and for none at
    // all.
    e.owned = owner != nullptr;
    e.answer = std::move(answer);
    e.frame = clock.FrameCount();
    e.due = clock.UnscaledTime() + (delaySeconds > 0 ? delaySeconds : 0);
    entries.push_back(std::move(e));
}

void AnswerQueue::Deliver()
{
    // Due entries leave the queue before any runs, because an answer may call Post and change the
    // vector.
    std::vector<Entry> due;
    std::erase_if(entries, [&](Entry& e) {
        if (e.frame >= clock.FrameCount() || e.due > clock.UnscaledTime())
            return false;
        due.push_back(std::move(e));
        return true;
    });
    for (Entry& e : due) {
        Trackable* owner = e.owner.Get();
        if (e.owned && !owner)
            continue; // the asker is gone; so is its interest in the answer
        Guarded([&] { return owner ? owner->Describe() : std::string("device service"); }, e.answer);
    }
}

} // namespace engine::device
