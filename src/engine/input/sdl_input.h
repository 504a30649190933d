#pragma once

#include "engine/input/input_state.h"

#include <glm/vec2.hpp>
#include <unordered_map>

union SDL_Event;

namespace engine {

class World;

/// Turns SDL events into the world's input, screen and application notices. Positions become
/// drawable pixels with y up. The first finger down acts as the mouse (finger 0), so a tap reads
/// the same as a click; further fingers are touches of their own. Mouse events that SDL makes up
/// from touches are dropped. Closing the window requests quit; the loop notifies the world.
class SdlInput {
public:
    /// The window's size in points and in drawable pixels, for scaling positions.
    void SetWindowSizes(glm::vec2 points, glm::vec2 drawable);

    /// Feeds one event. Returns false for events it does not use.
    bool Feed(const SDL_Event& event, World& world);

    /// The engine's key for an SDL keycode, Key::Unknown when the game does not read it.
    static Key KeyFromSdl(int keycode);

private:
    glm::vec2 Drawable(glm::vec2 pointPosition) const;
    glm::vec2 FromNormalised(float x, float y) const;

    glm::vec2 points{1, 1};
    glm::vec2 drawable{1, 1};
    // SDL finger ids to ours: 0 for the finger acting as the mouse.
    std::unordered_map<long long, int> fingers;
    int nextFinger = 1;
};

} // namespace engine
