#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <array>
#include <boost/json/value.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace engine::ui {
class LayoutElement;
}

namespace Brelvik::Tavorin {

/// Works out the experience and ruridozo boosts of the title's running event and of the boost items the player
/// owns, and shows a badge for each kind that is active. The modifiers are for display only.
class InventoryBoostSensor : public engine::Component {
public:
    static constexpr const char* KEY = "currentEvents";
    static constexpr const char* XP_KEY = "xpBoost";
    static constexpr const char* RURIDOZO_KEY = "ruridozoBoost";

    enum class BoostType { Ruridozo = 0, Exp = 1 };

    struct BoostEffect {
        /// Shown while the boost is active; its tooltip button receives the percentage.
        engine::Ref<engine::Node> target;
        std::vector<std::string> itemIds;
    };

    /// Element 0 is the ruridozo boost, element 1 the experience boost.
    std::array<BoostEffect, 2> boostEffects;
    engine::Ref<engine::ui::LayoutElement> layoutElement;
    engine::Ref<engine::Node> notificationTextTarget;

    bool IsFetching() const { return isFetching; }
    float XpModifier() const { return xpModifier; }
    float RuridozoModifier() const { return ruridozoModifier; }

    /// The title's event values {xp, ruridozo}; a member without a number counts as no boost (1).
    static std::pair<float, float> ReadEventValues(const boost::json::value& value);

    void UpdateDisplay();
    void DisplayBoost(const BoostEffect& effect, bool visible, BoostType type);
    bool HasItemBoostEffect(const BoostEffect& effect) const;
    void DisplayXpBoostNotificationText();
    void DisplayCurrencyBoostNotificationText();
    void DisplayBoostNotificationText(float value, const std::string& label);
    static std::string BoostNotificationText(float value, const std::string& label);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const std::optional<boost::json::value>& value);

    bool isFetching = false;
    float xpModifier = 0;
    float ruridozoModifier = 0;
};

} // namespace Brelvik::Tavorin
