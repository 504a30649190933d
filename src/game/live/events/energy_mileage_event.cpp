/*
 * Shows an energy goal with its milestones and lets the player claim the reached ones. Start calls
 * Refresh, which reads the event's state from the title data; UpdateDisplay draws it, reads the
 * player's claimed list and builds an element per milestone, whose button leads to Claim.
 * Milestones are known by their position in the rewards list: Claim stores these indices in the
 * player data, where the next UpdateDisplay reads them, so reordering the rewards on the backend
 * moves existing claims to other milestones.
 */
#include "game/live/events/energy_mileage_event.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/time/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/catalog_item_extensions.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/data/definitions/rpg_object_data.h"

#include <algorithm>
#include <boost/json.hpp>
#include <charconv>
#include <spdlog/spdlog.h>
#include <string>

namespace Brelvik::Tavorin::Events {

namespace json = boost::json;

namespace Energy {

namespace {

// Takes whole and fractional JSON numbers alike: 50 and 0.5 both come back as double, while the
// text "50" gives none.
std::optional<double> Number(const json::object& object, std::string_view key)
{
    const auto* member = object.if_contains(key);
    if (member == nullptr || !member->is_number())
        return std::nullopt;
    return member->to_number<double>();
}

} // namespace

float State::Progress() const
{
    // The casts come before the division, since in whole numbers 50 / 200 would be 0 instead of
    // 0.25. The result is not capped: 250 of 200 gives 1.25.
    return goal == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(goal);
}

std::optional<State> State::FromJson(const json::value& value)
{
    const auto* object = value.if_object();
    if (object == nullptr)
        return std::nullopt;
    State state;
    auto current = Number(*object, "current");
    auto goal = Number(*object, "goal");
    // Only these two members are required. Without an expiration the text stays empty, and without
    // rewards the panel has no milestones.
    if (!current || !goal)
        return std::nullopt;
    state.current = static_cast<int>(*current);
    state.goal = static_cast<int>(*goal);
    if (const auto* end = object->if_contains("expiration"); end && end->is_string())
        state.expiration = std::string(end->get_string());
    if (const auto* list = object->if_contains("rewards"); list && list->is_array())
        for (const auto& entry : list->get_array()) {
            const auto* reward = entry.if_object();
            // A skipped entry takes no place in the list, so the milestones after it get an index
            // one lower, and claims go by that index.
            if (reward == nullptr)
                continue;
            Rewards milestone;
            milestone.progressTarget = static_cast<float>(Number(*reward, "progressTarget").value_or(0));
            if (const auto* id = reward->if_contains("itemId"); id && id->is_string())
                milestone.itemId = std::string(id->get_string());
            state.rewards.push_back(std::move(milestone));
        }
    return state;
}

} // namespace Energy

// The glow means reached but not yet claimed. This setter and SetIsClaimed both work it out from
// the two flags, so they can be called in either order.
void EnergyMileageEventElement::SetIsReached(bool reached)
{
    isReached = reached;
    if (button)
        button->SetInteractable(reached);
    if (glow)
        glow->SetActive(reached && !isClaimed);
}

void EnergyMileageEventElement::SetIsClaimed(bool claimed)
{
    isClaimed = claimed;
    if (claimedOverlay)
        claimedOverlay->SetActive(claimed);
    if (glow)
        glow->SetActive(isReached && !claimed);
}

// The target is a fraction of the goal, so 0.25 is shown as 25%.
void EnergyMileageEventElement::SetProgressTarget(float target)
{
    progressTarget = target;
    if (header)
        header->SetText(engine::Format("{0:0}% of total Energy Consumption met", target * 100));
}

std::optional<EnergyMileageItemDisplayData>
EnergyMileageItemDisplayData::FromCatalogItem(const json::object& catalogItem)
{
    const auto* custom = catalogItem.if_contains("CustomData");
    if (custom == nullptr)
        return std::nullopt;
    // Declared outside the branch because data points into it when the custom data arrives as JSON
    // text; a local inside the branch would be gone before the reads below.
    json::value parsed;
    const json::object* data = custom->if_object();
    if (custom->is_string()) {
        std::error_code failure;
        parsed = json::parse(custom->get_string(), failure);
        // Bad text is reported through the error code rather than thrown, and the null pointer
        // then leads to the empty result below.
        data = failure ? nullptr : parsed.if_object();
    }
    if (data == nullptr)
        return std::nullopt;
    EnergyMileageItemDisplayData display;
    if (const auto* id = data->if_contains("rpgObjectId"); id && id->is_string())
        display.rpgObjectId = std::string(id->get_string());
    if (const auto* text = data->if_contains("description"); text && text->is_string())
        display.description = std::string(text->get_string());
    return display;
}

// Can write the description twice: first from the custom data, then from the container's contents,
// which win when there are any. An item that contains nothing keeps its custom line.
void EnergyMileageEventElement::SetItem(const json::object& catalogItem)
{
    if (const auto display = EnergyMileageItemDisplayData::FromCatalogItem(catalogItem); display && description)
        description->SetText(display->description);
    const engine::Ref<EnergyMileageEventElement> self(this);
    Extensions::GetPreviewItemRpgObject(&catalogItem, [self](const RPGObjectData* definition) {
        // Without a definition or a sprite the icon keeps the picture it had.
        if (!self || !self->icon || definition == nullptr || definition->displaySprite().Empty())
            return;
        self->icon->SetSprite(engine::render::Textures::Sprite(definition->displaySprite().key));
    });
    const auto contents = Extensions::GetContainerContents(&catalogItem);
    if (contents.empty() || !description)
        return;
    std::string joined;
    // Contents of 5 Gems and 2 Energy are joined to "x5 Gems, x2 Energy".
    for (const auto& [name, amount] : contents)
        joined += (joined.empty() ? "" : ", ") + engine::Format("x{0} {1}", amount, name);
    description->SetText(joined);
}

void EnergyMileageEventElement::ResetDisplay()
{
    if (header)
        header->SetText("");
    if (description)
        description->SetText("");
}

namespace Energy {

void EnergyMileageEvent::Start()
{
    if (progressLabel)
        progressLabel->SetText("");
    if (expiration)
        expiration->SetText("");
    Refresh();
}

void EnergyMileageEvent::Refresh()
{
    const engine::Ref<EnergyMileageEvent> self(this);
    ::Brelvik::Social::TitleDataAPI::GetData(KEY, [self](const std::optional<json::value>& value) {
        if (!self)
            return;
        std::optional<State> state = value ? State::FromJson(*value) : std::nullopt;
        // The data has to pass the API's own test and also parse into a State; otherwise the panel
        // keeps what it showed before.
        if (!::Brelvik::Social::TitleDataAPI::IsDataValid(KEY) || !state) {
            spdlog::error("Enery Mileage event offline");
            return;
        }
        self->UpdateDisplay(*state);
    });
}

void EnergyMileageEvent::UpdateDisplay(const State& state)
{
    const float progress = state.Progress();
    if (progressBar)
        progressBar->SetFillAmount(progress);
    // The energy icon stands beside the label: the text draws no inline pictures.
    if (progressLabel)
        progressLabel->SetText(engine::Format("{0} / {1}", state.current, state.goal));
    if (expiration) {
        // Text that does not start with a number leaves this 0, and the clamp below keeps a
        // negative or too large value within what DateTime can hold.
        std::int64_t ticks = 0;
        std::from_chars(state.expiration.data(), state.expiration.data() + state.expiration.size(), ticks);
        expiration->SetText(
            engine::DateTime(std::clamp<std::int64_t>(ticks, 0, engine::DateTime::maxTicks)).ToString());
    }
    const engine::Ref<EnergyMileageEvent> self(this);
    ::Brelvik::Social::PlayerDataAPI::GetData(
        KEY,
        [self, state, progress](const std::optional<json::value>& value) {
            if (!self)
                return;
            // The stored list replaces this one, so repeated refreshes do not pile up duplicates.
            self->claimed.clear();
            if (value && value->is_array())
                for (const auto& entry : value->get_array())
                    if (entry.is_int64())
                        self->claimed.push_back(static_cast<int>(entry.get_int64()));
            self->ClearDisplay();
            for (std::size_t i = 0; i < state.rewards.size(); ++i) {
                const auto& milestone = state.rewards[i];
                const int index = static_cast<int>(i);
                // The base class is named because this class's own UpdateDisplay(const State&)
                // hides the inherited one. The fill function is empty, as the element is filled in
                // below, where its index is known.
                auto& element =
                    self->ListDisplay::UpdateDisplay(milestone, [](EnergyMileageEventElement&, const Rewards&) {});
                element.Node().SetName("Milestone" + std::to_string(index));
                // With 50 of 200 the progress is 0.25: a target of 0.25 counts as reached, one of
                // 0.5 does not.
                element.SetIsReached(milestone.progressTarget <= progress);
                element.SetIsClaimed(std::ranges::find(self->claimed, index) != self->claimed.end());
                element.SetProgressTarget(milestone.progressTarget);
                // The catalog reply may come after another refresh has cleared the list, so the
                // element is held by a reference that is tested before use.
                const engine::Ref<EnergyMileageEventElement> shown(&element);
                ::Brelvik::Social::CatalogAPI::GetCatalogItem(milestone.itemId,
                                                              [shown](const std::optional<json::object>& item) {
                                                                  if (shown && item)
                                                                      shown->SetItem(*item);
                                                              });
                element.Node().SetActive(true);
                if (element.button) {
                    // Cleared first, so that an element which already had a handler does not run
                    // two claims for one tap.
                    element.button->onClick.Clear();
                    element.button->onClick.Add(self.Get(), [owner = self, index, itemId = milestone.itemId, shown] {
                        if (owner)
                            owner->Claim(index, itemId, shown);
                    });
                }
            }
        },
        "[]");
}

// Each step waits for the one before it: the item is added, the claimed list is posted, and then
// the inventory is fetched and the element marked. The element shows as claimed only after the
// post has finished.
void EnergyMileageEvent::Claim(int index, std::string itemId, engine::Ref<EnergyMileageEventElement> element)
{
    if (std::ranges::find(claimed, index) != claimed.end())
        return;
    // Entered before the backend answers, so a second tap during the wait ends at the test above.
    claimed.push_back(index);
    if (loadingIndicator)
        loadingIndicator->SetActive(true);
    const engine::Ref<EnergyMileageEvent> self(this);
    HalvernCore::CloudInventoryUtility::CloudInventoryUtility::AddItem(
        itemId, [self, element](const HalvernCore::Models::Response::ItemInstanceData&) {
            if (!self)
                return;
            // The whole list is written, not just the new index: with 0 claimed earlier, claiming
            // 2 stores [0, 2].
            json::array list;
            for (int entry : self->claimed)
                list.push_back(entry);
            ::Brelvik::Social::PlayerDataAPI::UpdateData(KEY, list, true, false);
            ::Brelvik::Social::PlayerDataAPI::PostData({KEY}, [self, element] {
                ::Brelvik::Social::InventoryAPI::FetchInventory([] { spdlog::info("inventory updated"); });
                // Tested after the inventory fetch, which needs no panel and so runs even if this
                // one has been closed.
                if (!self)
                    return;
                if (self->loadingIndicator)
                    self->loadingIndicator->SetActive(false);
                if (element)
                    element->SetIsClaimed(true);
            });
        });
}

} // namespace Energy

} // namespace Brelvik::Tavorin::Events
