/*
 * Works out the drop rates of a recruitment pool and prepares them for display. ForGachaItem takes
 * the pool's name from an item's custom data, finds that bundle in the title's reward file and
 * hands it to FromPool, which adds up the weights by label and collects a picture for each entry.
 * RowOrder ranks such labels, while RowText and EntryText write the percentages. RankInfo and
 * ApperanceItem put the finished values on their widgets.
 */
#include "game/store/drop_rate_popup.h"

#include "engine/assets/content.h"
#include "engine/assets/definition_loader.h"
#include "engine/assets/json.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/rpg_object_data.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace json = boost::json;

std::string RankInfo::rarityTextContent() const
{
    return rarityText ? rarityText->GetText() : std::string();
}

void RankInfo::SetInfo(const std::string& value, const std::string& text)
{
    if (infoValue)
        infoValue->SetText(value);
    if (rarityText) {
        rarityText->SetText(text);
        // The colour follows the label on each call, so a row given a new label does not keep the
        // colour of the old one.
        rarityText->SetColor(TextColor(text));
    }
}

engine::Color RankInfo::TextColor(std::string_view text)
{
    if (text == "Common")
        return engine::Color::Hex(0xb3b3b3);
    if (text == "Uncommon")
        return engine::Color::Hex(0x7ee000);
    if (text == "Rare")
        return engine::Color::Hex(0x73daf9);
    if (text == "Epic")
        return engine::Color::Hex(0xd2adf1);
    if (text == "Legendary")
        return engine::Color::Hex(0xfbcc34);
    return engine::Color::White();
}

void ApperanceItem::SetDisplay(const engine::render::Sprite& imageSprite, float value)
{
    if (itemDisplaySprite)
        itemDisplaySprite->SetSprite(imageSprite);
    if (rate)
        rate->SetText(DropRates::EntryText(value));
}

namespace DropRates {

// The table is built once, on first use. Rank 1 gets 6 and rank 6 gets 11, which puts the hero
// ranks above Fragments at 5 and those above the five item rarities.
const std::map<std::string, int, std::less<>>& RarityPriority()
{
    static const std::map<std::string, int, std::less<>> priorities = [] {
        std::map<std::string, int, std::less<>> table;
        for (int rank = 1; rank <= 6; ++rank) {
            // Plural and singular share a priority, 8 for rank 3, so either spelling sorts alike;
            // LabelOf writes the plural.
            table[fmt::format("Rank {} Angels", rank)] = rank + 5;
            table[fmt::format("Rank {} Angel", rank)] = rank + 5;
        }
        table["Fragments"] = 5;
        table["Legendary"] = 4;
        table["Epic"] = 3;
        table["Rare"] = 2;
        table["Uncommon"] = 1;
        table["Common"] = 0;
        return table;
    }();
    return priorities;
}

// The labels Common, Mystery, Rank 1 Angels, Epic give the indices 2, 3, 0, 1: priorities 6, 3 and
// 0 first, then the label that has none.
std::vector<std::size_t> RowOrder(const std::vector<std::string>& labels)
{
    const auto& priority = RarityPriority();
    std::vector<std::size_t> ranked, rest;
    for (std::size_t i = 0; i < labels.size(); ++i)
        (priority.contains(labels[i]) ? ranked : rest).push_back(i);
    // The sort has to be stable to keep equal priorities in their order. The find cannot miss,
    // since ranked holds only labels that are in the table.
    std::ranges::stable_sort(ranked, std::greater<>{}, [&](std::size_t i) { return priority.find(labels[i])->second; });
    ranked.insert(ranked.end(), rest.begin(), rest.end());
    return ranked;
}

std::string RowText(float value)
{
    return engine::ToText(value) + "%";
}

std::string EntryText(float value)
{
    // Fixed at two decimals, so a share of 10 reads 10.00% where RowText gives 10%.
    return engine::Format("{0:N2}", value) + "%";
}

namespace {

// The label the backend's starting custom data gives an outcome.
std::string LabelOf(const json::object& grant, const RPGObjectData* definition)
{
    // The lookup throws if ItemId is absent, which FromPool rules out before calling. The prefix
    // of the id decides first; the definition's rarity matters only for ids with neither prefix.
    const auto id = std::string(grant.at("ItemId").as_string());
    if (id.starts_with("Fragment_"))
        return "Fragments";
    if (id.starts_with("Hero_")) {
        // The tier stays 1 when tierKey is missing or no string. Text that is not a number becomes
        // 0 in atoi and is lifted to 1, while "3" gives Rank 3 Angels.
        int tier = 1;
        if (const auto* custom = grant.if_contains("CustomData"); custom && custom->is_object())
            if (const auto* key = custom->as_object().if_contains("tierKey"); key && key->is_string())
                tier = std::max(1, std::atoi(key->as_string().c_str()));
        return fmt::format("Rank {} Angels", tier);
    }
    const auto* rarity = definition ? definition->CardRarityData() : nullptr;
    return rarity ? boost::describe::enum_to_string(rarity->rarity, "Common") : "Common";
}

} // namespace

TrainingCenterRarityInfoData FromPool(const json::value& pool,
                                      const std::function<engine::render::Sprite(const std::string&)>& picture)
{
    // A pool without a usable first table returns this with no labels rather than an error.
    TrainingCenterRarityInfoData data;
    const auto* tables = pool.is_object() ? pool.as_object().if_contains("RandomItems") : nullptr;
    if (!tables || !tables->is_array() || tables->as_array().empty() || !tables->as_array()[0].is_array())
        return data;
    // One pull draws from the first table; its weights are the odds.
    const auto& table = tables->as_array()[0].as_array();
    // A weight of zero or below counts as 1, here and again in the loop below. Both places must
    // follow the same rule, or the shares would not fit the total: weights 3, 1 and 0 total 5 and
    // give 60, 20 and 20 percent.
    double total = 0;
    for (const auto& entry : table)
        if (entry.is_object())
            total +=
                engine::json::Int(entry, "Weight") > 0 ? static_cast<double>(engine::json::Int(entry, "Weight")) : 1;
    // Each object adds at least 1, so a total of 0 means the table holds no objects; returning
    // here also keeps the division below from a zero total.
    if (total <= 0)
        return data;
    for (const auto& entry : table) {
        if (!entry.is_object() || !entry.as_object().contains("ItemId"))
            continue;
        const auto& grant = entry.as_object();
        const std::string id(grant.at("ItemId").as_string());
        const auto* definition = GameDefinitions::Loaded() ? GameDefinitions::Set().Find<RPGObjectData>(id) : nullptr;
        const std::string label = LabelOf(grant, definition);
        const double weight = engine::json::Int(entry, "Weight") > 0 ? engine::json::Int(entry, "Weight") : 1;
        // The labels sit in a vector searched one by one, not in a map, because their order of
        // first appearance has to survive.
        auto found =
            std::ranges::find(data.ShopDictionaryText, label, &decltype(data.ShopDictionaryText)::value_type::first);
        if (found == data.ShopDictionaryText.end()) {
            data.ShopDictionaryText.push_back({label, {}});
            // The push_back invalidated the old end iterator, so found is taken again at the new
            // last element.
            found = std::prev(data.ShopDictionaryText.end());
        }
        // Entries of one label add up: two of weight 1 in a total of 10 make 20 percent. Each also
        // adds a picture, even an empty one, so the pictures match the entries in number.
        found->second.value += static_cast<float>(weight * 100.0 / total);
        found->second.rateDataSprites.spites.push_back(picture(id));
    }
    return data;
}

std::optional<TrainingCenterRarityInfoData> ForGachaItem(std::string_view customData)
{
    const auto custom = engine::json::Parse(customData);
    const auto* name =
        custom && custom.result.is_object() ? custom.result.as_object().if_contains("GachaPool") : nullptr;
    // An item that names no pool is an ordinary case and is not logged, unlike a reward file that
    // cannot be read.
    if (!name || !name->is_string())
        return std::nullopt;
    std::string error;
    const auto text = engine::assets::ReadContentText("title/rewards.json", error);
    if (!text) {
        spdlog::error("[Shop] {}", error);
        return std::nullopt;
    }
    const auto rewards = engine::json::Parse(*text);
    const auto* bundles =
        rewards && rewards.result.is_object() ? rewards.result.as_object().if_contains("Bundles") : nullptr;
    if (!bundles || !bundles->is_array())
        return std::nullopt;
    for (const auto& bundle : bundles->as_array()) {
        if (engine::json::String(bundle, "BundleId") != name->as_string())
            continue;
        // An id that is unknown, or whose picture key is empty, gets an empty sprite, so its
        // weight still counts in the rates.
        return FromPool(bundle, [](const std::string& id) {
            const auto* definition =
                GameDefinitions::Loaded() ? GameDefinitions::Set().Find<RPGObjectData>(id) : nullptr;
            const auto key = definition ? definition->displaySprite() : engine::assets::PictureKey{};
            return key.Empty() ? engine::render::Sprite{} : engine::render::Textures::Sprite(key.key);
        });
    }
    return std::nullopt;
}

} // namespace DropRates
