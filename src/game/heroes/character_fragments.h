#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "engine/ui/pointer_event.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/selectable_cards.h"
#include "game/heroes/sort_option_data.h"

#include <memory>
#include <string>
#include <vector>

class CompositeMaterialData;

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace HalvernCore::Models::Response {
struct ItemInstanceData;
}

/// The heroes not owned yet whose fragments the player holds; a tapped card whose fragments are
/// complete makes the hero at rank 1, level 1 on the backend.
class DeckBuilderLayout_CharacterFragments : public engine::Component {
public:
    /// The card template and the grid the cards go under.
    std::string selecteableCardPref;
    engine::Ref<engine::Node> cardParent;
    std::vector<const ::CompositeMaterialData*> compositeMaterialDataList;
    std::vector<engine::Ref<CharacterCardSelectableFragments>> loadedCards;

    /// Raised after each hero made here.
    inline static engine::Static<engine::Event<>> EventHeroCreated;

    DeckBuilderLayout_CharacterFragments();

    void InitValues(const std::vector<const ::CompositeMaterialData*>& compositeMaterials);
    void Reset();
    /// Sorts by the draggable hero list's option, whose positions stand for owned fragments, tier
    /// and name here; the option becomes the list's remembered one.
    void OnSort(const SortOptionData* option);
    /// Shows the cards whose hero to be made passes `filters`; they become the hero list's.
    void OnFilter(const CardFilterList* filters);
    void CardClicked(CharacterCardSelectableFragments& card);
    void CreateHero(CharacterCardSelectableFragments& card);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Key = SortOptionData::SortFunc<engine::Ref<CharacterCardSelectableFragments>>;
    void Loaded();
    void Sort();
    void Created(engine::Ref<CharacterCardSelectableFragments> card,
                 const HalvernCore::Models::Response::ItemInstanceData& item);
    void ShowFailure(const std::string& message);

    std::vector<Key> sortFuncList;
    std::vector<std::string> masterIds;
    std::vector<engine::Ref<engine::Node>> pooled;
};

/// A badge that lights up while the player holds fragments of a hero not owned yet.
class FragmentAvailableNotification : public engine::Component {
public:
    engine::Ref<engine::Node> notificationIcon;
    bool doInitialize = true;
    std::vector<const ::CompositeMaterialData*> compositeMaterialDataList;

    void ShowNotificationIcon(bool show);
    bool hasCreateableHero() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();
};
