#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <string>

namespace KTR {

/// Places a content template inside a popup, under `contentRoot` (its own object when unset).
class PopupContentLoader : public engine::Component {
public:
    /// The template to build.
    std::string contentPrefab;
    engine::Ref<engine::Node> contentRoot;
    /// Builds the content once before the first frame.
    bool loadOnStart = false;

    /// Builds `contentPrefab` under the root and returns it; none, with an error logged, for an
    /// empty or unknown template name.
    engine::Node* LoadContent();

protected:
    void Start() override;
};

} // namespace KTR
