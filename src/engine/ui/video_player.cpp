/*
 * Shows pictures according to a clock that Update advances, and plays one voice per audio track
 * beside it. The picture index is the time multiplied by the frame rate, cut to a whole number.
 * Voices start with Play or Resume and are not steered by the clock afterwards, so moving the time
 * changes the picture alone.
 */
#include "engine/ui/video_player.h"

#include "engine/audio/sound_system.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

double VideoPlayer::Length() const
{
    // 48 frames at 24 per second last 2 seconds. A rate of 0 or below gives length 0, which
    // SetTime ignores and Update treats as finished.
    return frameRate > 0 ? static_cast<double>(frames.size()) / frameRate : 0;
}

float VideoPlayer::GetDirectAudioVolume(std::uint16_t trackIndex) const
{
    if (trackIndex >= audioTracks.size())
        return 0;
    return trackIndex < volumes.size() ? volumes[trackIndex] : 1.0f;
}

void VideoPlayer::SetDirectAudioVolume(std::uint16_t trackIndex, float volume)
{
    if (trackIndex >= audioTracks.size())
        return;
    if (volumes.size() < audioTracks.size())
        volumes.resize(audioTracks.size(), 1.0f);
    volumes[trackIndex] = std::clamp(volume, 0.0f, 1.0f);
    // Voices are stored in track order and cleared on stopping, so the track index fits both
    // lists; while stopped, only the stored volume changes.
    if (trackIndex < voices.size())
        if (audio::Voice* voice = voices[trackIndex].Get())
            voice->SetVolume(volumes[trackIndex]);
}

void VideoPlayer::OnEnable()
{
    if (playOnAwake)
        Play();
}

void VideoPlayer::Play()
{
    Stop();
    if (!Node().ActiveInHierarchy())
        return;
    playing = true;
    time = 0;
    ShowFrame(0);
    StartTracks();
}

void VideoPlayer::Prepare()
{
    playing = false;
    StopTracks();
    // Forgetting the shown frame makes ShowFrame set the sprite again even when the index is the
    // same.
    shownFrame = -1;
    ShowFrame(static_cast<int>(time * frameRate));
}

void VideoPlayer::Pause()
{
    playing = false;
    StopTracks();
}

void VideoPlayer::Resume()
{
    if (playing || !Node().ActiveInHierarchy())
        return;
    playing = true;
    ShowFrame(static_cast<int>(time * frameRate));
    StartTracks();
}

void VideoPlayer::SetTime(double seconds)
{
    const double length = Length();
    if (length <= 0)
        return;
    // In a 2 second loop, 5 becomes 1, and -0.5 becomes 1.5 because fmod keeps the sign. Without
    // looping, 48 frames at 24 stop at about 1.979 seconds, which gives index 47.
    if (isLooping) {
        time = std::fmod(seconds, length);
        if (time < 0)
            time += length;
    } else {
        // Held on the last frame rather than past it.
        time = std::clamp(seconds, 0.0, length - 0.5 / frameRate);
    }
    ShowFrame(static_cast<int>(time * frameRate));
}

void VideoPlayer::StartTracks()
{
    if (audio::SoundSystem* sound = audio::SoundSystem::Find())
        for (std::uint16_t i = 0; i < AudioTrackCount(); ++i)
            voices.push_back(sound->Play(audioTracks[i], {.volume = GetDirectAudioVolume(i), .loop = isLooping}));
}

void VideoPlayer::Stop()
{
    playing = false;
    time = 0;
    shownFrame = -1;
    StopTracks();
}

void VideoPlayer::StopTracks()
{
    for (const audio::SoundHandle& voice : voices)
        if (audio::Voice* v = voice.Get())
            v->Stop();
    voices.clear();
}

void VideoPlayer::Update()
{
    if (!playing)
        return;
    time += engine::Time().DeltaTime();
    const double length = Length();
    if (time >= length) {
        // A video of no length ends even when looping, since fmod by zero is not a number.
        if (!isLooping || length <= 0) {
            // Playback is closed before the event, so a listener may call Play at once.
            playing = false;
            StopTracks();
            loopPointReached.Raise();
            return;
        }
        // The overshoot is kept: 2.01 in a 2 second loop continues at 0.01.
        time = std::fmod(time, length);
    }
    ShowFrame(static_cast<int>(time * frameRate));
}

void VideoPlayer::ShowFrame(int index)
{
    if (index == shownFrame || index < 0 || index >= static_cast<int>(frames.size()))
        return;
    shownFrame = index;
    Image* image = targetImage ? targetImage.Get() : Get<Image>();
    if (image)
        image->SetSprite(render::Textures::Sprite(frames[static_cast<std::size_t>(index)]));
}

} // namespace engine::ui
