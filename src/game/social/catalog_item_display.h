#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/animation/ui_transitionable.h"
#include "game/core/ui/list_display.h"

#include <boost/json/object.hpp>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Brelvik::Tavorin {

/// One row of a catalog item's contents: icon, name and amount.
class CatalogItemDisplayElement : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> amount;
    engine::Ref<engine::ui::Text> label;

    void SetIcon(const engine::render::Sprite& sprite);
    void SetAmount(std::int64_t value);
    void SetLabel(const std::string& text);

    /// The catalog's name (or the id), then the definition's picture and name once it has loaded.
    void ConfigureItem(const std::string& itemId, std::int64_t count);
    /// The currency's code, then its definition's picture and name.
    void ConfigureCurrency(const std::string& currencyCode, std::int64_t count);

private:
    void ShowDefinition(const std::string& masterId, const std::string& fallbackLabel);
};

/// What a backend catalog item gives, one row per item or currency, fading in once filled.
class CatalogItemDisplay : public HalvernCore::UI::ListDisplay<CatalogItemDisplayElement> {
public:
    engine::Ref<UiTransitionable> uiTransitionable;

    /// One row for an owned item: its id and remaining uses (0 without).
    void DisplayItemContents(const boost::json::object& itemInstance);
    void DisplayBundleContents(const std::string& itemId);
    void DisplayContainerContents(const std::string& itemId);
    /// The reward list in the item's custom data ([{objectId, amount}]); false, with the rows left as they are,
    /// when the item has no custom data or it is not such a list.
    bool DisplayCustomContents(const std::string& itemId);
    /// (id, occurrences) in the order of each id's first occurrence.
    static std::vector<std::pair<std::string, int>> GroupItemIds(const std::vector<std::string>& ids);

private:
    void DisplayContents(const std::string& itemId, const char* member, const char* itemsKey,
                         const char* currenciesKey);
    void Show();
};

} // namespace Brelvik::Tavorin
