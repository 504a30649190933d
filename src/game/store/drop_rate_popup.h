#pragma once

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace boost::json {
class value;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// The pictures of the items of one rarity label.
struct AppearanceRateData {
    std::vector<engine::render::Sprite> spites;
};

/// One label's chance in percent and the pictures of its items.
struct ValueAppearanceRateData {
    float value = 0;
    AppearanceRateData rateDataSprites;
};

/// A store's published drop rates: labels in the order their rows are made.
struct TrainingCenterRarityInfoData {
    std::vector<std::pair<std::string, ValueAppearanceRateData>> ShopDictionaryText;
};

/// One row of the drop-rate popup: a rarity label, its chance, and its items under it.
class RankInfo : public engine::Component {
public:
    engine::Ref<engine::ui::Text> rarityText;
    engine::Ref<engine::ui::Text> infoValue;
    engine::Ref<engine::Node> packTransform;

    engine::Node* PackTransform() const { return packTransform.Get(); }
    std::string rarityTextContent() const;
    void SetInfo(const std::string& value, const std::string& text);
    /// The colour of a label: the five item rarities their own, anything else (hero ranks, fragments) white.
    static engine::Color TextColor(std::string_view text);
};

/// One item of a drop-rate row: its picture and its share of the row's chance.
class ApperanceItem : public engine::Component {
public:
    engine::Ref<engine::ui::Image> itemDisplaySprite;
    engine::Ref<engine::ui::Text> rate;

    void SetDisplay(const engine::render::Sprite& imageSprite, float value);
};

namespace DropRates {

/// Sort priorities of rarity labels; a higher one is shown higher up.
const std::map<std::string, int, std::less<>>& RarityPriority();

/// The order rows end in: rows with a priority by priority, highest first (equal ones keep their order), then
/// the rows without one in their creation order. Returns indices into `labels`.
std::vector<std::size_t> RowOrder(const std::vector<std::string>& labels);

/// "10%" for a label's chance: up to seven significant digits.
std::string RowText(float value);
/// "3.33%" for one item's share.
std::string EntryText(float value);

/// The rates of a recruitment pool of the backend's reward bundles (the same file the backend draws from): each
/// outcome's weight over the pool's total weight, grouped by label ("Rank N Angels" by the hero's starting tier,
/// "Fragments", or the gear's rarity name) in the order each label first appears. `picture` gives an item's
/// picture by master id.
TrainingCenterRarityInfoData FromPool(const boost::json::value& pool,
                                      const std::function<engine::render::Sprite(const std::string&)>& picture);

/// The rates of the pool that a recruitment item's custom data names ("GachaPool"), read from the title
/// content's reward bundles; none when the item names no pool or the pool is missing.
std::optional<TrainingCenterRarityInfoData> ForGachaItem(std::string_view customData);

} // namespace DropRates
