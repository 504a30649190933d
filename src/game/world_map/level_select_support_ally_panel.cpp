/*
 * Fetches support allies, loads their heroes, shows a card for each and keeps one choice shared by
 * the panels. A fill goes from PopulateSupportAllies through FetchAllies and the reference load to
 * ShowAllies, and each callback checks that its fill is still the current one. EndFill closes a
 * fill on success, timeout, disabling or the start of a newer one. The chosen card, the chosen
 * ally and the count of fills under way live in one struct, so a change by one panel is seen by
 * the others.
 */
#include "game/world_map/level_select_support_ally_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/time/device_clock.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/card_instance.h"
#include "game/social/support_character_api.h"
#include "game/social/support_character_config.h"
#include "game/world_map/level_select_loadout_popup.h"

#include <algorithm>
#include <utility>

namespace {

using Brelvik::Tavorin::SupportCharacter::SupportCharacterAPI;
using Brelvik::Tavorin::SupportCharacter::SupportCharacterConfig;

// Card and ally are kept apart because the ally can outlive its card: refilling a list destroys
// the card, and the choice waits for a new one.
struct SharedSelection {
    engine::Ref<CharacterCardSupport> card;
    std::optional<SupportAlly> ally;
    int loadingCount = 0;
};

SharedSelection& Shared()
{
    static engine::Static<SharedSelection> shared;
    return *shared;
}

int PowerOf(const SupportAlly& ally)
{
    return ally.saveableCharacterData() ? ally.saveableCharacterData()->PowerLevel() : 0;
}

} // namespace

CharacterCardSupport* LevelSelectSupportAllyPanel::SelectedSupportCard()
{
    return Shared().card.Get();
}

void LevelSelectSupportAllyPanel::SetSelectedSupportCard(CharacterCardSupport* card)
{
    // The old highlight goes off before the new one goes on, so choosing the same card again
    // leaves it highlighted. The reference is empty if the old card is already gone.
    if (auto& previous = Shared().card)
        previous->ToggleSelected(false);
    Shared().card = engine::Ref<CharacterCardSupport>(card);
    if (card)
        card->ToggleSelected(true);
}

const std::optional<SupportAlly>& LevelSelectSupportAllyPanel::SelectedSupportAlly()
{
    return Shared().ally;
}

int LevelSelectSupportAllyPanel::LoadingCount()
{
    return Shared().loadingCount;
}

bool LevelSelectSupportAllyPanel::IsStrongerThanSelected(const SupportAlly& ally)
{
    const auto& selected = Shared().ally;
    // The comparison is strict, so a tie keeps the earlier choice: with powers 120, 150 and 150
    // the second ally stays chosen. An ally without character data counts as 0.
    return !selected || PowerOf(*selected) < PowerOf(ally);
}

void LevelSelectSupportAllyPanel::SetLoadingCount(int value)
{
    // The count covers the fills of several panels: when two are under way and one ends, 1 remains
    // and the indicator stays on.
    Shared().loadingCount = std::max(0, value);
    if (loadingIndicator)
        loadingIndicator->SetActive(Shared().loadingCount > 0);
}

void LevelSelectSupportAllyPanel::Init()
{
    ClearSupportAllyCards();
    PopulateSupportAllies(true);
}

void LevelSelectSupportAllyPanel::ClearSupportAllyCards()
{
    for (const auto& card : supportAllyCards) {
        if (!card)
            continue;
        // The shared choice must not keep a card that is about to go: the next choice would
        // reach for it to take its highlight off.
        if (Shared().card.Get() == card.Get())
            Shared().card = {};
        card->Node().Destroy();
    }
    supportAllyCards.clear();
}

void LevelSelectSupportAllyPanel::PopulateSupportAllies(bool canRefresh)
{
    // A fill still under way is abandoned: it ends here, so the shared count stays true.
    EndFill();
    filling = true;
    // Tells late answers apart: a callback from fill 3 that arrives during fill 4 sees another
    // number and gives up, although filling is true again.
    const int generation = ++fillGeneration;
    SetLoadingCount(LoadingCount() + 1);
    timeout.Restart(this, FillTimeout());
    const engine::Ref<LevelSelectSupportAllyPanel> self(this);
    FetchAllies([self, generation, canRefresh](std::vector<SupportAlly> allies) {
        // The generation alone is not enough: after a timeout or a disable the number is
        // unchanged, and only the cleared flag stops the late result.
        if (!self || self->fillGeneration != generation || !self->filling)
            return;
        self->masterIds.clear();
        // An ally without character data adds no id to load but still gets its card.
        for (const SupportAlly& ally : allies)
            if (ally.saveableCharacterData())
                self->masterIds.push_back(ally.saveableCharacterData()->masterID);
        MasterIDManager::LoadAddressableReferences(
            self->masterIds, self.Get(), [self, generation, canRefresh, allies = std::move(allies)]() mutable {
                if (!self || self->fillGeneration != generation || !self->filling)
                    return;
                self->ShowAllies(std::move(allies), canRefresh);
            });
    });
}

void LevelSelectSupportAllyPanel::ShowAllies(std::vector<SupportAlly> allies, bool canRefresh)
{
    for (std::size_t i = 0; i < allies.size(); ++i) {
        const SupportAlly& ally = allies[i];
        if (!supportAllyRoot || supportAllyPrefab.empty())
            break;
        engine::Node& node = engine::World::Current().Instantiate(supportAllyPrefab, supportAllyRoot.Get());
        auto* card = node.Get<CharacterCardSupport>();
        if (!card) {
            node.Destroy();
            continue;
        }
        const engine::Ref<LevelSelectSupportAllyPanel> self(this);
        const engine::Ref<CharacterCardSupport> cardRef(card);
        // The handler copies the ally, since the list it comes from is gone by the time of a tap.
        card->Initialize(ally.saveableCharacterData(), static_cast<int>(i), 1.0f, [self, cardRef, ally](int) {
            if (self && cardRef)
                self->SelectSupportAlly(ally, cardRef.Get());
        });
        card->SetPlayerOwner(ally.playerDisplayName());
        node.SetActive(true);
        supportAllyCards.push_back(cardRef);
        // A choice that outlived its card (the list was filled again) takes its new card.
        const bool chosenWithoutCard = !Shared().card && Shared().ally && Shared().ally->playerID() == ally.playerID();
        // Going down the list this way moves the choice up to the strongest ally, and a stronger
        // one also replaces an ally picked earlier. Each step informs the popup.
        if (chosenWithoutCard || IsStrongerThanSelected(ally))
            SelectSupportAlly(ally, card);
    }
    SetHasSupportAllyContent(ShowsCards());
    // The fill is taken out of the count before Validate asks whether loading has finished.
    EndFill();
    if (canRefresh)
        Validate();
}

void LevelSelectSupportAllyPanel::EndFill()
{
    // Several paths can end the same fill; this check makes sure it is subtracted from the shared
    // count just once.
    if (!filling)
        return;
    filling = false;
    timeout.Stop();
    SetLoadingCount(LoadingCount() - 1);
}

engine::Routine LevelSelectSupportAllyPanel::FillTimeout()
{
    co_await engine::Seconds{fillTimeoutSeconds};
    // Ending the fill here also makes its callbacks ignore an answer that still arrives later.
    // Cards already under the root decide which panel is shown.
    if (filling) {
        EndFill();
        SetHasSupportAllyContent(ShowsCards());
    }
}

bool LevelSelectSupportAllyPanel::ShowsCards() const
{
    // Looks at the root's children and not at the card list. Destroyed nodes can still be children
    // for a while, so those on their way out do not count, nor do inactive ones.
    return supportAllyRoot && std::ranges::any_of(supportAllyRoot->Children(), [](const auto& child) {
               return !child->Destroying() && child->ActiveSelf();
           });
}

void LevelSelectSupportAllyPanel::SelectSupportAlly(const SupportAlly& ally, CharacterCardSupport* card)
{
    // Card and ally are both stored before the popup is told, so it finds the new choice if it
    // reads the shared one.
    SetSelectedSupportCard(card);
    Shared().ally = ally;
    if (popup)
        popup->OnAllyHeroSelected(ally);
}

void LevelSelectSupportAllyPanel::DeselectSupportAlly()
{
    SetSelectedSupportCard(nullptr);
    Shared().ally.reset();
}

// Gives an empty list one more try with the tracked players reset. The second fill passes false
// for canRefresh, so ShowAllies does not come back here and an empty answer cannot loop.
void LevelSelectSupportAllyPanel::Validate()
{
    if (!FinishedLoading() || !supportAllyRoot || ShowsCards())
        return;
    ClearSupportAllyCards();
    SupportCharacterAPI::ResetTrackedPlayers();
    PopulateSupportAllies(false);
}

void LevelSelectSupportAllyPanel::SetHasSupportAllyContent(bool value)
{
    if (contentPanel)
        contentPanel->SetActive(value);
    if (emptyPanel)
        emptyPanel->SetActive(!value);
}

void LevelSelectSupportAllyPanel::OnDisable()
{
    // Comes first so that callbacks still on their way find no fill to continue. The choice
    // dropped next is the shared one, so it is gone for the other panels as well.
    EndFill();
    Shared().card = {};
    Shared().ally.reset();
    if (!masterIds.empty()) {
        MasterIDManager::UnloadAddressableReferences(masterIds);
        masterIds.clear();
    }
}

void LevelSelectFriendPanel::FetchAllies(std::function<void(std::vector<SupportAlly>)> onAllies)
{
    const SupportCharacterConfig* config = SupportCharacterConfig::Load();
    if (!config) {
        // Answers at once with an empty list, so the fill ends now instead of waiting for its
        // timeout. This works because PopulateSupportAllies sets its flag and generation before it
        // calls FetchAllies.
        onAllies({});
        return;
    }
    SupportCharacterAPI::GetFriendAllies(engine::DeviceClock::UtcNow(), *config, std::move(onAllies));
}

void LevelSelectAgentPanel::FetchAllies(std::function<void(std::vector<SupportAlly>)> onAllies)
{
    const SupportCharacterConfig* config = SupportCharacterConfig::Load();
    if (!config) {
        onAllies({});
        return;
    }
    // Differs from the friend panel only in the source it asks; the answer takes the same path
    // through the base.
    SupportCharacterAPI::GetRandomAllies(engine::DeviceClock::UtcNow(), *config, std::move(onAllies));
}
