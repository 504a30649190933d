#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/data/save/support_ally.h"

#include <optional>
#include <string>
#include <vector>

class CharacterCardSupport;
class LevelSelectLoadoutPopup;

/// One list of borrowable support heroes in the loadout popup. Each fill turns allies into cards,
/// picks the strongest hero by itself and reports every choice to the popup. The chosen card and
/// ally, and the count of fills under way, are shared by every panel, so the automatic choice is
/// the strongest over both lists whichever answers first.
class LevelSelectSupportAllyPanel : public engine::Component {
public:
    static constexpr const char* defaultIdentifierPrefix = "LevelSelect.Loadout.SupportHeroes.Ally.";
    /// A fill whose answer never comes ends after this long, so the spinner cannot stay for ever.
    static constexpr float fillTimeoutSeconds = 20;

    engine::Ref<engine::Node> contentPanel;
    engine::Ref<engine::Node> emptyPanel;
    engine::Ref<engine::Node> supportAllyRoot;
    /// The registered template each card is made from.
    std::string supportAllyPrefab;
    engine::Ref<LevelSelectLoadoutPopup> popup;
    std::string identifierPrefix = defaultIdentifierPrefix;
    engine::Ref<engine::Node> loadingIndicator;
    std::vector<engine::Ref<CharacterCardSupport>> supportAllyCards;

    static CharacterCardSupport* SelectedSupportCard();
    /// Un-highlights and forgets the previous card, then keeps and highlights this one.
    static void SetSelectedSupportCard(CharacterCardSupport* card);
    static const std::optional<SupportAlly>& SelectedSupportAlly();
    static int LoadingCount();
    static bool FinishedLoading() { return LoadingCount() == 0; }
    /// True when nothing is chosen yet or the chosen hero is weaker; equal power keeps the first.
    static bool IsStrongerThanSelected(const SupportAlly& ally);

    /// Clears the cards, then fills again with a retry allowed.
    void Init();
    /// Destroys the cards this panel made; a destroyed card that was chosen is forgotten with them.
    void ClearSupportAllyCards();
    virtual void PopulateSupportAllies(bool canRefresh);
    void SelectSupportAlly(const SupportAlly& ally, CharacterCardSupport* card);
    void DeselectSupportAlly();
    /// After the last fill ends with no card at all: forget who was borrowed lately and fill once more.
    void Validate();
    void SetHasSupportAllyContent(bool value);
    bool IsFilling() const { return filling; }

protected:
    void OnDisable() override;
    /// Asks the backend for this panel's allies; a panel of fixed allies has none to ask for.
    virtual void FetchAllies(std::function<void(std::vector<SupportAlly>)> onAllies) { onAllies({}); }

private:
    void SetLoadingCount(int value);
    void ShowAllies(std::vector<SupportAlly> allies, bool canRefresh);
    /// Ends the fill under way once, however it ends.
    void EndFill();
    engine::Routine FillTimeout();
    /// Whether any card stands under the root; panels that share a root count each other's.
    bool ShowsCards() const;

    std::vector<std::string> masterIds;
    bool filling = false;
    /// Tells a late answer from the fill it belongs to.
    int fillGeneration = 0;
    engine::RoutineSlot timeout;
};

/// The heroes the player's friends publish.
class LevelSelectFriendPanel : public LevelSelectSupportAllyPanel {
protected:
    void FetchAllies(std::function<void(std::vector<SupportAlly>)> onAllies) override;
};

/// Heroes of other players near the player's experience.
class LevelSelectAgentPanel : public LevelSelectSupportAllyPanel {
protected:
    void FetchAllies(std::function<void(std::vector<SupportAlly>)> onAllies) override;
};
