/*
 * Turns the saved parties of the account into a row of pages, one page wide each, and slides that
 * row sideways to the chosen one. Initialize copies the saved parties into the party list, and
 * PopulateHeroTeam then builds one page per entry of that list, so the list has to be refreshed
 * first. The chosen index, the page width and the party list are shared state: the arrow buttons
 * move the index within the list, and the slide multiplies it by the width measured when the pages
 * were built.
 */
#include "game/world_map/level_select_team_panel.h"

#include "engine/animation/node_tweens.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/definitions/character_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"

void LevelSelectTeam::Awake()
{
    if (m_Button)
        m_Button->onClick.Add(this, &LevelSelectTeam::OnButtonClick);
}

void LevelSelectTeam::Initialize(const SaveableCharacterData& hero)
{
    SetHeroAvatar(hero);
}

// Leaves the image as it is when the hero has no definition or the definition names no portrait.
void LevelSelectTeam::SetHeroAvatar(const SaveableCharacterData& hero)
{
    const ::CharacterObject* definition = hero.CharacterObject();
    if (m_HeroAvatarImage && definition && !definition->character.displayStats.portraitSprite.Empty())
        m_HeroAvatarImage->SetSprite(
            engine::render::Textures::Sprite(definition->character.displayStats.portraitSprite.key));
}

void LevelSelectPartyGroup::Initialize(const LoadedParty& party, float width)
{
    SetLayoutWidth(width);
    // Stops at the shorter of the two lists, so extra heroes or extra slots are ignored. A slot
    // whose hero is empty is not touched and keeps what the template shows.
    for (std::size_t slot = 0; slot < party.saveableCharacters.size() && slot < m_LevelSelectTeam.size(); ++slot)
        if (const auto& hero = party.saveableCharacters[slot]; hero && m_LevelSelectTeam[slot])
            m_LevelSelectTeam[slot]->Initialize(*hero);
}

void LevelSelectPartyGroup::SetLayoutWidth(float width)
{
    if (!m_LayoutElement)
        return;
    // Setting the minimum together with the preferred width keeps a layout group from squeezing
    // the page, which the slide relies on, since it moves by whole page widths.
    m_LayoutElement->SetMinWidth(width);
    m_LayoutElement->SetPreferredWidth(width);
}

void LevelSelectTeamPanel::Awake()
{
    // A page laid out under the strip with the template's name is hidden, so that it does not
    // stand among the pages made from the template.
    if (!m_HeroTeamPanelRef.empty() && m_HeroTeamParentT)
        for (const auto& child : m_HeroTeamParentT->Children())
            if (child->Name() == m_HeroTeamPanelRef)
                child->SetActive(false);
    if (m_NavPrevButton)
        m_NavPrevButton->onClick.Add(this, &LevelSelectTeamPanel::OnPrevButtonClick);
    if (m_NavNextButton)
        m_NavNextButton->onClick.Add(this, &LevelSelectTeamPanel::OnNextButtonClick);
}

// The pointer goes into the party list itself, so it must not be kept across SetHeroTeamDirty,
// which rebuilds that list. With no parties the index 0 is already out of range and the result is
// null.
const LoadedParty* LevelSelectTeamPanel::SelectedHeroParty() const
{
    if (m_SelectedPartyDataIdx < 0 || m_SelectedPartyDataIdx >= static_cast<int>(m_HeroTeamPartyList.size()))
        return nullptr;
    return &m_HeroTeamPartyList[static_cast<std::size_t>(m_SelectedPartyDataIdx)];
}

void LevelSelectTeamPanel::Initialize(const LevelData* levelData)
{
    m_LevelData = levelData;
    SetHeroTeamPower();
    SetHeroTeamDirty();
    PopulateHeroTeam();
}

void LevelSelectTeamPanel::SetHeroTeamPower()
{
    SetHeroTeamPowerText(engine::Format(HERO_TEAM_FORMAT, shownTeamPower));
}

void LevelSelectTeamPanel::SetHeroTeamDirty()
{
    m_HeroTeamPartyList.clear();
    // Empty entries are dropped, so the selected index counts the parties kept, not the places in
    // the save: with a party, a gap and a party, the second party has index 1.
    for (const auto& saved : RPGGameData::Instance().AccountData().partySaveData.savedParties)
        if (saved)
            m_HeroTeamPartyList.push_back(OnPartySelect(*saved));
}

LoadedParty LevelSelectTeamPanel::OnPartySelect(const SaveablePartyData& saved)
{
    return LoadedParty::FromSaved(saved, RPGGameData::Instance().AccountData());
}

void LevelSelectTeamPanel::PopulateHeroTeam()
{
    // Old pages go before any early return, so a repeated call never stacks a second set of pages
    // on the first.
    DisposePanels();
    m_PartyLayoutWidth = m_RectWidthRefT ? engine::ui::RectOf(*m_RectWidthRefT).Size().x : 0.0f;
    if (!m_HeroTeamParentT || m_HeroTeamPanelRef.empty())
        return;
    for (const LoadedParty& party : m_HeroTeamPartyList) {
        engine::Node& page = engine::World::Current().Instantiate(m_HeroTeamPanelRef, m_HeroTeamParentT.Get());
        auto* group = page.Get<LevelSelectPartyGroup>();
        if (!group) {
            page.Destroy();
            continue;
        }
        group->Initialize(party, m_PartyLayoutWidth);
        page.SetActive(true);
        m_LevelSelectPartyGroupList.emplace_back(group);
    }
    auto& strip = engine::ui::RectOf(*m_HeroTeamParentT);
    // The strip is as wide as all pages together: 3 parties at a width of 800 make 2400. Its
    // height is kept.
    strip.SetSizeDelta({m_PartyLayoutWidth * static_cast<float>(m_HeroTeamPartyList.size()), strip.SizeDelta().y});
}

void LevelSelectTeamPanel::DisposePanels()
{
    for (const auto& group : m_LevelSelectPartyGroupList)
        if (group)
            group->Node().Destroy();
    m_LevelSelectPartyGroupList.clear();
}

void LevelSelectTeamPanel::OnPrevButtonClick()
{
    if (m_SelectedPartyDataIdx <= 0)
        return;
    --m_SelectedPartyDataIdx;
    SlideToSelected();
}

void LevelSelectTeamPanel::OnNextButtonClick()
{
    // With 3 parties the last index is 2, and 2 + 1 >= 3 stops there; an empty list stops at once.
    if (m_SelectedPartyDataIdx + 1 >= static_cast<int>(m_HeroTeamPartyList.size()))
        return;
    ++m_SelectedPartyDataIdx;
    SlideToSelected();
}

void LevelSelectTeamPanel::SlideToSelected()
{
    if (!m_HeroTeamParentT)
        return;
    // The running slide is ended first, so that two do not pull the strip at once. The target is
    // absolute, not a step from the present place: index 2 at width 800 goes to -1600 even when a
    // slide was cut short.
    slide.Kill();
    slide = engine::anim::LocalMoveX(*m_HeroTeamParentT,
                                     -(m_PartyLayoutWidth * static_cast<float>(m_SelectedPartyDataIdx)), slideSeconds);
}

void LevelSelectTeamPanel::SetHeroTeamHeaderText(const std::string& text)
{
    if (m_HeroTeamTitleLabel)
        m_HeroTeamTitleLabel->SetText(text);
}

void LevelSelectTeamPanel::SetHeroTeamPowerText(const std::string& text)
{
    if (m_HeroTeamPowerLabel)
        m_HeroTeamPowerLabel->SetText(text);
}
