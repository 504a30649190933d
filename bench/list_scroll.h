#pragma once

#include "engine/input/input_state.h"
#include "engine/render/app_loop.h"

#include <benchmark/benchmark.h>
#include <glm/vec2.hpp>

namespace bench {

/// Times the frames of a finger held on a list and moved up and down it, a few pixels a frame, between the
/// screen heights `low` and `high` (pixels from the top), starting at `start`.
inline void ScrollFrames(benchmark::State& state, engine::InputState& input, engine::render::HeadlessRunner& runner,
                         glm::vec2 start, float low, float high)
{
    glm::vec2 pointer = start;
    float direction = 1;
    input.MouseMoved(pointer);
    input.MouseButton(0, true, pointer);
    runner.Step();
    for (auto _ : state) {
        pointer.y += direction * 6;
        if (pointer.y > high || pointer.y < low)
            direction = -direction;
        input.MouseMoved(pointer);
        runner.Step();
    }
    input.MouseButton(0, false, pointer);
    runner.Step();
}

} // namespace bench
