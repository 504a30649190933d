#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace CDN::Utility {

/// Releases content a screen loaded once the screen's scene unloads: it lives in that scene and
/// releases exactly the master ids it was given when it is destroyed with it.
class AssetReferenceUnloader : public engine::Component {
public:
    std::vector<std::string> m_MasterIds;

    /// Stores the ids and moves this object into the loaded scene `sceneName`; with no such scene
    /// it stays where it is (the active scene) and releases when that one unloads.
    void Initialize(std::vector<std::string> masterIds, const std::string& sceneName);

protected:
    void OnDestroy() override;
};

} // namespace CDN::Utility
