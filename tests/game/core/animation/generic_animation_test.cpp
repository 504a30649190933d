/*
 * Plays animations in a stepped world and counts the starts and ends they report. It covers three
 * layers: a single animation changes one property, an animator plays a group and reports once its
 * members have ended, and a phase set runs animators one after another. Ears listens for all of
 * them, and its counters are not reset within a test, so later checks compare running totals.
 */
#include "animation_world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/core/animation/animation_phase_set.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/animation/play_on_enable.h"
#include "game/core/animation/ui_animation_fades.h"
#include "game/core/animation/ui_animation_sprite_sheet.h"
#include "game/core/animation/ui_animation_transforms.h"
#include "game/core/animation/world_animations.h"

#include <gtest/gtest.h>

namespace {

/// Counts what an animation, animator or phase set reports.
struct Ears : engine::Component {
    int starts = 0;
    int ends = 0;
    void Started() { ++starts; }
    void Ended() { ++ends; }
};

class GenericAnimationTest : public animation_test::AnimationWorldTest {
protected:
    // Adds an animation that scales the node it sits on, from 1 to `to` on all axes. It does not
    // play until something starts it.
    UIAnimation_Scale& Scale(engine::Node& node, float duration, float to)
    {
        auto& s = node.Add<UIAnimation_Scale>();
        s._baseTransform = engine::Ref<engine::Node>(&node);
        s._animDuration = duration;
        s._startScale = glm::vec3(1);
        s._endScale = glm::vec3(to);
        return s;
    }
    // The members are components that live on nodes of the same world; the animator only refers to
    // them, so they must be built first.
    UIAnimator& Animator(std::string name, std::vector<GenericAnimation*> members)
    {
        auto& a = world.CreateNode(std::move(name)).Add<UIAnimator>();
        for (GenericAnimation* m : members)
            a._animations.emplace_back(m);
        return a;
    }

    // Can be built here because `world` belongs to the base class, which is constructed before
    // this member.
    Ears& ears = world.CreateNode("Ears").Add<Ears>();
};

TEST_F(GenericAnimationTest, PhaseSetPlaysPhasesOneAfterAnotherAndFinishes)
{
    auto& icon = world.CreateNode("Icon");
    auto& badge = world.CreateNode("Badge");
    auto& grow = Scale(icon, 0.2f, 2);
    auto& shrink = Scale(badge, 0.1f, 0.5f);
    auto& first = Animator("First", {&grow});
    auto& second = Animator("Second", {&shrink});

    auto& set = world.CreateNode("Set").Add<GenericAnimationPhaseSet>();
    set._animationPhases.resize(2);
    set._animationPhases[0].activeAnim = engine::Ref<UIAnimator>(&first);
    set._animationPhases[1].activeAnim = engine::Ref<UIAnimator>(&second);
    set._animationPhases[1].delay = 0.5f;
    set.onEndAnim.Add(&ears, &Ears::Ended);
    shrink.onStartAnim.Add(&ears, &Ears::Started);

    set.PlayAnim();
    // The first phase ends at 0.2 seconds, so at 0.3 the set has moved on and is waiting out the
    // delay of the second.
    Run(0.3);
    EXPECT_EQ(icon.LocalScale(), glm::vec3(2));
    EXPECT_EQ(set.AnimationPhaseIndex(), 1);
    // The second phase's delay counts from the end of the first.
    Run(0.3);
    // At 0.6 seconds the second phase is still waiting, since its delay runs from 0.2 to 0.7.
    // Counted from PlayAnim it would have started at 0.5.
    EXPECT_EQ(ears.starts, 0);
    Run(0.4);
    EXPECT_EQ(ears.starts, 1);
    // The shrink starts at about 0.7 and takes 0.1, so it has ended by 1.2. With no phase left,
    // activePhase is null.
    Run(0.2);
    EXPECT_EQ(badge.LocalScale(), glm::vec3(0.5f));
    EXPECT_TRUE(set.isAnimPhaseComplete());
    EXPECT_EQ(set.activePhase(), nullptr);
    EXPECT_EQ(ears.ends, 1);

    // A replay refreshes every phase and finishes again.
    set.PlayAnim();
    // One full pass takes 0.2 + 0.5 + 0.1 = 0.8 seconds, so 1.5 leaves time to finish.
    Run(1.5);
    EXPECT_EQ(ears.ends, 2);
}

TEST_F(GenericAnimationTest, EmptyAnimatorOrOneThatNeverEndsStallsItsPhase)
{
    auto& group = world.CreateNode("Panel").Add<engine::ui::CanvasGroup>();
    auto& fade = group.Node().Add<UIAnimation_CanvasGroup>();
    fade._cg = engine::Ref<engine::ui::CanvasGroup>(&group);
    fade._animDuration = 0.1f;
    // A phase moves on only when its animator reports the end. An empty one has no member to
    // report it, and the canvas group fade reaches its alpha without letting the phase end, so
    // both sets stay at index 0 though a second is ten times the fade.
    for (UIAnimator* animator : {&Animator("Empty", {}), &Animator("Fade", {&fade})}) {
        auto& set = world.CreateNode("Set").Add<GenericAnimationPhaseSet>();
        set._animationPhases.resize(1);
        set._animationPhases[0].activeAnim = engine::Ref<UIAnimator>(animator);
        set.onEndAnim.Add(&ears, &Ears::Ended);
        set.PlayAnim();
        Run(1);
        EXPECT_EQ(set.AnimationPhaseIndex(), 0) << animator->Node().Name();
    }
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_EQ(ears.ends, 0);
}

TEST_F(GenericAnimationTest, AnimatorReportsAgainOnlyAfterRefresh)
{
    auto& icon = world.CreateNode("Icon");
    auto& animator = Animator("A", {&Scale(icon, 0.1f, 2), &Scale(icon.AddChild("Inner"), 0.2f, 3)});
    animator.onAllAnimationsFinished.Add(&ears, &Ears::Ended);
    animator.PlayAnimations();
    Run(0.5);
    EXPECT_EQ(ears.ends, 1);
    animator.PlayAnimations();
    Run(0.5);
    EXPECT_EQ(ears.ends, 1);
    // The count of finished members runs on over plays: 2 after the first, 4 after the second. The
    // animator reports once, and needs Refresh before it can report again.
    EXPECT_EQ(animator.FinishedAnims(), 4);
    animator.Refresh();
    animator.PlayAnimations();
    Run(0.5);
    EXPECT_EQ(ears.ends, 2);
}

TEST_F(GenericAnimationTest, AnOverlayPlaysItsAnimatorAfreshEachTimeItShows)
{
    auto& overlay = world.CreateNode("Overlay");
    // Hidden before the components are added, so nothing plays while the overlay is being built.
    overlay.SetActive(false);
    auto& animator = overlay.Add<UIAnimator>();
    animator._animations.emplace_back(&Scale(overlay, 0.1f, 2));
    animator.onAllAnimationsFinished.Add(&ears, &Ears::Ended);
    overlay.Add<PlayOnEnable>().animator = engine::Ref<GenericAnimator>(&animator);
    Run(0.3);
    EXPECT_EQ(ears.ends, 0) << "a hidden overlay plays nothing";
    for (int shown = 1; shown <= 2; ++shown) {
        overlay.SetActive(true);
        Run(0.3);
        EXPECT_EQ(overlay.LocalScale(), glm::vec3(2));
        // The second showing reports again, so PlayOnEnable must refresh the animator as well as
        // play it; playing alone would leave the total at 1, as in the test above.
        EXPECT_EQ(ears.ends, shown);
        overlay.SetActive(false);
        // Put back to 1 so that a scale of 2 in the next round can only come from a new play.
        overlay.SetLocalScale(glm::vec3(1));
    }
}

TEST_F(GenericAnimationTest, ScaleOnAnInactiveObjectEndsAtOnceAndZeroDurationLandsOnTheEnd)
{
    auto& hidden = world.CreateNode("Hidden");
    auto& scale = Scale(hidden, 1, 3);
    hidden.SetActive(false);
    scale.onStartAnim.Add(&ears, &Ears::Started);
    scale.onEndAnim.Add(&ears, &Ears::Ended);
    scale.PlayAnim();
    // Start and end are both reported inside PlayAnim, with no tick run, and the scale stays at 1
    // instead of going to 3.
    EXPECT_EQ(ears.starts, 1);
    EXPECT_EQ(ears.ends, 1);
    EXPECT_EQ(hidden.LocalScale(), glm::vec3(1));

    auto& image = world.CreateNode("Image").Add<engine::ui::Image>();
    auto& color = image.Node().Add<UIAnimation_Color>();
    color._targetImage = engine::Ref<engine::ui::Graphic>(&image);
    color._animDuration = 0;
    color._endColor = engine::Color::Black();
    color.onEndAnim.Add(&ears, &Ears::Ended);
    color.PlayAnim();
    // With a duration of 0 the colour is already set when PlayAnim returns. The end is checked
    // after a tick, and the total of 2 includes the one from the hidden scale.
    EXPECT_EQ(image.GetColor(), engine::Color::Black());
    world.Tick(frame);
    EXPECT_EQ(ears.ends, 2);
}

TEST_F(GenericAnimationTest, LoopingShakeRunsUntilStoppedThenFadesBackToItsBase)
{
    auto& camera = world.CreateNode("Camera");
    // A base away from the origin, so that coming back to it differs from being reset to zero.
    camera.SetLocalPosition({5, 5, 0});
    auto& shake = camera.Add<WorldAnimation_ShakeLooping>();
    shake._targetTransform = engine::Ref<engine::Node>(&camera);
    shake.intensity = 4;
    shake.onEndAnim.Add(&ears, &Ears::Ended);
    // Nothing calls PlayAnim here; switching the node off and on is what starts the shake.
    camera.SetActive(false);
    camera.SetActive(true);
    Run(3);
    EXPECT_NE(camera.LocalPosition(), glm::vec3(5, 5, 0));
    EXPECT_EQ(ears.ends, 0);
    // The shake fades over 2 seconds: at 1.9 it has not ended, and at 2.1 it has ended with the
    // camera exactly at its base.
    shake.Stop(2);
    Run(1.9);
    EXPECT_EQ(ears.ends, 0);
    Run(0.2);
    EXPECT_EQ(camera.LocalPosition(), glm::vec3(5, 5, 0));
    EXPECT_EQ(ears.ends, 1);
}

TEST_F(GenericAnimationTest, SpriteSheetShowsEveryFrameOnceOrWraps)
{
    for (const MaterialAnimMode mode : {MaterialAnimMode::Once, MaterialAnimMode::Loop}) {
        auto& raw = world.CreateNode("Sheet").Add<engine::ui::RawImage>();
        // One cell of a sheet of 2 columns and 3 rows: half the width and a third of the height.
        raw.SetUvRect({0, 0, 0.5f, 1.0f / 3});
        auto& sheet = raw.Node().Add<UIAnimation_Material>();
        sheet._rawIMG = engine::Ref<engine::ui::RawImage>(&raw);
        sheet._xCount = 2;
        sheet._yCount = 3;
        sheet.animMode = mode;
        sheet.PlayAnim();
        // The first reading is taken after the first step, so the list begins at {1, 0} and not at
        // the {0, 0} the sheet starts from.
        std::vector<glm::vec2> shown;
        for (int i = 0; i < 7; ++i) {
            Run(0.1);
            shown.push_back(sheet.OffsetIndexes());
        }
        // Columns advance before rows, and the sixth step returns to {0, 0} in both modes. On the
        // seventh, Loop goes on to {1, 0} while Once stays where it is.
        const std::vector<glm::vec2> frames{
            {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 0}, {mode == MaterialAnimMode::Loop ? 1 : 0, 0}};
        EXPECT_EQ(shown, frames);
        // Playing moves only the corner of the cell and keeps its size. The x is the column times
        // 0.5: 0 for Once, which rests in column 0, and 0.5 for Loop in column 1.
        EXPECT_FLOAT_EQ(raw.UvRect().width, 0.5f);
        if (mode == MaterialAnimMode::Once)
            EXPECT_EQ(raw.UvRect().x, 0);
        else
            EXPECT_EQ(raw.UvRect().x, 0.5f);
    }
}

} // namespace
