/*
 * Fills and clears the popup listing a store's drop rates. Showing first hides, which destroys the
 * rows of the previous showing, then builds a row per label with its pictures and puts the rows in
 * display order. The objects to remove next time are collected in toBeDestroyed.
 */
#include "game/store/recruit_handler.h"

// The recruitment screen's drop-rate popup.

#include "game/store/gacha_manager.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <charconv>
#include <spdlog/spdlog.h>

void RecruitHandler::ShowProbabilityUI(engine::ui::RectTransform*, const std::string& shopID)
{
    // Without this, rows from the last store would remain above the new ones, as
    // SetProbabilityContents only adds.
    HideProbabilityUI();
    SetProbabilityContents(shopID);
    if (ratePopupTitle)
        ratePopupTitle->SetText(shopID);
    if (ratePopup)
        ratePopup->SetActive(true);
}

void RecruitHandler::HideProbabilityUI()
{
    if (ratePopup)
        ratePopup->SetActive(false);
    // Entries are children of their rows and may go with them, so each reference is tested before
    // it is destroyed.
    for (auto& object : toBeDestroyed)
        if (object)
            object->Destroy();
    toBeDestroyed.clear();
}

void RecruitHandler::SetProbabilityContents(const std::string& shopID)
{
    const auto found = infoDictionary.find(shopID);
    // A store without rate data gets no rows, though ShowProbabilityUI still sets the title and
    // opens the popup.
    if (found == infoDictionary.end() || !rankInfoParent)
        return;
    auto& world = engine::World::Current();
    std::vector<engine::Node*> rows;
    std::vector<std::string> labels;
    for (const auto& [label, rate] : found->second.ShopDictionaryText) {
        engine::Node& rowNode = world.Instantiate(rankInfo, rankInfoParent.Get());
        rowNode.SetName("Rate_" + label);
        auto* row = rowNode.Get<RankInfo>();
        if (!row)
            continue;
        row->SetInfo(DropRates::RowText(rate.value), label);
        rowNode.SetActive(true);
        const auto& sprites = rate.rateDataSprites.spites;
        spdlog::info("Sprite Count: {}", sprites.size());
        for (const auto& sprite : sprites) {
            if (!row->PackTransform())
                break;
            engine::Node& entryNode = world.Instantiate(item, row->PackTransform());
            // The row's rate is split evenly among its pictures: a rate of 6 with 3 pictures shows
            // 2 on each.
            if (auto* entry = entryNode.Get<ApperanceItem>())
                entry->SetDisplay(sprite, rate.value / static_cast<float>(sprites.size()));
            entryNode.SetActive(true);
            entryNode.SetLocalScale(1.0f);
            entryNode.SetAsLastSibling();
            toBeDestroyed.emplace_back(&entryNode);
        }
        rowNode.SetLocalScale(1.0f);
        rowNode.SetAsLastSibling();
        toBeDestroyed.emplace_back(&rowNode);
        // Rows and labels grow together, so an index from RowOrder, which sees only the labels,
        // also fits the rows.
        rows.push_back(&rowNode);
        labels.push_back(label);
    }
    const auto order = DropRates::RowOrder(labels);
    // Sorting starts at the first new row's place, leaving earlier siblings alone. With first 4
    // and order 2, 0, 1, row 2 moves to place 4, row 0 to 5 and row 1 to 6.
    const int first = rows.empty() ? 0 : rows.front()->SiblingIndex();
    for (std::size_t i = 0; i < order.size(); ++i)
        rows[order[i]]->SetSiblingIndex(first + static_cast<int>(i));
}
