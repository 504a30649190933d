#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"
#include "game/heroes/info_ui_body.h"

#include <memory>
#include <string>
#include <string_view>

class DisplayedStatusEffect;
class SaveableCharacterData;

/// Fills the tags of a skill or effect text.
namespace TagStringReplacer {

inline constexpr std::string_view TAG_TURN = "[turn]";

/// Every "[turn]" becomes the effect's turns until it expires.
std::string ReplaceString(std::string text, const DisplayedStatusEffect& effect);

} // namespace TagStringReplacer

/// A hero viewer that announces each hero it shows.
class ICardViewer {
public:
    virtual ~ICardViewer() = default;
    virtual engine::Event<const std::shared_ptr<SaveableCharacterData>&>& EventSaveableCharacterDataAssigned() = 0;
};

/// A skill or status-effect row. It follows a hero viewer by itself, or its owner fills it.
class SkillUIInfo : public InfoUIBody {
public:
    enum class SkillInfoType { Leader = 0, Active = 1, Passive = 2 };

    /// The viewer to follow; an Active row shows the hero's active skill, a Leader row its leader
    /// skill, a Passive row does not follow.
    engine::Ref<engine::Component> _cardViewer;
    SkillInfoType _skillType = SkillInfoType::Active;

    /// The mana container shows exactly when `manaCost` is above 0.
    SkillUIInfo& InitValues(const engine::assets::PictureKey& iconKey, std::string type, std::string name,
                            std::string text, int manaCost, const DisplayedStatusEffect* effect);
    /// With an effect, the description's tags are filled from it.
    SkillUIInfo& InitValues(const engine::assets::PictureKey& iconKey, std::string type, std::string name,
                            std::string text, std::string manaCostDisplay, const DisplayedStatusEffect* effect);

    void OnCharacterWasAssigned(const std::shared_ptr<SaveableCharacterData>& hero);
    void OnCharacterLeaderSkillAssigned(const std::shared_ptr<SaveableCharacterData>& hero);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ICardViewer* Viewer() const;
};
