/*
 * Keeps a single process-wide map from id to element reference. A lookup checks the reference as
 * well as the key, as an entry can outlast its element.
 */
#include "game/tutorials/rect_fetcher.h"

#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "engine/ui/rect_transform.h"

#include <spdlog/spdlog.h>
#include <unordered_map>

namespace {

engine::Static<std::unordered_map<std::string, engine::Ref<engine::ui::RectTransform>>> rectRegistry;

} // namespace

bool RectFetcher::Add(const std::string& id, engine::ui::RectTransform& rect)
{
    // try_emplace leaves an existing entry untouched, even one whose element is gone, so an id
    // must be removed before it can point to a new rectangle.
    if (!rectRegistry->try_emplace(id, &rect).second) {
        spdlog::error("An element with the id \"{}\" is already registered", id);
        return false;
    }
    return true;
}

bool RectFetcher::Remove(const std::string& id)
{
    return rectRegistry->erase(id) > 0;
}

engine::ui::RectTransform* RectFetcher::Fetch(const std::string& id)
{
    const auto it = rectRegistry->find(id);
    if (it == rectRegistry->end() || !it->second) {
        spdlog::error("No element is registered with the id \"{}\"", id);
        return nullptr;
    }
    return it->second.Get();
}

bool RectFetcher::Has(const std::string& id)
{
    // Tests the key alone: for an entry whose element is gone this is true while Fetch gives
    // nullptr.
    return rectRegistry->contains(id);
}

void RectFetcher::Clear()
{
    rectRegistry->clear();
}
