#pragma once

#include "game/board/match_grid_touch_handler_base.h"

#include <glm/vec3.hpp>

namespace HalvernCore::Match {

/// Reports the tile under a released touch: TouchList holds that one point when
/// OnTouchActionFinished is raised. Empty cells and untouchable tiles raise nothing.
class MatchGridTouchHandlerTap : public MatchGridTouchHandlerBase {
public:
    /// The touch released at `world`.
    void HandleTouch(glm::vec3 world);

    /// The tap listens while the component is enabled; these switch it on and off.
    void StartTouchListener() override { listening = true; }
    void StopTouchListener() override { listening = false; }

protected:
    void Awake() override { TouchList = {engine::grid::Point{}}; }
    void Update() override;

private:
    bool listening = true;
};

} // namespace HalvernCore::Match
