/*
 * Stages a recruitment result: it loads the granted items' definitions, writes the grants into the
 * local account, and shows one featured item or a strip of tiles. NewGacha clears the last result
 * and calls SetItems, whose load callback continues in ShowResult, or in ShowUnloaded when loading
 * fails. Several items become Feature values in CollectFeatures, then sorted tiles in
 * RearrangeGrantedItems. The summon effect plays first, and ShowGachaPanel then swaps the skip
 * panel for the result panel. Loaded ids, tiles and the figure are kept in members so that a later
 * step can release them.
 */
#include "game/store/heroes_gacha_canvas.h"

#include "engine/animation/figure.h"
#include "engine/input/input_state.h"
#include "engine/render/layers.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/granted_item_records.h"
#include "game/battle_view/units/face_expressions.h"
#include "game/core/audio/sfx_manager.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_info_model.h"
#include "game/shell/scene_transition.h"
#include "game/store/gacha_purchase_again_canvas.h"
#include "game/store/summon_effects.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <spdlog/spdlog.h>
#include <utility>

namespace {

using HalvernCore::Models::Response::ItemInstanceData;
using Feature = HeroesGachaCanvas::DisplayFeature;

// Unlike the purchase-again canvas, the first screen to wake keeps this place while it lives; see
// Awake.
engine::Static<engine::Ref<HeroesGachaCanvas>> s_instance;

AccountData& Account()
{
    return RPGGameData::Instance().AccountData();
}

const CharacterObject* HeroDefinition(const std::string& masterId)
{
    return dynamic_cast<const CharacterObject*>(MasterIDManager::GetObject(masterId));
}

const EquipableObject* GearDefinition(const std::string& masterId)
{
    return dynamic_cast<const EquipableObject*>(MasterIDManager::GetObject(masterId));
}

// An id without a loaded definition is shown as the id itself, so a name field is not left blank
// by a missing definition.
std::string DisplayNameOf(const std::string& masterId)
{
    const auto* definition = MasterIDManager::GetObject(masterId);
    return definition ? definition->displayName() : masterId;
}

// Gear that is unknown, has no rarity data, or has a rarity value without a name reads as
// "Common".
std::string RarityName(const EquipableObject* gear)
{
    const auto* rarity = gear ? gear->CardRarityData() : nullptr;
    return rarity ? boost::describe::enum_to_string(rarity->rarity, "Common") : "Common";
}

std::string ElementName(const CharacterObject* hero)
{
    const auto* element = hero ? hero->Element() : nullptr;
    return element ? element->displayName : "";
}

bool IsGear(const std::string& itemClass)
{
    return itemClass == HeroesGachaCanvas::ITEM_CLASS_ACCESSORY_KEY ||
           itemClass == HeroesGachaCanvas::ITEM_CLASS_WEAPON_KEY;
}

// Copies everything a tile and the featured view need, so a later click can show the hero without
// the granted item or its record. The affinity holds the element's name, which is empty when the
// hero has none.
Feature HeroFeature(const ItemInstanceData& item, const SaveableCharacterData& hero)
{
    Feature feature;
    feature.tier = hero.tier();
    feature.instanceID = item.ItemId;
    feature.itemInstanceID = item.ItemInstanceId;
    feature.displayName = DisplayNameOf(item.ItemId);
    feature.attackDamage = std::to_string(hero.GetAttackLeveledValue(false, 1));
    feature.health = std::to_string(hero.GetHpLeveledValue(false, 1));
    feature.affinity = ElementName(HeroDefinition(item.ItemId));
    feature.xp = hero.xpTotal;
    feature.awakenKey = hero.awaken;
    feature.itemClass = item.ItemClass;
    return feature;
}

// Gear puts its rarity name in the affinity field, so the same text shows an element for heroes
// and a rarity for gear. The tier keeps its default, as gear has no stars here.
Feature GearFeature(const ItemInstanceData& item, const SaveableEquipableData& gear)
{
    Feature feature;
    feature.instanceID = item.ItemId;
    feature.itemInstanceID = item.ItemInstanceId;
    feature.displayName = DisplayNameOf(item.ItemId);
    feature.attackDamage = NumberFormatter::ToRPGNumber(gear.GetAttackLeveledValue(), 0);
    feature.health = NumberFormatter::ToRPGNumber(gear.GetHpLeveledValue(), 0);
    feature.affinity = RarityName(GearDefinition(item.ItemId));
    feature.itemClass = item.ItemClass;
    return feature;
}

} // namespace

// --- GachaItem ---

void GachaItem::SetName(const std::string& text)
{
    if (avatarName)
        avatarName->SetText(text);
}

// The portrait and the fragment display exclude each other: this shows the first and hides the
// second, and SetFragmentDisplay does the reverse.
void GachaItem::SetSprite(const engine::render::Sprite& sprite)
{
    if (fragmentDisplay)
        fragmentDisplay->SetActive(false);
    if (avatarSprite) {
        avatarSprite->Node().SetActive(true);
        avatarSprite->SetSprite(sprite);
    }
}

void GachaItem::SetColor(engine::Color color)
{
    if (bg)
        bg->SetColor(color);
}

// Stars are only switched on, never off, so this suits a freshly made tile. Tier 3 with five stars
// lights indexes 0, 1 and 2; a tier above the number of stars lights them all.
void GachaItem::SetStar(int tier)
{
    for (int i = 0; i < tier && i < static_cast<int>(starRating.size()); ++i)
        if (starRating[static_cast<std::size_t>(i)])
            starRating[static_cast<std::size_t>(i)]->SetActive(true);
}

void GachaItem::SetFragmentDisplay(const std::string& itemId, int amount)
{
    if (avatarSprite)
        avatarSprite->Node().SetActive(false);
    if (fragmentDisplay)
        fragmentDisplay->SetActive(true);
    const auto* definition = MasterIDManager::GetObject(itemId);
    // Without a definition or a sprite the icon keeps the picture it came with, while the count
    // below is still written.
    if (fragmentIcon && definition && !definition->displaySprite().Empty())
        fragmentIcon->SetSprite(engine::render::Textures::Sprite(definition->displaySprite().key));
    if (itemCount)
        itemCount->SetText("x" + std::to_string(amount));
}

// The rarity is read once, at the moment of enabling, so it must be set on the tile before its
// node is activated. Common has no entry in the table, so it turns all four glows off, as does a
// node without a GachaItem.
void GachaItemVFX::OnEnable()
{
    const auto* tile = Node().Get<GachaItem>();
    const auto rarity = tile ? tile->rarity : CardRarityData::Rarity::Common;
    const std::pair<engine::Node*, CardRarityData::Rarity> glows[] = {
        {_uncommonVFXInstance.Get(), CardRarityData::Rarity::Uncommon},
        {_rareVFXInstance.Get(), CardRarityData::Rarity::Rare},
        {_epicVFXInstance.Get(), CardRarityData::Rarity::Epic},
        {_legendaryVFXInstance.Get(), CardRarityData::Rarity::Legendary}};
    for (const auto& [glow, glowRarity] : glows)
        if (glow)
            glow->SetActive(glowRarity == rarity);
}

// --- HeroesGachaCanvas ---

HeroesGachaCanvas* HeroesGachaCanvas::Instance()
{
    return s_instance->Get();
}

void HeroesGachaCanvas::Awake()
{
    // The reference is taken only when no living screen holds it, so a second copy does not
    // displace the first.
    if (!*s_instance)
        *s_instance = engine::Ref<HeroesGachaCanvas>(this);
}

void HeroesGachaCanvas::OnEnable()
{
    UIListenerHandler::OnEnable();
    if (backButton)
        backButton->SetActive(false);
    if (buyAgainButton)
        buyAgainButton->SetActive(false);
    if (gachaBG)
        gachaBG->SetActive(true);
    if (gachaVFXManager)
        gachaVFXManager->OnParticleStarted.Add(this, &HeroesGachaCanvas::ParticleStarted);
    // The summon has its own music; the screen beneath gets its own back on close.
    if (auto* sound = SFXManager::Instance()) {
        // When the summon music is already playing, the remembered clip is left alone; otherwise
        // Close would bring back the summon music instead of the music from before.
        if (sound->CurrentPlayingPlaylistClip() != summonMusic)
            musicBefore = sound->CurrentPlayingPlaylistClip();
        SFXManager::TriggerPlaylistClip(SoundType::BGM, summonMusic, AudioPlaylists::INGAME_PLAYLIST_BGM);
    }
}

void HeroesGachaCanvas::OnDisable()
{
    UIListenerHandler::OnDisable();
    if (gachaVFXManager)
        gachaVFXManager->OnParticleStarted.Remove(this, &HeroesGachaCanvas::ParticleStarted);
}

void HeroesGachaCanvas::OnDestroy()
{
    // Releases the ids of the newest result; those of earlier results are released in the load
    // callbacks of SetItems.
    MasterIDManager::UnloadAddressableReferences(masterIds);
    masterIds.clear();
}

void HeroesGachaCanvas::Update()
{
    if (engine::Input().GetKeyDown(engine::Key::R))
        ShowGachaPanel(true);
}

// Must be given a non-empty catalog id for the buy-again button to appear, since ShowGachaPanel
// tests it. Both values are handed on unchanged when that button is pressed.
void HeroesGachaCanvas::SetPurchaseAnotherButton(std::string catalogItemId, std::string storeId)
{
    itemID = std::move(catalogItemId);
    storeName = std::move(storeId);
}

void HeroesGachaCanvas::SetItems(const HalvernCore::Models::Result::PurchaseGacha& result)
{
    std::vector<std::string> ids;
    for (const auto& item : result.GachaItems)
        ids.push_back(item.ItemId);
    // The old figure goes before the load starts, so it does not stand on the stage while the new
    // definitions are fetched.
    if (_activeCharacterSpineObject)
        _activeCharacterSpineObject->Destroy();
    _activeCharacterSpineObject = {};
    // Numbers the result so that a late load can be told from the current one. If result 1 is
    // still loading when result 2 arrives, the serial is 2, and the callback that captured 1 stops
    // before drawing over the newer result.
    const int serial = ++resultSerial;
    const engine::Ref<HeroesGachaCanvas> self(this);
    // The new definitions are held before the last result's go, so what both show stays loaded between.
    auto previous = std::exchange(masterIds, std::move(ids));
    AssetReferenceRPGObjectExtension::Load(MasterIDManager::FindAssetReferences(masterIds), this,
                                           [self, serial, result, previous](engine::assets::LoadStatus status) {
                                               // Comes before the check on the screen, so the older
                                               // ids are released even if the screen was destroyed
                                               // during the load. OnDestroy then has only the newer
                                               // list to release.
                                               MasterIDManager::UnloadAddressableReferences(previous);
                                               if (!self || self->resultSerial != serial)
                                                   return;
                                               if (status == engine::assets::LoadStatus::Succeeded)
                                                   self->ShowResult(result);
                                               else
                                                   self->ShowUnloaded(result);
                                           });
}

void HeroesGachaCanvas::ShowUnloaded(const HalvernCore::Models::Result::PurchaseGacha& result)
{
    // Without the definitions there is nothing to stage, but the grant still reaches the records, and the player
    // can always leave.
    spdlog::error("[Gacha] The recruited items could not be loaded");
    // CollectFeatures skips a consumable that has no entry in GachaFragments, so a lone one is
    // added here by its own increment, as ShowSingle would do. With UsesIncrementedBy at 50, the
    // account gains 50.
    if (result.GachaItems.size() == 1 && result.GachaItems.front().ItemClass == ITEM_CLASS_CONSUMABLE_KEY &&
        !result.GachaFragments.contains(result.GachaItems.front().ItemId)) {
        const auto& item = result.GachaItems.front();
        Account().AddResource(item.ItemId, item.ItemInstanceId, item.UsesIncrementedBy, false);
    } else {
        // The returned features are dropped; the call is made for the records it adds on the way.
        CollectFeatures(result, true);
    }
    RevealNothing();
    // Has to follow RevealNothing, which blanks this same text.
    if (featuredItemName)
        featuredItemName->SetText("Your recruits have joined your collection.");
}

// Clearing comes first, so no tile of the last result is left when the new ones are made. Hiding
// the panel also brings up the skip panel, and the item display waits for the load started last.
void HeroesGachaCanvas::NewGacha(const HalvernCore::Models::Result::PurchaseGacha& result)
{
    ClearAll();
    ShowGachaPanel(false);
    SetItems(result);
}

void HeroesGachaCanvas::ShowResult(const HalvernCore::Models::Result::PurchaseGacha& result)
{
    // An empty result takes the second path too: it yields no features there and ends in
    // RevealNothing, so the player still gets a close button.
    if (result.GachaItems.size() == 1)
        ShowSingle(result.GachaItems.front());
    else
        ShowSeveral(result);
    FinishSetItems();
}

// Sets all three groups on each call, so nothing shown for the previous item stays visible beside
// the new one.
void HeroesGachaCanvas::ShowGroups(bool stars, bool element, bool stats)
{
    if (starRatingsGroup)
        starRatingsGroup->SetActive(stars);
    if (affinityTypeGroup)
        affinityTypeGroup->SetActive(element);
    if (statsGroup)
        statsGroup->SetActive(stats);
}

void HeroesGachaCanvas::ShowItemPicture(const std::string& masterId)
{
    if (!itemImage)
        return;
    const auto* definition = MasterIDManager::GetObject(masterId);
    const bool shown = definition && !definition->displaySprite().Empty();
    // With no definition or no sprite the image is hidden, so the picture of an earlier item
    // cannot appear under the new name.
    itemImage->Node().SetActive(shown);
    if (shown)
        itemImage->SetSprite(engine::render::Textures::Sprite(definition->displaySprite().key));
}

// Records the grant and shows it in one pass, without building a Feature or a tile. Heroes get a
// figure and stars, gear gets a picture and stats, and any other class is treated as a counted
// resource.
void HeroesGachaCanvas::ShowSingle(const ItemInstanceData& item)
{
    auto& inventory = Account().inventorySaveData;
    if (item.ItemClass == ITEM_CLASS_CHARACTER_KEY) {
        auto hero = HeroRecord(item);
        // The same record goes to the inventory and supplies the figures shown below.
        inventory.AddNewSaveableCharacter(hero, false);
        SetTier(hero->tier());
        if (featuredItemName)
            featuredItemName->SetText(DisplayNameOf(item.ItemId));
        if (attackText)
            attackText->SetText(std::to_string(hero->GetAttackLeveledValue(false, 1)));
        if (healthText)
            healthText->SetText(std::to_string(hero->GetHpLeveledValue(false, 1)));
        if (affinityType)
            affinityType->SetText(ElementName(HeroDefinition(item.ItemId)));
        DisplaySpineCharacter(*hero);
        // The figure takes the place of the flat picture, so a picture left from an earlier item
        // is hidden.
        if (itemImage)
            itemImage->Node().SetActive(false);
        if (gachaVFXManager)
            gachaVFXManager->HeroVFXPlay(hero->tier());
        ShowGroups(true, true, true);
    } else if (IsGear(item.ItemClass)) {
        auto gear = GearRecord(item);
        inventory.AddNewSaveableEquipable(gear, false);
        if (featuredItemName)
            featuredItemName->SetText(DisplayNameOf(item.ItemId));
        if (attackText)
            attackText->SetText(NumberFormatter::ToRPGNumber(gear->GetAttackLeveledValue(), 0));
        if (healthText)
            healthText->SetText(NumberFormatter::ToRPGNumber(gear->GetHpLeveledValue(), 0));
        if (affinityType)
            affinityType->SetText(RarityName(GearDefinition(item.ItemId)));
        if (gachaVFXManager)
            gachaVFXManager->ItemVFXPlay("Normal");
        ShowItemPicture(item.ItemId);
        ShowGroups(false, true, true);
    } else {
        // Takes what this grant added, so both the account and the text show the gain and not the
        // total owned.
        const int amount = item.UsesIncrementedBy;
        Account().AddResource(item.ItemId, item.ItemInstanceId, amount, false);
        if (featuredItemName)
            featuredItemName->SetText(DisplayNameOf(item.ItemId) + " " + std::to_string(amount));
        ShowItemPicture(item.ItemId);
        if (gachaVFXManager)
            gachaVFXManager->ItemVFXPlay("Normal");
        ShowGroups(false, false, false);
    }
    // One item needs no tile strip, so the strip gives way to the bottom space; ShowSeveral makes
    // the opposite choice.
    if (packTab)
        packTab->SetActive(false);
    if (bottomSpace)
        bottomSpace->SetActive(true);
}

// Turns the granted items into display values in the order they came, and adds them to the account
// on the way when asked. A second call with addToInventory set would add the same grants again.
// Items of a class other than hero, consumable, accessory or weapon give neither a record nor a
// feature.
std::vector<Feature> HeroesGachaCanvas::CollectFeatures(const HalvernCore::Models::Result::PurchaseGacha& result,
                                                        bool addToInventory)
{
    auto& inventory = Account().inventorySaveData;
    std::vector<Feature> features;
    for (const auto& item : result.GachaItems) {
        if (item.ItemClass == ITEM_CLASS_CHARACTER_KEY) {
            auto hero = HeroRecord(item);
            if (addToInventory)
                inventory.AddNewSaveableCharacter(hero, false);
            features.push_back(HeroFeature(item, *hero));
        } else if (item.ItemClass == ITEM_CLASS_CONSUMABLE_KEY) {
            const auto found = result.GachaFragments.find(item.ItemId);
            // Without drawn amounts there is nothing to show as a tile, so the entry is passed
            // over.
            if (found == result.GachaFragments.end())
                continue;
            // Each amount becomes its own add and its own tile: an entry with amounts 5 and 10
            // raises the resource by 15 and gives two tiles, "x5" and "x10".
            for (const int amount : found->second) {
                if (addToInventory)
                    Account().AddResource(item.ItemId, item.ItemInstanceId, amount, false);
                Feature fragment;
                fragment.instanceID = item.ItemId;
                fragment.displayName = DisplayNameOf(item.ItemId);
                fragment.remainingUses = amount;
                fragment.itemClass = item.ItemClass;
                features.push_back(std::move(fragment));
            }
        } else if (IsGear(item.ItemClass)) {
            auto gear = GearRecord(item);
            if (addToInventory)
                inventory.AddNewSaveableEquipable(gear, false);
            features.push_back(GearFeature(item, *gear));
        }
    }
    return features;
}

void HeroesGachaCanvas::ShowSeveral(const HalvernCore::Models::Result::PurchaseGacha& result)
{
    // The backend grants one fragment stack per item id, and lists it once per pull that drew it: the amounts
    // are added per draw from GachaFragments, never again from the instance.
    auto features = CollectFeatures(result, true);
    if (packTab)
        packTab->SetActive(true);
    if (bottomSpace)
        bottomSpace->SetActive(false);
    // Must be tested before front() is read below, which needs at least one entry; sorting does
    // not change how many there are.
    if (features.empty()) {
        RevealNothing();
        return;
    }
    const auto sorted = RearrangeGrantedItems(std::move(features));
    // The best entry after sorting is featured first. It passes no frame because the strip is not
    // laid out yet; ShowGachaPanel places the selector later.
    SetFeaturedItem(sorted.front(), false, nullptr);
}

void HeroesGachaCanvas::RevealNothing()
{
    // Nothing the screen can feature: show the panel at once, so the player is never left without a close.
    if (featuredItemName)
        featuredItemName->SetText("");
    // Stats, stars and element of an earlier item would otherwise stay beside the empty name.
    ShowGroups(false, false, false);
    if (itemImage)
        itemImage->Node().SetActive(false);
    ShowGachaPanel(true);
}

// Sorts in stable passes, so the last pass counts most and earlier ones only break ties. By
// affinity and then tier, a tier 3 "Fire", a tier 5 "Water" and a tier 3 "Water" come out as tier
// 5 "Water", tier 3 "Water", tier 3 "Fire". Affinities run in descending text order, with empty
// ones last.
std::vector<Feature>
HeroesGachaCanvas::SortFeatures(std::vector<Feature> features,
                                const std::function<std::optional<int>(const std::string&)>& gearRarity)
{
    std::ranges::stable_sort(features, [](const Feature& a, const Feature& b) {
        if (a.affinity.empty() != b.affinity.empty())
            return !a.affinity.empty();
        return a.affinity > b.affinity;
    });
    std::ranges::stable_sort(features, std::greater<>{}, &Feature::tier);
    // Only the entry in front after the tier sort is examined. With a hero there, the tier order
    // stands; with gear there, everything is ordered again by rarity, so rarities 2, none and 3
    // become 3, 2, none.
    if (!features.empty() && IsGear(features.front().itemClass)) {
        // Entries without a gear definition (fragments) go last.
        std::ranges::stable_sort(features, [&](const Feature& a, const Feature& b) {
            return gearRarity(a.instanceID).value_or(-1) > gearRarity(b.instanceID).value_or(-1);
        });
    }
    return features;
}

std::vector<Feature> HeroesGachaCanvas::RearrangeGrantedItems(std::vector<Feature> features)
{
    // Separates two cases: gear without rarity data counts as 0, while an id that is not gear
    // gives no value and is ranked as -1, behind it.
    auto sorted = SortFeatures(std::move(features), [](const std::string& id) -> std::optional<int> {
        const auto* gear = GearDefinition(id);
        const auto* rarity = gear ? gear->CardRarityData() : nullptr;
        if (!gear)
            return std::nullopt;
        return rarity ? static_cast<int>(rarity->rarity) : 0;
    });
    // Without a parent for the tiles the sorted list is still returned, so the caller can feature
    // its first entry.
    if (!tileParent)
        return sorted;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const auto& feature = sorted[i];
        engine::Node& node = engine::World::Current().Instantiate(gachaItem, tileParent.Get());
        node.SetName("GachaTile" + std::to_string(i));
        auto* tile = node.Get<GachaItem>();
        if (!tile)
            continue;
        tile->SetName(feature.displayName);
        if (feature.itemClass == ITEM_CLASS_CHARACTER_KEY) {
            // A temporary record built from the feature, used here to pick the portrait for the
            // tier; it is not added to the account.
            const SaveableCharacterData hero(feature.instanceID, feature.xp, feature.tier, feature.awakenKey,
                                             feature.itemInstanceID);
            const auto* definition = HeroDefinition(feature.instanceID);
            if (definition) {
                const auto portrait = definition->character.displayStats.GetPortraitHeadshot(hero.tier());
                if (!portrait.Empty())
                    tile->SetSprite(engine::render::Textures::Sprite(portrait.key));
                if (const auto* element = definition->Element())
                    tile->SetColor(element->baseColor.ToColor());
                if (const auto* rarity = definition->CardRarityData())
                    tile->SetRarity(rarity->rarity);
            }
        } else if (IsGear(feature.itemClass)) {
            if (const auto* gear = GearDefinition(feature.instanceID)) {
                if (!gear->displaySprite().Empty())
                    tile->SetSprite(engine::render::Textures::Sprite(gear->displaySprite().key));
                tile->SetColor(gear->equipable.displayStats.RarityColor());
                if (const auto* rarity = gear->CardRarityData())
                    tile->SetRarity(rarity->rarity);
            }
        } else {
            tile->SetFragmentDisplay(feature.instanceID, feature.remainingUses);
        }
        // Activating starts the tile's rarity glow.
        node.SetActive(true);
        // Follows the activation, and does nothing for a tier of 0, as for entries that carry no
        // stars.
        tile->SetStar(feature.tier);
        node.SetLocalScale(1.0f);
        // Keeps the x and y the tile was given but flattens its depth to 0; the quaternion below,
        // with w first, is no rotation.
        auto position = node.LocalPosition();
        node.SetLocalPosition({position.x, position.y, 0});
        node.SetLocalRotation(glm::quat(1, 0, 0, 0));
        // Registers the tile for ClearAll, which destroys it with the rest before the next result
        // or on closing.
        disposableItemInstances.emplace_back(tile);
        // The first tile is the entry ShowSeveral features, so the selector starts on it when the
        // panel opens.
        if (i == 0)
            firstItemGacha = engine::Ref<GachaItem>(tile);
        if (tile->buttonItem) {
            const engine::Ref<HeroesGachaCanvas> self(this);
            const engine::Ref<GachaItem> tileRef(tile);
            // The feature is captured by value because the loop variable refers to a list that is
            // gone by the time of a click. Both references are tested, since the tile or the
            // screen may have been destroyed.
            tile->buttonItem->onClick.Add(tile, [self, tileRef, feature] {
                if (self && tileRef)
                    self->SetFeaturedItem(feature, true, tileRef->frameRectPosition());
            });
        }
    }
    return sorted;
}

// Sets each star on or off, so a lower tier after a higher one clears the extra stars. Tier 2 with
// five stars shows indexes 0 and 1 and hides 2 to 4.
void HeroesGachaCanvas::SetTier(int tier)
{
    for (std::size_t i = 0; i < starRate.size(); ++i)
        if (starRate[i])
            starRate[i]->Node().SetActive(static_cast<int>(i) < tier);
}

// Replaces the figure on the stage. The old one is destroyed and its reference emptied first, so
// every early return leaves an empty stage and not the previous hero.
void HeroesGachaCanvas::DisplaySpineCharacter(const SaveableCharacterData& hero)
{
    if (_activeCharacterSpineObject)
        _activeCharacterSpineObject->Destroy();
    _activeCharacterSpineObject = {};
    const auto* definition = hero.CharacterObject();
    if (!characterSpineContainer || !definition)
        return;
    std::string key = definition->character.displayStats.GetIllustrationSpineAsset(hero.tier());
    // A hero without an illustration for this tier is shown with the world model instead.
    if (key.empty())
        key = definition->character.displayStats.worldAsset;
    engine::Node* model = MakeStageModel(*characterSpineContainer, key, illustrationHeight);
    if (!model)
        return;
    model->SetLayer(engine::render::Layers::NameToLayer("RPGLayer"), true);
    // The illustration's holder: its figure, for the screen to read.
    auto& holder = model->Add<CharacterSpine>();
    holder.skeletonAnimation = model->GetInChildren<engine::anim::Figure>(true);
    _activeCharacterSpineObject = engine::Ref<engine::Node>(model);
}

// Shows one entry of a multiple result, either as the opening reveal or after a click on its tile.
// Only the reveal plays a summon effect; a click changes the display and moves the selector. It
// works from the feature's copies and adds nothing to the account, so entries can be clicked
// repeatedly.
void HeroesGachaCanvas::SetFeaturedItem(const Feature& feature, bool clicked, engine::ui::RectTransform* frame)
{
    if (frame && indicatorSelector)
        indicatorSelector->Node().SetPosition(frame->Node().Position());
    if (attackText)
        attackText->SetText(feature.attackDamage);
    if (healthText)
        healthText->SetText(feature.health);
    SetTier(feature.tier);
    if (_activeCharacterSpineObject)
        _activeCharacterSpineObject->Destroy();
    _activeCharacterSpineObject = {};
    // Hidden for all classes first; ShowItemPicture turns it on again for gear and fragments that
    // have a sprite.
    if (itemImage)
        itemImage->Node().SetActive(false);
    if (feature.itemClass == ITEM_CLASS_CHARACTER_KEY) {
        if (featuredItemName)
            featuredItemName->SetText(feature.displayName);
        if (affinityType)
            affinityType->SetText(feature.affinity);
        // Rebuilt from the feature just to choose the figure, and discarded when this call ends.
        const SaveableCharacterData hero(feature.instanceID, feature.xp, feature.tier, feature.awakenKey,
                                         feature.itemInstanceID);
        if (!clicked && gachaVFXManager)
            gachaVFXManager->HeroVFXPlay(feature.tier);
        DisplaySpineCharacter(hero);
        ShowGroups(true, true, true);
    } else if (IsGear(feature.itemClass)) {
        if (featuredItemName)
            featuredItemName->SetText(feature.displayName);
        if (affinityType)
            affinityType->SetText(feature.affinity);
        if (!clicked && gachaVFXManager)
            gachaVFXManager->ItemVFXPlay("Premium");
        ShowItemPicture(feature.instanceID);
        ShowGroups(false, true, true);
    } else {
        ShowItemPicture(feature.instanceID);
        if (featuredItemName)
            featuredItemName->SetText(feature.displayName + " " + std::to_string(feature.remainingUses));
        if (!clicked && gachaVFXManager)
            gachaVFXManager->ItemVFXPlay("Normal");
        ShowGroups(false, false, false);
    }
}

// Brings up the skip panel after staging, unless the result panel is already open. That happens
// when ShowSeveral ended in RevealNothing, where there is no effect to skip.
void HeroesGachaCanvas::FinishSetItems()
{
    if (stopAnimationPanel && !(gachaPanel && gachaPanel->ActiveSelf()))
        stopAnimationPanel->SetActive(true);
}

// Switches between the two states of the screen: true shows the result with its buttons and hides
// the skip panel, false does the opposite. The buy-again button also needs a catalog id from
// SetPurchaseAnotherButton.
void HeroesGachaCanvas::ShowGachaPanel(bool value)
{
    if (gachaPanel)
        gachaPanel->SetActive(value);
    if (backButton)
        backButton->SetActive(value);
    if (stopAnimationPanel)
        stopAnimationPanel->SetActive(!value);
    if (buyAgainButton)
        buyAgainButton->SetActive(value && !itemID.empty());
    if (value && firstItemGacha && indicatorSelector)
        if (auto* frame = firstItemGacha->frameRectPosition()) {
            // The strip has just been shown: its tiles take their places before the frame is read.
            if (auto* strip = firstItemGacha->Node().Parent())
                engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectOf(*strip));
            indicatorSelector->Node().SetPosition(frame->Node().Position());
        }
    // Only opening the panel makes the sound; NewGacha hides it silently.
    if (value)
        SFXManager::PlaySound(SoundType::MISC, revealSound);
}

// Unlocks skipping: until an effect has started, a press of the stop button is ignored in
// OnButtonClick.
void HeroesGachaCanvas::ParticleStarted()
{
    canCancelAnimation = true;
    if (stopAnimationPanel)
        stopAnimationPanel->SetActive(true);
}

void HeroesGachaCanvas::ClearAll()
{
    // A tile may already be gone by other means, so each reference is tested before its node is
    // destroyed.
    for (auto& tile : disposableItemInstances)
        if (tile)
            tile->Node().Destroy();
    disposableItemInstances.clear();
    // The first tile goes with the others; a later single result must not read it.
    firstItemGacha = {};
    if (featuredItemName)
        featuredItemName->SetText("");
}

void HeroesGachaCanvas::Close()
{
    ClearAll();
    if (gachaPanel)
        gachaPanel->SetActive(false);
    if (gachaVFXManager)
        gachaVFXManager->EnableParticle(false);
    // If no earlier clip was remembered, the lobby music plays, so the summon music does not carry
    // on after the screen closes.
    SFXManager::TriggerPlaylistClip(SoundType::BGM, musicBefore.empty() ? AudioNames::BGM_LOBBY : musicBefore,
                                    AudioPlaylists::INGAME_PLAYLIST_BGM);
    SceneTransition::UnloadScene(sceneName, false, ProgressType::None, 0.5f);
}

// Buttons are told apart by name, so these strings must match the names sent by the scene's
// buttons; other names are ignored.
void HeroesGachaCanvas::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "CloseButton") {
        Close();
    } else if (buttonName == "StopAnimationButton") {
        if (!canCancelAnimation)
            return;
        // Stops the effect before the result is shown, so the particles do not play on over the
        // panel.
        if (gachaVFXManager)
            gachaVFXManager->EnableParticle(false);
        ShowGachaPanel(true);
    } else if (buttonName == "BuyAgainButton") {
        // Without a purchase-again canvas the press does nothing.
        if (auto* again = GachaPurchaseAgainCanvas::Instance())
            again->PurchaseCurrentGachaItem(itemID, storeName);
    }
}
