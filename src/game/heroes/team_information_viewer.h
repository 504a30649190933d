#pragma once

#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/definitions/character_element.h"
#include "game/heroes/loaded_party.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class InfoUIBody;

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// One element's row of the team viewer: attack, life and mana of the party's heroes of that element.
class TeamAffinityDetails : public engine::Component {
public:
    CharacterElement::ElementType _elementType = CharacterElement::ElementType::Red;
    engine::Ref<engine::ui::Text> attackLabel;
    engine::Ref<engine::ui::Text> hpLabel;
    engine::Ref<engine::ui::Text> manaLabel;

    CharacterElement::ElementType elementType() const { return _elementType; }
    /// Short numbers; the mana reads "X" followed by its short number.
    void InitValues(int attack, int hp, int mana);
};

/// What the heroes of one element bring to a party.
struct TeamElementTotals {
    int attack = 0;
    int hp = 0;
    int mana = 0;

    bool operator==(const TeamElementTotals&) const = default;
};

/// The party's heroes summed per element: each hero's own attack and life plus what its slot adds
/// (its gear and the party's skills), so a weapon's attack counts once. Empty slots add nothing.
std::map<CharacterElement::ElementType, TeamElementTotals> SumTeamByElement(const LoadedParty& party);

/// The additive scene that summarises one party: the leader large with its leader skill, the
/// party's attack and life, and one row per element. It only reads, once, before its first frame.
class TeamInformationViewer : public UIListenerHandler {
public:
    static constexpr const char* SCENE_NAME = "TeamInformationViewer";

    /// The flat picture of the leader, used when the leader has no illustration template.
    engine::Ref<engine::ui::Image> characterDisplayImage;
    engine::Ref<engine::ui::Text> attackPowerLabel;
    engine::Ref<engine::ui::Text> hpPowerLabel;
    engine::Ref<InfoUIBody> leaderSkill;
    /// Head shots of the heroes the leader skill affects.
    std::vector<engine::Ref<engine::ui::Image>> affectedHeroPref;
    std::vector<engine::Ref<TeamAffinityDetails>> teamAffinityDetailsList;
    engine::Ref<engine::Node> affectedHeroPanel;

    inline static engine::Static<LoadedParty> partyObject;
    inline static engine::Static<std::function<void()>> onLoadComplete;
    inline static engine::Static<std::function<void()>> onUnloadComplete;

    /// Keeps the request and adds the viewer's scene with a short fade.
    static void LoadPartyInfo(LoadedParty party, std::function<void()> onLoad, std::function<void()> onUnload);

    /// The slot-1 hero; none when the slot is empty.
    const SaveableCharacterData* leaderData() const;
    /// Runs the close callback and removes the scene.
    void BackButtonEvent();
    void InitValues();

protected:
    void Start() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void ShowLeaderPicture(const SaveableCharacterData* leader);
    void ShowLeaderSkill(const SaveableCharacterData* leader);
    void ShowAffectedHeroes(bool leaderHasSkill);

    engine::Ref<engine::Node> illustration;
};
