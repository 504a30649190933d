/*
 * Checks what a card's model face shows once the card is initialized with an owned hero or a piece
 * of gear. A test instantiates a card template under the canvas, takes the face from it,
 * initializes the card and inspects the nodes it made. Heroes get a figure at once, while gear
 * keeps its picture until InstantiateModel is called. The definitions are loaded in SetUp, before
 * a card is bound.
 */
#include "engine/animation/figure.h"
#include "engine/render/layers.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/heroes/card_info_model.h"
#include "game/heroes/card_instance.h"
#include "heroes_fixture.h"
#include "scenes/battle_view/rig_templates.h"
#include "scenes/heroes/viewer_cards.h"

namespace {

struct ModelFace : heroes_testing::HeroesTest {
    void SetUp() override
    {
        HeroesTest::SetUp();
        scenes::RegisterViewerCards();
        scenes::RegisterRigTemplates();
        OpenCanvas("ModelFaceTest");
        ASSERT_NO_FATAL_FAILURE(Load({"Hero_Aster", "Hero_Marin", "Weapon_IronBlade"}));
    }

    CardInstance& Card(const char* templ)
    {
        return engine::World::Current().Instantiate(templ, canvas).Require<CardInstance>();
    }
};

// Counts direct children only, and leaves out nodes already marked for destruction, as those can
// still be listed under the parent after a rebind.
int ModelsUnder(const engine::Node& parent)
{
    int alive = 0;
    for (const auto& child : parent.Children())
        alive += child->Name() == "Model" && !child->Destroying();
    return alive;
}

TEST_F(ModelFace, AHeroStandsAsItsOwnFigureOnTheViewersLayerAndARebindReplacesIt)
{
    auto& card = Card("HeroModelCard");
    auto* face = dynamic_cast<CardInfoPrefab_CharacterModel*>(card.CardInfoPrefab());
    ASSERT_NE(face, nullptr);
    card.Initialize(Hero("Hero_Aster", "a"), 0, 1, {});

    engine::Node* model = face->CharObject();
    ASSERT_NE(model, nullptr);
    const auto* figure = model->GetInChildren<engine::anim::Figure>(true);
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->Definition(), nullptr);
    EXPECT_EQ(figure->Definition()->name, "aster");
    EXPECT_EQ(figure->CurrentAnimation(0), "Idle");
    const int layer = engine::render::Layers::NameToLayer(cardModelViewerLayer);
    ASSERT_NE(figure->Part("head"), nullptr);
    // Read from a part deep in the figure and not from its root, which shows that the layer
    // reached the children too.
    EXPECT_EQ(figure->Part("head")->Layer(), layer);
    // The flat picture stays hidden behind a figure.
    EXPECT_FALSE(face->illustraionImage->Node().ActiveSelf());

    // The same card takes a second hero. One model left under the parent, named marin, means that
    // the first was removed and not just covered.
    card.Initialize(Hero("Hero_Marin", "m"), 1, 1, {});
    world->Tick(1.0f / 60);
    EXPECT_EQ(ModelsUnder(*face->targetModelParent), 1);
    EXPECT_EQ(face->CharObject()->GetInChildren<engine::anim::Figure>(true)->Definition()->name, "marin");
    EXPECT_EQ(face->MasterId(), "Hero_Marin");
}

TEST_F(ModelFace, GearShowsItsPictureUntilAModelIsAskedFor)
{
    auto& card = Card("GearModelCard");
    auto* face = dynamic_cast<CardInfoPrefab_EquipableModel*>(card.CardInfoPrefab());
    ASSERT_NE(face, nullptr);
    card.Initialize(Gear("Weapon_IronBlade", "b"), 0, 1, {});
    EXPECT_TRUE(face->illustraionImage->Node().ActiveSelf());
    // Initialize alone makes no model for gear; the call below is what creates it.
    EXPECT_EQ(face->Model(), nullptr);

    face->InstantiateModel();
    ASSERT_NE(face->Model(), nullptr);
    EXPECT_EQ(face->Model()->Layer(), engine::render::Layers::NameToLayer(cardModelViewerLayer));
}

} // namespace
