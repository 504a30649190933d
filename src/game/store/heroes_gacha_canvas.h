#pragma once

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/store/server_purchase_results.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

class GachaVFXManager;
class SaveableCharacterData;

/// One tile of a several-item result: the item's picture or its fragment card, name, stars and a rarity glow.
class GachaItem : public engine::Component {
public:
    engine::Ref<engine::ui::Button> buttonItem;
    engine::Ref<engine::ui::Image> avatarSprite;
    engine::Ref<engine::ui::Text> avatarName;
    engine::Ref<engine::ui::Image> bg;
    std::vector<engine::Ref<engine::Node>> starRating;
    engine::Ref<engine::ui::Text> itemCount;
    engine::Ref<engine::ui::RectTransform> _frameRectPosition;
    CardRarityData::Rarity rarity = CardRarityData::Rarity::Common;
    /// The fragment's picture and amount, shown instead of the avatar.
    engine::Ref<engine::Node> fragmentDisplay;
    engine::Ref<engine::ui::Image> fragmentIcon;

    engine::ui::RectTransform* frameRectPosition() const { return _frameRectPosition.Get(); }
    void SetName(const std::string& text);
    void SetRarity(CardRarityData::Rarity value) { rarity = value; }
    void SetSprite(const engine::render::Sprite& sprite);
    void SetColor(engine::Color color);
    /// Activates the first `tier` stars; never deactivates one.
    void SetStar(int tier);
    void SetFragmentDisplay(const std::string& itemId, int amount);
};

/// The four rarity glows of a tile: the one of the tile's rarity shows when the tile is enabled; Common shows none.
class GachaItemVFX : public engine::Component {
public:
    engine::Ref<engine::Node> _uncommonVFXInstance, _rareVFXInstance, _epicVFXInstance, _legendaryVFXInstance;

protected:
    void OnEnable() override;
};

/// The result of a recruitment in "GachaScene": adds what was granted to the local records (the backend holds
/// the grant already), plays the summon effect of the featured item and then reveals the featured item with,
/// for several items, a strip of tiles sorted by tier and rarity. Skip, close and buy again are its buttons.
class HeroesGachaCanvas : public UIListenerHandler {
public:
    static constexpr const char* sceneName = "GachaScene";
    static constexpr const char* ITEM_CLASS_CHARACTER_KEY = "character";
    static constexpr const char* ITEM_CLASS_ACCESSORY_KEY = "accessory";
    static constexpr const char* ITEM_CLASS_WEAPON_KEY = "weapon";
    static constexpr const char* ITEM_CLASS_CONSUMABLE_KEY = "consumable";

    /// One entry of a several-item result.
    struct DisplayFeature {
        int tier = 0;
        /// The granted item's master id.
        std::string instanceID;
        std::string itemInstanceID;
        std::string displayName;
        std::string attackDamage, health;
        std::string affinity;
        int xp = 0;
        int awakenKey = 0;
        int remainingUses = 0;
        std::string itemClass;
    };

    engine::Ref<engine::Node> gachaBG;
    engine::Ref<engine::ui::RectTransform> indicatorSelector;
    engine::Ref<engine::Node> stopAnimationPanel;
    engine::Ref<engine::Node> gachaPanel;
    engine::Ref<engine::Node> backButton;
    engine::Ref<engine::Node> buyAgainButton;
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::Node> characterSpineContainer;
    engine::Ref<engine::ui::Text> featuredItemName;
    std::vector<engine::Ref<engine::ui::Image>> starRate;
    engine::Ref<engine::ui::Text> affinityType;
    engine::Ref<engine::ui::Text> attackText, healthText;
    engine::Ref<engine::Node> starRatingsGroup, affinityTypeGroup, statsGroup;
    engine::Ref<engine::Node> packTab;
    engine::Ref<engine::Node> bottomSpace;
    /// The tile template, made under `tileParent` for each entry of a several-item result.
    std::string gachaItem = "GachaTile";
    engine::Ref<engine::Node> tileParent;
    engine::Ref<GachaVFXManager> gachaVFXManager;
    /// The music of the summon, and the sound of the reveal.
    std::string summonMusic = "summon";
    std::string revealSound = "summon_reveal";
    /// How tall the featured hero's illustration stands, in canvas units.
    float illustrationHeight = 760;

    bool canCancelAnimation = false;
    engine::Ref<GachaItem> firstItemGacha;
    engine::Ref<engine::Node> _activeCharacterSpineObject;
    std::vector<engine::Ref<GachaItem>> disposableItemInstances;
    std::vector<std::string> masterIds;
    std::string itemID, storeName;

    /// The live result screen, or null.
    static HeroesGachaCanvas* Instance();

    void SetPurchaseAnotherButton(std::string catalogItemId, std::string storeId);
    void SetItems(const HalvernCore::Models::Result::PurchaseGacha& result);
    void NewGacha(const HalvernCore::Models::Result::PurchaseGacha& result);
    void ShowGachaPanel(bool value);
    void ParticleStarted();
    void SetFeaturedItem(const DisplayFeature& feature, bool clicked, engine::ui::RectTransform* frame);
    void SetTier(int tier);
    void DisplaySpineCharacter(const SaveableCharacterData& hero);
    std::vector<DisplayFeature> RearrangeGrantedItems(std::vector<DisplayFeature> features);
    void ClearAll();

    /// Net order of the strip: higher tier first, then element or rarity name descending (none last), then grant
    /// order; a list led by gear is then ordered by the gear's rarity, highest first, entries without a gear
    /// definition last. `gearRarity` answers a master id's gear rarity, or none.
    static std::vector<DisplayFeature>
    SortFeatures(std::vector<DisplayFeature> features,
                 const std::function<std::optional<int>(const std::string&)>& gearRarity);
    /// The features of a several-item result in grant order; heroes and gear records are added to the inventory.
    static std::vector<DisplayFeature> CollectFeatures(const HalvernCore::Models::Result::PurchaseGacha& result,
                                                       bool addToInventory);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void ShowResult(const HalvernCore::Models::Result::PurchaseGacha& result);
    void ShowUnloaded(const HalvernCore::Models::Result::PurchaseGacha& result);
    void ShowSingle(const HalvernCore::Models::Response::ItemInstanceData& item);
    void ShowSeveral(const HalvernCore::Models::Result::PurchaseGacha& result);
    void ShowGroups(bool stars, bool element, bool stats);
    void ShowItemPicture(const std::string& masterId);
    void FinishSetItems();
    void Close();
    void RevealNothing();

    /// Counts results, so a definition load that finishes after a newer result does not show the old one.
    int resultSerial = 0;
    std::string musicBefore;
};
