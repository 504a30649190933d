#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/hub/shop_focus.h"
#include "game/heroes/viewer/power_up_successful.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class CardInstance;
class InfoUIBody;
class MaterialRequirementCard;
class SaveableCharacterData;

/// How many of a requirement's record the player holds and needs: one hero or gear item of its master id
/// and tier, or the amount of a currency.
struct RequirementHolding {
    int owned = 0;
    int needed = 0;
    std::string name;
    bool material = false;
};
std::optional<RequirementHolding> HoldingOf(const RequirementData::RawData& requirement, int level);

/// The requirement rows of an upgrade panel: a requirement's entries for one rarity, whose definitions are
/// loaded and held until the rows are cleared or released, and one requirement card each under the parent once
/// loaded.
/// A later Load or Clear drops the answer of an earlier load; without data the rows never count as loaded.
class RequirementRows {
public:
    void Load(const RequirementData* data, int rarity, engine::Ref<engine::Node> parent, std::string rowTemplate,
              int level);
    /// Destroys the rows and releases the definitions.
    void Clear();
    void ReleaseDefinitions();
    bool Loaded() const { return state->loaded; }
    const std::vector<RequirementData::RawData>& Requirements() const { return state->requirements; }
    const std::vector<engine::Ref<MaterialRequirementCard>>& Rows() const { return state->rows; }

private:
    struct State {
        std::vector<engine::Ref<MaterialRequirementCard>> rows;
        std::vector<RequirementData::RawData> requirements;
        std::vector<std::string> masterIds;
        bool loaded = false;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
    std::unique_ptr<engine::Trackable> loads;
};

/// What the rank-up and awaken panels share: the hero before and after, the requirement rows (loaded with
/// their definitions; the button waits for them), the local check, the call and the local spending.
class HeroRequirementPanel : public UIListenerHandler {
public:
    engine::Ref<engine::Node> container;
    engine::Ref<engine::Node> cardParent;
    std::string rowTemplate = "MaterialRequirementCard";
    engine::Ref<CardInstance> beforeCard;
    engine::Ref<CardInstance> afterCard;
    engine::Ref<engine::ui::Text> costLabel;
    engine::Ref<engine::ui::Image> costIcon;
    RequirementRows rows;
    std::function<void()> onBackClicked;

    void Show(std::shared_ptr<SaveableCharacterData> hero, std::function<void()> onBack);
    void Hide();
    void BackButtonEvent();
    bool CanUpgrade();
    bool Loaded() const { return rows.Loaded(); }
    std::shared_ptr<SaveableCharacterData> SelectedCharacter() const { return selectedChar; }
    /// The name of the panel's action button.
    std::string ActionName() const { return ActionButton(); }
    /// Runs the upgrade when the requirements have loaded and the player holds them.
    void UpgradeButtonClicked();

protected:
    void Start() override;
    void OnDisable() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

    virtual std::string ActionButton() const = 0;
    virtual std::unique_ptr<RequirementData> Requirement() const = 0;
    /// The tier or awaken count the amounts are read at.
    virtual int Level() const = 0;
    virtual int Cost() const = 0;
    virtual std::shared_ptr<SaveableCharacterData> Preview() const = 0;
    /// The shop's tab and section for a missing material.
    virtual std::pair<ShopTab, ShopSection> ShopFor(const RequirementData::RawData& requirement) const = 0;
    virtual std::string WaitText() const = 0;
    virtual CardModelViewer_PowerUpSuccessful::PlayType Kind() const = 0;
    /// Calls the server: `success` hears the result's number (none when its text is not one), `failure`
    /// the error's message.
    using Success = std::function<void(std::optional<int>)>;
    using Failure = std::function<void(std::string)>;
    virtual void Call(const std::string& instanceId, const std::map<std::string, int>& spent, Success success,
                      Failure failure) = 0;
    /// Stores the result's number in the hero.
    virtual void Store(SaveableCharacterData& hero, int value) = 0;
    virtual void Announce(const std::shared_ptr<SaveableCharacterData>& hero) = 0;
    virtual void Opened() {}

    std::shared_ptr<SaveableCharacterData> selectedChar;
    std::shared_ptr<SaveableCharacterData> preview;

private:
    void InitValues();
    void ScrapRequirements(int level);
};

/// Raises a hero at the top of its tier to the first level of the next.
class CardModelViewer_CharacterRankUp : public HeroRequirementPanel {
public:
    inline static engine::Static<engine::Ref<CardModelViewer_CharacterRankUp>> Instance;
    inline static engine::Static<engine::Event<std::shared_ptr<SaveableCharacterData>>> OnHeroRankUp;

protected:
    void Awake() override { *Instance = this; }
    std::string ActionButton() const override { return "RankUpButton"; }
    std::unique_ptr<RequirementData> Requirement() const override;
    int Level() const override;
    int Cost() const override;
    std::shared_ptr<SaveableCharacterData> Preview() const override;
    std::pair<ShopTab, ShopSection> ShopFor(const RequirementData::RawData& requirement) const override;
    std::string WaitText() const override { return "Ranking up Angel."; }
    CardModelViewer_PowerUpSuccessful::PlayType Kind() const override
    {
        return CardModelViewer_PowerUpSuccessful::PlayType::RankUp;
    }
    void Call(const std::string& instanceId, const std::map<std::string, int>& spent, Success success,
              Failure failure) override;
    void Store(SaveableCharacterData& hero, int value) override;
    void Announce(const std::shared_ptr<SaveableCharacterData>& hero) override;
};

/// Awakens a hero at the highest level, up to five times.
class CardModelViewer_CharacterAwaken : public HeroRequirementPanel {
public:
    inline static engine::Static<engine::Ref<CardModelViewer_CharacterAwaken>> Instance;
    inline static engine::Static<engine::Event<std::shared_ptr<SaveableCharacterData>>> OnHeroAwaken;

    /// The leader skill the hero will have.
    engine::Ref<InfoUIBody> leaderSkill;

    /// The player's other heroes of the selected one's master id and tier.
    int GetCardDuplicateCount() const;

protected:
    void Awake() override { *Instance = this; }
    std::string ActionButton() const override { return "AwakenButton"; }
    std::unique_ptr<RequirementData> Requirement() const override;
    int Level() const override;
    int Cost() const override;
    std::shared_ptr<SaveableCharacterData> Preview() const override;
    std::pair<ShopTab, ShopSection> ShopFor(const RequirementData::RawData&) const override
    {
        return {ShopTab::Pack, ShopSection::Default};
    }
    std::string WaitText() const override { return "Awakening Angel."; }
    CardModelViewer_PowerUpSuccessful::PlayType Kind() const override
    {
        return CardModelViewer_PowerUpSuccessful::PlayType::Awaken;
    }
    void Call(const std::string& instanceId, const std::map<std::string, int>& spent, Success success,
              Failure failure) override;
    void Store(SaveableCharacterData& hero, int value) override;
    void Announce(const std::shared_ptr<SaveableCharacterData>& hero) override;
    void Opened() override;
};

/// The decimal text of a count, or none for any other text.
std::optional<int> ParseCount(std::string_view text);
