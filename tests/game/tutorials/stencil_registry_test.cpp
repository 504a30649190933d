/*
 * Checks the registry of touch stencils, the mask query when no mask was spawned, and the bit
 * arithmetic on segment elements. The stencils are shared pointers to parameters that the registry
 * compares by class and id, so a small string-keyed parameter stands in for real ones. The touch
 * registry is reached through static calls, and its active state is checked separately from its
 * contents.
 */
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/tutorials/framework/rpg_segment_element.h"
#include "game/tutorials/framework/touch_masker.h"
#include "game/tutorials/framework/visual_masker.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

namespace {

using namespace KTR::Tutorials;

/// A parameter keyed by a string, counting what the registries hand it.
class NamedParameter : public StencilParameter {
public:
    explicit NamedParameter(std::string id, int* touched = nullptr) : id(std::move(id)), touched(touched) {}

    // SameClass yields null for a parameter of another class, so the id is compared only between
    // objects of one class.
    bool Equals(const StencilParameter& other) const override
    {
        const auto* same = SameClass(*this, other);
        return same && same->id == id;
    }
    // Hashes the same id that Equals compares, so equal parameters get equal hashes. Two classes
    // with one id share a hash too, and Equals then tells them apart.
    std::size_t GetHashCode() const override { return std::hash<std::string>{}(id); }
    void ApplyVisualStencil() const override {}
    // Counts the call, then adds a new parameter with the same id but no counter. The registry
    // therefore never holds the object that was applied, and only direct calls on that object are
    // counted.
    void ApplyTouchStencil() const override
    {
        if (touched)
            ++*touched;
        TouchMasker::AddStencil(std::make_shared<NamedParameter>(id));
    }
    engine::Ref<engine::Node> FetchSceneObject() const override { return {}; }

    std::string id;
    int* touched;
};

// Differs from its base in class only, which is enough to make it unequal under the same id.
class OtherParameter : public NamedParameter {
public:
    using NamedParameter::NamedParameter;
};

TEST(StencilRegistries, TouchGateFollowsAddsAndClears)
{
    engine::World world;
    EXPECT_FALSE(TouchMasker::IsActive());
    TouchMasker::AddStencil(std::make_shared<NamedParameter>("Shop"));
    TouchMasker::AddStencil(std::make_shared<NamedParameter>("Shop"));
    TouchMasker::AddStencil(std::make_shared<OtherParameter>("Shop"));
    EXPECT_TRUE(TouchMasker::IsActive());
    // Equal parameters share one entry; a parameter of another class never equals.
    EXPECT_EQ(TouchMasker::Stencil().size(), 2u);

    // Clearing turns the gate off even though nobody removed the parameters.
    TouchMasker::ClearStencils();
    EXPECT_FALSE(TouchMasker::IsActive());
    EXPECT_TRUE(TouchMasker::IsStenciled());

    int touched = 0;
    const StencilParameterPtr list[] = {std::make_shared<NamedParameter>("A", &touched),
                                        std::make_shared<NamedParameter>("B", &touched)};
    // Applying also reopens the gate that was just cleared, since each parameter adds a stencil of
    // its own.
    TouchMasker::ApplyTouchStencil(list);
    EXPECT_EQ(touched, 2);
    EXPECT_TRUE(TouchMasker::IsActive());
}

TEST(StencilRegistries, ShowMaskWithoutSpawnerHasNoMask)
{
    engine::World world;
    VisualMasker::ShowMask();
    EXPECT_FALSE(VisualMasker::IsMasked());
}

TEST(RpgSegmentElements, BitPositionsAndLocalSlots)
{
    using namespace ExtensionMethods;
    struct Case {
        RpgSegmentElement element;
        int firstSetBit;
        int localIndex;
    };
    // The value 6 is binary 110 and must give 2, so the position is that of the highest set bit.
    // The local index counts within a group: ENEM3 is bit 8 and slot 2, so its group starts at bit
    // 6. PAUSE keeps its bit position, 15, as its index. An empty or negative value gives -1 for
    // both.
    const Case cases[] = {
        {RpgSegmentElement::CHAR1, 0, 0},   {ToRpgSegmentElement(6), 2, 2},      {RpgSegmentElement::NONE, -1, -1},
        {RpgSegmentElement::ENEM3, 8, 2},   {RpgSegmentElement::ENEMCD6, 27, 5}, {RpgSegmentElement::ENEMHP1, 16, 0},
        {RpgSegmentElement::PAUSE, 15, 15}, {ToRpgSegmentElement(-8), -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPositionOfFirstSetBit(c.element), c.firstSetBit) << ToInt(c.element);
        EXPECT_EQ(ToLocalIndex(c.element), c.localIndex) << ToInt(c.element);
    }
    // Merging is a bitwise union: bit 0 and bit 1 together make 3.
    EXPECT_EQ(ToMergedRpgSegmentElement({RpgSegmentElement::CHAR1, RpgSegmentElement::CHAR2}), ToRpgSegmentElement(3));
    EXPECT_TRUE(IsElement(RpgSegmentElement::ENEM2, RpgSegmentElement::ENEMS));
    EXPECT_FALSE(IsElement(RpgSegmentElement::ENEM2, RpgSegmentElement::UI));
}

} // namespace
