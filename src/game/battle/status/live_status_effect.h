#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/status/displayed_status_effect.h"
#include "game/battle/status_effect.h"
#include "game/battle/status_enums.h"
#include "game/battle/units/character_instance.h"
#include "game/battle/status/displayed_status_effect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TileStatusEffectData;
struct StatusEffectInstance;

/// One status effect live on one host: a private copy of the template an instruction built, the
/// caster and host, and the two counters counting down. It activates at its proc stage, counts its
/// host side's turn ends and tells its owner through `onExpire` when a counter runs out. Units are
/// checked handles: an effect whose caster or host has been cleared does nothing. Its icon and
/// message read it as a `DisplayedStatusEffect`; `onExpiryCheck` is raised at every expiry check.
/// A tag removal (a cleanse) is never kept: it acts once when applied, whatever its proc stage,
/// and only when every list of its activation conditions holds.
class LiveStatusEffect : public DisplayedStatusEffect {
public:
    /// The first four are the kinds the handler keeps, in its list order.
    enum class Kind { Attribute, Binary, TileGeneration, TileStatus, RemoveOfTag };

    /// Builds the template for `instance`: the authored effect with the instance's overrides,
    /// activation target, hostility, conditions, counters, proc stage and texts. Nothing for an
    /// instance without a definition or of a kind no instruction builds (logged).
    static std::unique_ptr<StatusEffect> BuildTemplate(const StatusEffectInstance& instance);
    /// The kind of a template; nothing for a kind the battle does not run.
    static std::optional<Kind> KindOf(const StatusEffect& effect);

    /// The live copy of `source` for one host, numbered in creation order; its counters start at
    /// their base values.
    LiveStatusEffect(const StatusEffect& source, Kind kind, CharacterInstance* caster, CharacterInstance* host,
                     StatusEnums::ProcStage procStage);

    /// Raised with this effect when it expires; the owner drops it.
    std::function<void(LiveStatusEffect&)> onExpire;

    int instanceID() const { return _instanceID; }
    Kind kind() const { return _kind; }
    const StatusEffect& data() const { return *_data; }
    /// The attribute part; nullptr for the other kinds.
    const StatusEffect_TargetAttribute* attribute() const;
    const StatusEffect_Binary* binary() const;
    const StatusEffect_RemoveOfTag* removeOfTag() const;
    CharacterInstance* caster() const { return _caster.Get(); }
    CharacterInstance* target() const { return _target.Get(); }
    int globalEffectOrder() const { return _data->globalEffectOrder; }
    void SetGlobalEffectOrder(int order) { _data->globalEffectOrder = order; }
    int turnsUntilExpiry() const override { return _data->_durationExpiryCondition.CurrentValue(); }
    int procsUntilExpiry() const override { return _data->_procExpiryCondition.CurrentValue(); }
    std::string displayName() const override { return _data->displayName; }
    std::string displayString() const override { return _data->displayString; }
    engine::assets::PictureKey displaySprite() const override { return _data->displaySprite; }
    bool showEventMessageOnApply() const override { return _data->showEventMessageOnApply; }
    bool isPermanent() const override { return isPermanentEffect(); }
    bool isPermanentEffect() const { return _data->isPermanentEffect(); }
    bool isOneShotEffectOnly() const { return _kind == Kind::RemoveOfTag || _data->isOneShotEffectOnly(); }
    /// Not permanent, and a counter stands exactly at 0.
    bool isExpired() const;
    bool hasExpired() const { return _expired; }
    /// The turn in which the host's side acts.
    TurnManager::TurnManagerState turnStateToWatch() const;

    /// The value of an attribute effect for its caster and host now.
    float statusValue() const;
    /// The units the effect acts on, by its activation target; never null entries.
    std::vector<CharacterInstance*> targetsBasedOnContext() const;

    void OnInstant();
    void OnTurnStart(TurnManager::TurnManagerState state);
    void OnTurnEnd(TurnManager::TurnManagerState state);
    void OnAttackDamage(StatusEnums::ProcStage procStage);
    /// Ends the effect whatever its counters say.
    void ForceExpire() { Expire(); }

private:
    void Execute();
    void CountActivation();
    void CheckExpire();
    void Expire();
    void ApplyAttributeChange(int changeVal);
    void ApplyBinaryChange(bool value);
    void ApplyTileEffect();
    void Apply_RemoveEffect();
    static void CheckTargets();

    inline static std::int32_t CurrentInstanceID = 0;
    std::int32_t _instanceID;
    Kind _kind;
    std::unique_ptr<StatusEffect> _data;
    engine::Ref<CharacterInstance> _caster;
    engine::Ref<CharacterInstance> _target;
    bool _expired = false;
};
