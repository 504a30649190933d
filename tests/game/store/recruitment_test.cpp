/*
 * Covers recruitment from the rates shown before a draw to the cards and effects shown after it.
 * The first tests call static functions for sorting, labels, slot kinds and effect choice, which
 * need no world. The summon tests build a small scene and step it in sixtieths of a second to
 * check timing and the fading shake. The content test reads the backend's reward pools and
 * compares each hero's starting experience with the tier named there. The last fixture feeds a
 * prepared ten-card result to a card manager and records which cards are announced.
 */
#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/store/card_manager.h"
#include "game/store/drop_rate_popup.h"
#include "game/store/gacha_manager.h"
#include "game/store/heroes_gacha_canvas.h"
#include "game/store/recruit_handler.h"
#include "game/store/summon_effects.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

using Feature = HeroesGachaCanvas::DisplayFeature;
using HalvernCore::Models::Response::ItemInstanceData;

Feature Hero(std::string id, int tier, std::string element)
{
    Feature feature;
    feature.instanceID = std::move(id);
    feature.tier = tier;
    feature.affinity = std::move(element);
    feature.itemClass = "character";
    return feature;
}

// Leaves the tier at its default, so an item built here ranks below every hero made by Hero above.
Feature Item(std::string id, std::string itemClass, std::string affinity = {})
{
    Feature feature;
    feature.instanceID = std::move(id);
    feature.itemClass = std::move(itemClass);
    feature.affinity = std::move(affinity);
    return feature;
}

std::vector<std::string> Ids(const std::vector<Feature>& features)
{
    std::vector<std::string> ids;
    for (const auto& feature : features)
        ids.push_back(feature.instanceID);
    return ids;
}

// Tier 5 comes first, where Yellow precedes Blue; b5 and f5 tie on both keys and keep their input
// order, as a3 and e3 do in tier 3. The sort therefore has to be stable, or equal heroes would
// swap places.
TEST(GachaStrip, HeroesGoByTierThenElementNameDescendingThenGrantOrder)
{
    const auto sorted = HeroesGachaCanvas::SortFeatures(
        {Hero("a3", 3, "Red"), Hero("b5", 5, "Blue"), Hero("c4", 4, "Red"), Hero("d5", 5, "Yellow"),
         Hero("e3", 3, "Red"), Hero("f5", 5, "Blue"), Item("frag", "consumable")},
        [](const std::string&) { return std::nullopt; });
    // Fragments have tier 0 and no element, so they end the strip.
    EXPECT_EQ(Ids(sorted), (std::vector<std::string>{"d5", "b5", "f5", "c4", "a3", "e3", "frag"}));
}

TEST(GachaStrip, GearGoesByRarityAndAnEntryWithoutAGearDefinitionGoesLast)
{
    // The lowest rarity here is 0, so a missing definition cannot be reported as 0 without tying
    // with "common". The look-up returns an empty optional instead, which puts "frag" after it.
    const std::map<std::string, int> rarity{{"common", 0}, {"epic", 3}, {"legendary", 4}};
    const auto lookUp = [&rarity](const std::string& id) -> std::optional<int> {
        const auto found = rarity.find(id);
        return found == rarity.end() ? std::nullopt : std::optional(found->second);
    };
    const auto sorted =
        HeroesGachaCanvas::SortFeatures({Item("common", "weapon", "Common"), Item("frag", "consumable"),
                                         Item("legendary", "accessory", "Legendary"), Item("epic", "weapon", "Epic")},
                                        lookUp);
    EXPECT_EQ(Ids(sorted), (std::vector<std::string>{"legendary", "epic", "common", "frag"}));
}

TEST(DropRates, RowsGoByPriorityAndUnknownLabelsStayBelowInTheirOrder)
{
    const std::vector<std::string> labels{"Mystery", "Rank 5 Angels", "Common", "Fragments", "Odd", "Rank 6 Angel"};
    // The result holds positions in the label list rather than the labels themselves. Here it is
    // 5, 1, 3, 2, 0, 4: the known labels by priority, then "Mystery" and "Odd" in the order they
    // were given.
    const auto order = DropRates::RowOrder(labels);
    std::vector<std::string> shown;
    for (auto i : order)
        shown.push_back(labels[i]);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Rank 6 Angel", "Rank 5 Angels", "Fragments", "Common", "Mystery", "Odd"}));
}

TEST(DropRates, TextsAndColoursOfRowsAndEntries)
{
    // A row drops trailing zeros, so 10 reads "10%" and 2.5 reads "2.5%". An entry has two
    // decimals, so 10/3 reads "3.33%" and the same 2.5 reads "2.50%".
    EXPECT_EQ(DropRates::RowText(10), "10%");
    EXPECT_EQ(DropRates::RowText(2.5f), "2.5%");
    EXPECT_EQ(DropRates::EntryText(10.0f / 3), "3.33%");
    EXPECT_EQ(DropRates::EntryText(2.5f), "2.50%");
    EXPECT_EQ(RankInfo::TextColor("Legendary"), engine::Color::Hex(0xfbcc34));
    // A rank label is not given a rarity colour and comes out white.
    EXPECT_EQ(RankInfo::TextColor("Rank 3 Angels"), engine::Color::White());
}

TEST(DropRates, APoolsWeightsBecomeEachLabelsChanceAndItsItemsInOrder)
{
    // The weights add up to 100. Aster (30) and Bramble (20) carry no custom data, so both count
    // as rank 1 and share a chance of 50, while Ember's tierKey puts its 10 under rank 4. The
    // fragment's Count of 5 does not multiply its weight of 40. Labels keep the order in which
    // they first appear, so Bramble joins the first row although it comes last.
    const auto pool = boost::json::parse(R"({"RandomItems": [[
        {"ItemId": "Hero_Aster", "Weight": 30},
        {"ItemId": "Hero_Ember", "Weight": 10, "CustomData": {"tierKey": "4"}},
        {"ItemId": "Fragment_Aster", "Count": 5, "Weight": 40},
        {"ItemId": "Hero_Bramble", "Weight": 20}]]})");
    // The sprite look-up returns a blank sprite, so the test needs no loaded art; the sprite list
    // still gets one element per item, which is what the size check counts.
    const auto rates = DropRates::FromPool(pool, [](const std::string&) { return engine::render::Sprite{}; });
    ASSERT_EQ(rates.ShopDictionaryText.size(), 3u);
    EXPECT_EQ(rates.ShopDictionaryText[0].first, "Rank 1 Angels");
    EXPECT_FLOAT_EQ(rates.ShopDictionaryText[0].second.value, 50);
    EXPECT_EQ(rates.ShopDictionaryText[0].second.rateDataSprites.spites.size(), 2u);
    EXPECT_EQ(rates.ShopDictionaryText[1].first, "Rank 4 Angels");
    EXPECT_FLOAT_EQ(rates.ShopDictionaryText[1].second.value, 10);
    EXPECT_EQ(rates.ShopDictionaryText[2].first, "Fragments");
    EXPECT_FLOAT_EQ(rates.ShopDictionaryText[2].second.value, 40);
}

TEST(Recruitment, SlotKindsPremiumOffersAndCurrencyRecords)
{
    struct Slot {
        const char* store;
        const char* item;
        ItemSlot slot;
    };
    for (const auto& [store, item, slot] : {Slot{"premium_hero_gacha", "Gacha_PremiumHero_Single", ItemSlot::Character},
                                            Slot{"normal_hero_gacha", "Gacha_HERO_Multi", ItemSlot::Character},
                                            Slot{"gear_gacha", "Gacha_Gear_Single", ItemSlot::Gear},
                                            Slot{"power_up_chips", "Hero_Chip", ItemSlot::Material}})
        EXPECT_EQ(RecruitHandler::SlotKindOf(store, item), slot) << store << " " << item;
    // The first and last sentences say the same thing, one in figures and one in words, and only
    // the one in figures is premium. Rewording an offer's text can therefore change how it is
    // classed.
    EXPECT_TRUE(RecruitHandler::IsPremiumOffer("10 recruitments for the price of 9."));
    EXPECT_TRUE(RecruitHandler::IsPremiumOffer("9 plus 1"));
    EXPECT_FALSE(RecruitHandler::IsPremiumOffer("Ten recruitments for the price of nine."));
    EXPECT_EQ(RecruitHandler::GetVCMasterID("EM"), "Rerozode");
    EXPECT_EQ(RecruitHandler::GetVCMasterID("GM"), "Gems");
    EXPECT_EQ(RecruitHandler::GetVCMasterID("RM"), "");
}

TEST(SummonEffects, EachTierAndItemTypeChoosesItsEffect)
{
    using Hero = GachaVFXManager::AnimationHeroType;
    using Type = GachaVFXManager::AnimationItemType;
    // Tier 3 has no effect of its own here and shares the one for tier 4.
    EXPECT_EQ(GachaVFXManager::HeroTypeOf(3), Hero::Hero4);
    EXPECT_EQ(GachaVFXManager::HeroTypeOf(4), Hero::Hero4);
    EXPECT_EQ(GachaVFXManager::HeroTypeOf(5), Hero::Hero5);
    EXPECT_EQ(GachaVFXManager::HeroTypeOf(6), Hero::Hero6);
    // Names match whatever their case, and an unknown name falls back to Normal instead of
    // failing.
    EXPECT_EQ(GachaVFXManager::ParseItemType("premium"), Type::Premium);
    EXPECT_EQ(GachaVFXManager::ParseItemType("Normal"), Type::Normal);
    EXPECT_EQ(GachaVFXManager::ParseItemType("LEGENDARY"), Type::Legendary);
    EXPECT_EQ(GachaVFXManager::ParseItemType("sparkly"), Type::Normal);
}

/// One summon effect's parts in a world of their own.
struct Summon : ::testing::Test {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    // Both pointers refer to components owned by the world's scene. They are null until the
    // builder in SetUp has run and must not outlive the world.
    GachaEventAnimator* animator = nullptr;
    engine::render::ParticleSystem* flash = nullptr;
    int summoned = 0;

    void SetUp() override
    {
        // The fault count is shared between tests, so it is cleared before the scene is built;
        // TearDown then also catches faults raised during building and loading.
        engine::ResetFaultCount();
        engine::RegisterScene("SummonTest", [this](engine::Scene& scene) {
            engine::Node& root = scene.AddRoot("Effect");
            animator = &root.Add<GachaEventAnimator>();
            engine::Node& burst = root.AddChild("Burst");
            flash = &burst.Add<engine::render::ParticleSystem>();
            // Nothing may start the flash before a test calls SummonFX, or its delay would be
            // counted from the wrong moment.
            flash->playOnAwake = false;
            // Both values are equal, which fixes the delay at 1.5 seconds and lets the tests check
            // just before and just after it.
            flash->startDelay = {1.5f, 1.5f};
            animator->_summonFX = &burst;
            animator->flashParticle = flash;
        });
        world->LoadScene("SummonTest");
        world->Tick(1.0f / 60);
        animator->OnSummonFX.Add(animator, [this] { ++summoned; });
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }
    void Run(float seconds)
    {
        // Time is rounded up to whole frames, so a run can last up to one frame longer than asked.
        // Checks made against a delay need at least that much room.
        for (float t = 0; t < seconds; t += 1.0f / 60)
            world->Tick(1.0f / 60);
    }
};

TEST_F(Summon, TheRevealComesTheFlashsStartDelayAfterTheSummonCall)
{
    animator->Reset();
    EXPECT_FALSE(animator->_summonFX->ActiveSelf());
    animator->SummonFX();
    EXPECT_TRUE(animator->_summonFX->ActiveSelf());
    // 1.4 seconds stays short of the 1.5 second delay and the next 0.2 takes the total to 1.6,
    // leaving about six frames of margin on either side.
    Run(1.4f);
    EXPECT_EQ(summoned, 0);
    Run(0.2f);
    EXPECT_EQ(summoned, 1);
}

TEST_F(Summon, AfterStopNoiseTheShakeDiesDownInsteadOfStopping)
{
    animator->Reset();
    animator->_noiseMultiplier = 100;
    animator->StartNoise();
    Run(0.5f);
    // Fixes the raw value just before the stop, so the comparisons below do not depend on where
    // the shake happened to be at that moment.
    animator->rawNoise = animator->maxClamp;
    animator->StopNoise();
    world->Tick(1.0f / 60);
    // The shake may swing to either side of zero, so its size is compared rather than its signed
    // value.
    const float after = std::abs(animator->noise);
    EXPECT_GT(after, 0) << "one frame after the stop it still shakes";
    EXPECT_LT(after, 10);
    world->Tick(1.0f / 60);
    EXPECT_LT(std::abs(animator->noise), after) << "and a little less each frame";
    Run(3);
    EXPECT_NEAR(animator->noise, 0, 0.1f);
}

// The popup's rates come from the backend's own pools; a hero drawn there must show at the rank the rates
// promise, so each pool's hero experience has to fall in the tier its label names.
TEST(RecruitmentContent, EveryPoolHeroStartsAtTheTierItsRateLabelNames)
{
    engine::World world;
    GameDefinitions::Load();
    std::string error;
    const auto text = engine::assets::ReadContentText("title/rewards.json", error);
    ASSERT_TRUE(text) << error;
    const auto rewards = engine::json::Parse(*text);
    struct Drawn {
        std::string id;
        int xp, tier;
    };
    std::vector<Drawn> drawn;
    for (const auto& bundle : rewards.result.at("Bundles").as_array()) {
        if (!engine::json::String(bundle, "BundleId").starts_with("Gacha_Pool_"))
            continue;
        for (const auto& table : bundle.at("RandomItems").as_array())
            for (const auto& entry : table.as_array()) {
                const auto id = engine::json::String(entry, "ItemId");
                // Pools also hold entries that are not heroes, and those have no starting tier to
                // check.
                if (!id.starts_with("Hero_"))
                    continue;
                // Without custom data the backend starts a hero at no experience, which the rates show as rank 1.
                const auto* custom = entry.as_object().if_contains("CustomData");
                // Experience and tier are stored as text, hence the conversion; std::stoi throws
                // on text that does not start with a number, so a malformed entry fails the test
                // instead of passing as zero.
                drawn.push_back({id, custom ? std::stoi(engine::json::String(*custom, "xpTotalKey")) : 0,
                                 custom ? std::stoi(engine::json::String(*custom, "tierKey")) : 1});
            }
    }
    std::vector<std::string> ids;
    for (const auto& hero : drawn)
        ids.push_back(hero.id);
    engine::Trackable owner;
    bool loaded = false;
    MasterIDManager::LoadAddressableReferences(ids, &owner, [&loaded] { loaded = true; });
    // Loading finishes through the callback while the world ticks. The limit of 60 frames, one
    // second of world time, turns a load that never finishes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 60 && !loaded; ++i)
        world.Tick(1.0f / 60);
    ASSERT_TRUE(loaded);
    for (const auto& [id, xp, tier] : drawn)
        EXPECT_EQ(SaveableCharacterData(id, xp, tier, 0, "").tier(), tier) << id << " with " << xp;
    const auto checked = drawn.size();
    // With no hero found, the loop above would check nothing and still pass, for example after the
    // pools' id prefix had changed.
    EXPECT_GT(checked, 0u);
}

} // namespace

namespace {

struct CardCounting : ::testing::Test {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    // Owned by the scene; it is filled in when the registered builder runs, so it is usable only
    // after LoadScene.
    CardManager* cards = nullptr;
    engine::Trackable listener;
    std::vector<std::string> opened;

    void SetUp() override
    {
        engine::RegisterScene(
            "CardsTest", [this](engine::Scene& scene) { cards = &scene.AddRoot("CardManager").Add<CardManager>(); });
        world->LoadScene("CardsTest");
        world->Tick(1.0f / 60);
        CardManager::OnPackOpened().Add(&listener,
                                        [this](const ItemInstanceData& card) { opened.push_back(card.ItemId); });
    }
    // Gives each card its own id, from Hero_0 to Hero_9, so the recorded list shows which cards
    // were announced as well as how many.
    static HalvernCore::Models::Result::PurchaseGacha TenCards()
    {
        HalvernCore::Models::Result::PurchaseGacha result;
        for (int i = 0; i < 10; ++i) {
            ItemInstanceData card;
            card.ItemId = "Hero_" + std::to_string(i);
            result.GachaItems.push_back(card);
        }
        return result;
    }
};

TEST_F(CardCounting, ASinglePackCountsItsFirstCardAndAMultiPackEveryCard)
{
    // No pack has been shown yet, so the result counts as a single pack: ten cards come in, but
    // only the first is announced.
    HalvernCore::HVPlayFab::GachaManager::PackResult(TenCards());
    EXPECT_EQ(opened, std::vector<std::string>{"Hero_0"});
    opened.clear();
    // Showing a multi pack first changes how the next result is counted, so this call has to come
    // before PackResult.
    cards->ShowPack("Gacha_Hero_Multi", "multipack");
    HalvernCore::HVPlayFab::GachaManager::PackResult(TenCards());
    EXPECT_EQ(opened.size(), 10u);
    EXPECT_EQ(opened.back(), "Hero_9");
}

} // namespace
