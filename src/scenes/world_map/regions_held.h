#pragma once

#include "engine/scene/component.h"

namespace scenes {

/// Holds the campaign's region definitions loaded for as long as it lives, for a screen that reads the campaign
/// against them: `RegionsReady` runs once they are in, or at once when the game has no region list.
class RegionsHeld : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;
    virtual void RegionsReady() = 0;
};

} // namespace scenes
