/*
 * Instantiates a named template under a chosen root, on request or once from Start; each
 * successful call to LoadContent builds another copy, since earlier content is neither tracked nor
 * removed.
 */
#include "game/core/popups/popup_content_loader.h"

#include "engine/scene/world.h"

#include <spdlog/spdlog.h>

namespace KTR {

engine::Node* PopupContentLoader::LoadContent()
{
    if (contentPrefab.empty() || !engine::World::HasTemplate(contentPrefab)) {
        spdlog::error("[PopupContentLoader] {} has no content template \"{}\"", Describe(), contentPrefab);
        return nullptr;
    }
    engine::Node* root = contentRoot ? contentRoot.Get() : &Node();
    return &engine::World::Current().Instantiate(contentPrefab, root);
}

void PopupContentLoader::Start()
{
    if (loadOnStart)
        LoadContent();
}

} // namespace KTR
