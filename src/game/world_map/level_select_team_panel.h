#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/heroes/loaded_party.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class LayoutElement;
class Text;
} // namespace engine::ui
class LevelData;
class SaveablePartyData;

/// One hero slot of a party page: the hero's portrait.
class LevelSelectTeam : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_HeroAvatarImage;
    engine::Ref<engine::ui::Button> m_Button;

    void Initialize(const SaveableCharacterData& hero);
    void SetHeroAvatar(const SaveableCharacterData& hero);
    void OnButtonClick() {}

protected:
    void Awake() override;
};

/// One page of the party strip: a saved party's heroes, one page wide.
class LevelSelectPartyGroup : public engine::Component {
public:
    engine::Ref<engine::ui::LayoutElement> m_LayoutElement;
    std::vector<engine::Ref<LevelSelectTeam>> m_LevelSelectTeam;

    void Initialize(const LoadedParty& party, float width);
    void SetLayoutWidth(float width);
};

/// The player's saved parties as pages that slide sideways, with a team-power label.
class LevelSelectTeamPanel : public engine::Component {
public:
    static constexpr const char* HERO_TEAM_FORMAT = "Team Power\n{0}";
    /// The power label shows this fixed number; the panel computes none.
    static constexpr int shownTeamPower = 9999;
    static constexpr float slideSeconds = 0.5f;

    engine::Ref<engine::ui::Text> m_HeroTeamTitleLabel;
    engine::Ref<engine::ui::Text> m_HeroTeamPowerLabel;
    /// Its width is one page's.
    engine::Ref<engine::Node> m_RectWidthRefT;
    /// The strip of pages that slides.
    engine::Ref<engine::Node> m_HeroTeamParentT;
    /// The registered template of one page (a `LevelSelectPartyGroup` on its root).
    std::string m_HeroTeamPanelRef;
    engine::Ref<engine::ui::Button> m_NavPrevButton;
    engine::Ref<engine::ui::Button> m_NavNextButton;
    int m_SelectedPartyDataIdx = 0;
    float m_PartyLayoutWidth = 0;
    std::vector<LoadedParty> m_HeroTeamPartyList;
    std::vector<engine::Ref<LevelSelectPartyGroup>> m_LevelSelectPartyGroupList;

    const LoadedParty* SelectedHeroParty() const;
    void Initialize(const LevelData* levelData);
    void SetHeroTeamPower();
    void SetHeroTeamDirty();
    void PopulateHeroTeam();
    void DisposePanels();
    void OnPrevButtonClick();
    void OnNextButtonClick();
    /// The saved party's first five instance ids as owned heroes; an id no hero has leaves its slot empty.
    static LoadedParty OnPartySelect(const SaveablePartyData& saved);
    void SetHeroTeamHeaderText(const std::string& text);
    void SetHeroTeamPowerText(const std::string& text);

protected:
    void Awake() override;

private:
    void SlideToSelected();

    const LevelData* m_LevelData = nullptr;
    engine::anim::Tween slide;
};
