/*
 * Combines the event boosts from the title data with the boost items in the inventory into two
 * modifiers, and shows them as badges, tooltips and notification texts. Start fetches the title
 * data first; while the component is enabled, an inventory update also leads to UpdateDisplay,
 * which reads the event value and passes it to Apply. Apply sets both modifiers before it calls
 * DisplayBoost, because the badges' percentages are read from those members.
 */
#include "game/live/events/inventory_boost_sensor.h"

#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/ui/layout_element.h"
#include "game/backend/data_caches.h"
#include "game/core/popups/message_tooltip_popup.h"
#include "game/core/popups/notification_text.h"
#include "rules/reward_boosts.h"

#include <boost/json.hpp>

namespace Brelvik::Tavorin {

namespace json = boost::json;
using ::Brelvik::Social::InventoryAPI;
using ::Brelvik::Social::TitleDataAPI;

namespace {

// Event values are multipliers, so a missing key, an entry that is not an object or a value that
// is not a number gives 1, which Apply turns into an added 0.
float ValueOf(const json::object& events, std::string_view key)
{
    const auto* boost = events.if_contains(key);
    const auto* object = boost ? boost->if_object() : nullptr;
    const auto* value = object ? object->if_contains("value") : nullptr;
    return value && value->is_number() ? value->to_number<float>() : 1.0f;
}

const char* TypeName(InventoryBoostSensor::BoostType type)
{
    return type == InventoryBoostSensor::BoostType::Ruridozo ? "Ruridozo" : "Exp";
}

} // namespace

std::pair<float, float> InventoryBoostSensor::ReadEventValues(const json::value& value)
{
    const auto* events = value.if_object();
    if (events == nullptr)
        return {1.0f, 1.0f};
    return {ValueOf(*events, XP_KEY), ValueOf(*events, RURIDOZO_KEY)};
}

void InventoryBoostSensor::Start()
{
    for (const auto& effect : boostEffects)
        if (auto* badge = effect.target.Get())
            badge->SetActive(false);
    const engine::Ref<InventoryBoostSensor> self(this);
    TitleDataAPI::FetchData({KEY}, [self] {
        if (!self)
            return;
        // When the inventory is due for a refresh, the display waits for OnInventoryUpdated, so
        // the item check does not run on old items.
        if (!InventoryAPI::ShouldRefresh())
            self->UpdateDisplay();
        else
            InventoryAPI::FetchInventory({});
    });
}

void InventoryBoostSensor::OnEnable()
{
    InventoryAPI::OnInventoryUpdated().Add(this, &InventoryBoostSensor::UpdateDisplay);
}

void InventoryBoostSensor::OnDisable()
{
    InventoryAPI::OnInventoryUpdated().Remove(this, &InventoryBoostSensor::UpdateDisplay);
}

void InventoryBoostSensor::UpdateDisplay()
{
    if (isFetching)
        return;
    // Stays set until Apply ends, so updates that arrive while the value is being read are dropped
    // rather than started twice.
    isFetching = true;
    const engine::Ref<InventoryBoostSensor> self(this);
    TitleDataAPI::GetData(KEY, [self](const std::optional<json::value>& value) {
        if (self)
            self->Apply(value);
    });
}

void InventoryBoostSensor::Apply(const std::optional<json::value>& value)
{
    const bool ruridozoItems = HasItemBoostEffect(boostEffects[0]);
    const bool xpItems = HasItemBoostEffect(boostEffects[1]);
    constexpr auto itemShare = static_cast<float>(tavorin::rules::itemBoostShare);
    // Both modifiers start over from the item share on each call, so repeated updates do not add
    // up. An event value of 1.5 then adds 0.5; without a boost item the tooltip gets 50.
    ruridozoModifier = ruridozoItems ? itemShare : 0.0f;
    xpModifier = xpItems ? itemShare : 0.0f;
    bool ruridozoVisible = ruridozoItems;
    bool xpVisible = xpItems;
    if (value && TitleDataAPI::IsDataValid(KEY)) {
        const auto [xp, ruridozo] = ReadEventValues(*value);
        ruridozoModifier += ruridozo - 1;
        xpModifier += xp - 1;
        ruridozoVisible = ruridozoVisible || ruridozo > 1;
        xpVisible = xpVisible || xp > 1;
    }
    DisplayBoost(boostEffects[0], ruridozoVisible, BoostType::Ruridozo);
    DisplayBoost(boostEffects[1], xpVisible, BoostType::Exp);
    isFetching = false;
}

void InventoryBoostSensor::DisplayBoost(const BoostEffect& effect, bool visible, BoostType type)
{
    auto* badge = effect.target.Get();
    if (badge == nullptr)
        return;
    badge->SetActive(visible);
    const float percent = (type == BoostType::Ruridozo ? ruridozoModifier : xpModifier) * 100;
    if (auto* tooltip = badge->Get<MessageTooltipButton>()) {
        auto& params = tooltip->displayParam;
        // The older entry of this type goes first, so the tooltip holds one percentage per type
        // however often the display updates.
        std::erase_if(params, [&](const auto& entry) { return entry.first == TypeName(type); });
        params.emplace_back(TypeName(type), engine::ToText(percent));
    }
    if (layoutElement)
        layoutElement->SetIgnoreLayout(!visible);
}

bool InventoryBoostSensor::HasItemBoostEffect(const BoostEffect& effect) const
{
    // One owned id is enough; owning several does not raise the share. An effect without ids is
    // never active through items.
    for (const auto& id : effect.itemIds)
        if (!InventoryAPI::GetItemsViaItemId(id).empty())
            return true;
    return false;
}

void InventoryBoostSensor::DisplayXpBoostNotificationText()
{
    DisplayBoostNotificationText(xpModifier, "Xp");
}

void InventoryBoostSensor::DisplayCurrencyBoostNotificationText()
{
    DisplayBoostNotificationText(ruridozoModifier, "Ruridozo");
}

std::string InventoryBoostSensor::BoostNotificationText(float value, const std::string& label)
{
    // A value of 0.5 with the label Xp reads +50% Xp boost.
    return engine::Format("+{0:0}% {1} boost", value * 100, label);
}

void InventoryBoostSensor::DisplayBoostNotificationText(float value, const std::string& label)
{
    engine::Node& target = notificationTextTarget ? *notificationTextTarget : Node();
    NotificationText::Display(target, BoostNotificationText(value, label));
}

} // namespace Brelvik::Tavorin
