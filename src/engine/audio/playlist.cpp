/*
 * Decides which music clip should be heard and how loud, without touching the audio output itself.
 * Switch, Trigger and Update start tracks through StartTrack, which raises the serial so that the
 * sound system can notice a new track. Fades and track ends are both judged in Update against the
 * unscaled clock, so neither moves on unless it is called.
 */
#include "engine/audio/playlist.h"

#include "engine/audio/clip_library.h"
#include "engine/time/clock.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine::audio {

void PlaylistController::Add(Playlist playlist)
{
    std::string key = playlist.name;
    playlists.insert_or_assign(std::move(key), std::move(playlist));
}

const Playlist* PlaylistController::Find(std::string_view name) const
{
    // The map compares with std::less<>, so a string_view is looked up without building a string.
    const auto it = playlists.find(name);
    return it == playlists.end() ? nullptr : &it->second;
}

bool PlaylistController::Switch(std::string_view name, bool playFirst)
{
    const Playlist* list = Find(name);
    if (!list) {
        spdlog::warn("no playlist named {}", name);
        return false;
    }
    current = list->name;
    if (playFirst && !list->tracks.empty())
        StartTrack(list->tracks.front());
    return true;
}

bool PlaylistController::Trigger(std::string_view name)
{
    const Playlist* list = Find(current);
    if (!list) {
        spdlog::warn("clip {} triggered with no playlist", name);
        return false;
    }
    const auto it = std::ranges::find(list->tracks, name, &PlaylistTrack::clip);
    if (it == list->tracks.end()) {
        spdlog::warn("playlist {} has no clip {}", current, name);
        return false;
    }
    StartTrack(*it);
    return true;
}

void PlaylistController::StartTrack(const PlaylistTrack& track)
{
    const ClipInfo* info = clips.Find(track.clip);
    // A track whose clip is missing stops the music, and the serial stays as it was.
    if (!info) {
        spdlog::warn("playlist {}: clip {} not found", current, track.clip);
        clip.clear();
        return;
    }
    clip = track.clip;
    loop = track.loop;
    // Only Update reads this, and only for a track that does not loop.
    trackEnd = clock.UnscaledTime() + info->length;
    ++serial;
    if (stopAfterFade) {
        // A new track cancels a fade-out that was going to stop the old one.
        stopAfterFade = false;
        fading = false;
    }
}

void PlaylistController::Stop(float seconds)
{
    if (seconds <= 0 || !Playing()) {
        clip.clear();
        return;
    }
    // FadeTo clears stopAfterFade, so the flag has to be set after the call, not before.
    FadeTo(0, seconds);
    stopAfterFade = true;
}

void PlaylistController::SetVolume(float value)
{
    volume = std::clamp(value, 0.0f, 1.0f);
    fading = false;
    stopAfterFade = false;
}

void PlaylistController::FadeTo(float target, float seconds)
{
    fadeFrom = volume;
    fadeTo = std::clamp(target, 0.0f, 1.0f);
    fadeStart = clock.UnscaledTime();
    fadeSeconds = std::max(0.0f, seconds);
    fading = true;
    stopAfterFade = false;
    // Applies the first step now, so a fade of 0 seconds reaches its target before this returns.
    Update();
}

void PlaylistController::Update()
{
    const double now = clock.UnscaledTime();
    if (fading) {
        const double t = fadeSeconds <= 0 ? 1.0 : std::clamp((now - fadeStart) / fadeSeconds, 0.0, 1.0);
        volume = fadeFrom + (fadeTo - fadeFrom) * static_cast<float>(t);
        if (t >= 1.0) {
            fading = false;
            if (stopAfterFade) {
                stopAfterFade = false;
                clip.clear();
            }
        }
    }
    // Comes after the fade step because a finished fade-out may just have cleared the clip.
    if (!Playing() || loop || now < trackEnd)
        return;
    const Playlist* list = Find(current);
    if (!list || !list->advance || list->tracks.empty()) {
        clip.clear();
        return;
    }
    auto it = std::ranges::find(list->tracks, clip, &PlaylistTrack::clip);
    // After a Switch without playFirst the ending clip may not be in the new list; its first track
    // then starts. In a list of three, the third is also followed by the first.
    it = (it == list->tracks.end() || std::next(it) == list->tracks.end()) ? list->tracks.begin() : std::next(it);
    StartTrack(*it);
}

} // namespace engine::audio
