#pragma once

#include <string>
#include <string_view>

namespace engine::ui {
class RectTransform;
}

/// The one registry that maps the ids tutorials use to the rectangles of elements built at run
/// time. Ids compare as exact strings. Entries outlive their scenes until unregistered.
class RectFetcher {
public:
    /// Registers the pair. A registered id keeps its first rectangle: the second is refused with
    /// an error and false.
    static bool Add(const std::string& id, engine::ui::RectTransform& rect);
    /// Whether an entry was removed.
    static bool Remove(const std::string& id);
    /// The rectangle under `id`; nullptr with an error when the id is not registered or its
    /// element is gone.
    static engine::ui::RectTransform* Fetch(const std::string& id);
    static bool Has(const std::string& id);
    static void Clear();
};
