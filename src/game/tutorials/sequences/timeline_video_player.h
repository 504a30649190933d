#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class VideoPlayer;
}

namespace KTR {

class CutsceneTimeline;

/// Keeps a video in step with a cut-scene's timeline: it starts where the timeline starts, holds on the
/// timeline's frame while the timeline is paused and plays on when it plays.
class TimelineVideoPlayer : public engine::Component {
public:
    engine::Ref<CutsceneTimeline> _timeline;
    engine::Ref<engine::ui::VideoPlayer> _video;

protected:
    void Start() override;
    void Update() override;
};

} // namespace KTR
