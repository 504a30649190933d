#pragma once

#include "engine/device/ad_network.h"
#include "engine/scene/component.h"

#include <functional>

namespace engine::ui {
class Text;
}

namespace engine::device {

/// What a phone's ad SDK puts over the game while an ad plays: a dark sheet of its own with the ad, a
/// countdown and a close control ("CloseAdButton"). It ends by itself once its seconds of real time have
/// passed (Finished) or when the viewer closes it first (Skipped); either way it then removes itself.
class AdSheet : public Component {
public:
    /// Opens a sheet over every canvas of the running world.
    static AdSheet& Open(float seconds, std::function<void(ShowResult)> onEnd);

    /// Closes the sheet early, as the close control does.
    void Close();
    float Remaining() const { return seconds - elapsed; }

private:
    void Update() override;
    void End(ShowResult result);

    float seconds = 0;
    float elapsed = 0;
    bool ended = false;
    std::function<void(ShowResult)> onEnd;
    Ref<ui::Text> countdown;
};

} // namespace engine::device
