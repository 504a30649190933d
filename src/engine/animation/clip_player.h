#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine::anim {

/// Plays one clip at a time on its node, chosen by name among those it holds. A clip that does
/// not loop ends after its length, and IsPlaying() then reads false.
class ClipPlayer : public Component {
public:
    void AddClip(std::shared_ptr<const Clip> clip);
    /// Plays `clipName` from the start, replacing what played; false for an unknown name.
    bool Play(std::string_view clipName);
    /// Plays the first clip added.
    bool Play();
    void Stop();
    bool IsPlaying() const { return current != nullptr; }
    bool IsPlaying(std::string_view clipName) const { return current && current->name == clipName; }
    float Time() const { return time; }
    void SetUnscaledTime(bool value) { unscaled = value; }

    void Advance(float seconds);

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<const Clip>> clips;
    const Clip* current = nullptr;
    float time = 0;
    bool unscaled = false;
    std::uint64_t generation = 0;
};

} // namespace engine::anim
