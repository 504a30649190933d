/*
 * Steps a node through one clip at a time: an advance fires the events whose times it passes, then
 * poses the node at the new time. The time of a looping clip keeps growing and is wrapped only for
 * the pose. Play and Stop raise a generation count, by which an advance notices that an event
 * handler has switched or stopped the clip.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

void ClipPlayer::AddClip(std::shared_ptr<const Clip> clip)
{
    if (clip)
        clips.push_back(std::move(clip));
}

bool ClipPlayer::Play(std::string_view clipName)
{
    auto it = std::ranges::find_if(clips, [&](const auto& c) { return c->name == clipName; });
    if (it == clips.end())
        return false;
    ++generation;
    current = it->get();
    time = 0;
    current->Apply(Node(), 0);
    return true;
}

bool ClipPlayer::Play()
{
    return !clips.empty() && Play(clips.front()->name);
}

void ClipPlayer::Stop()
{
    ++generation;
    current = nullptr;
    time = 0;
}

void ClipPlayer::Advance(float seconds)
{
    if (!current || seconds <= 0)
        return;
    const Clip& clip = *current;
    const float from = time;
    const float to = clip.loop ? time + seconds : std::min(time + seconds, clip.length);
    const std::uint64_t started = generation;
    const float length = clip.length;
    const int firstPass = length > 0 ? static_cast<int>(std::floor(from / length)) : 0;
    for (int pass = firstPass; pass < firstPass + 64; ++pass) {
        const float base = static_cast<float>(pass) * length;
        if (base > to)
            break;
        for (const ClipEvent& e : clip.events) {
            const float at = base + e.time;
            // The window leaves out its start so that back-to-back steps do not fire an event
            // twice; an event at 0 fires on the first step. Looping at length 2 from 1.5 to 2.5,
            // an event at 0.25 fires in pass 1, at 2.25.
            if ((at > from || (from == 0 && at == 0)) && at <= to) {
                DeliverEvent(Node(), e);
                // The handler called Play or Stop; going on would overwrite the time it set.
                if (generation != started)
                    return;
            }
        }
        if (length <= 0)
            break;
    }
    time = to;
    clip.Apply(Node(), clip.loop && length > 0 ? std::fmod(time, length) : time);
    if (!clip.loop && time >= length)
        current = nullptr;
}

void ClipPlayer::Update()
{
    Advance(unscaled ? engine::Time().UnscaledDeltaTime() : engine::Time().DeltaTime());
}

} // namespace engine::anim
