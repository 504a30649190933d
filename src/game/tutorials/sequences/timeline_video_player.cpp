/*
 * Drives a video from a timeline by polling it each frame; without both references it does
 * nothing.
 */
#include "game/tutorials/sequences/timeline_video_player.h"

#include "engine/ui/video_player.h"
#include "game/tutorials/sequences/animated_cutscene.h"

namespace KTR {

void TimelineVideoPlayer::Start()
{
    if (!_timeline || !_video)
        return;
    _video->Prepare();
    _video->SetTime(_timeline->initialTime);
}

void TimelineVideoPlayer::Update()
{
    if (!_timeline || !_video)
        return;
    // A timeline that is neither paused nor playing leaves the video as it is.
    if (_timeline->IsPaused()) {
        _video->Pause();
        _video->SetTime(_timeline->Time());
    } else if (_timeline->IsPlaying())
        _video->Resume();
}

} // namespace KTR
