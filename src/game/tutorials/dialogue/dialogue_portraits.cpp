/*
 * Shows the speakers' portraits, moves them between focus and the back of the stage, and animates
 * them. ShowPortrait takes a line, finds or creates its speaker's portrait, sets body and face,
 * and lets RefocusPortraitGroup rearrange that side through Reposition routines. Two kinds of
 * movement stay apart: the container moves a portrait's own node, while PortraitAnimator moves
 * only the first child inside it. Animations reach the animator as parameter names built from the
 * enumerator names.
 */
#include "game/tutorials/dialogue/dialogue_portraits.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <utility>

namespace HalvernCore::Dialogue {

namespace {

// Gives an empty string for a combination of bits, since only single enumerators are compared.
std::string AnimationName(DialogueAnimation animation)
{
    std::string out;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<DialogueAnimation>>([&](auto d) {
        if (d.value == animation)
            out = d.name;
    });
    return out;
}

// An empty key hides the image through its alpha and leaves the old sprite in place. Mirroring
// swaps the horizontal texture coordinates of a local copy, so the node's scale is not touched.
void Show(engine::ui::Image& image, const std::string& key, bool mirrored = false)
{
    if (key.empty()) {
        image.SetAlpha(0);
        return;
    }
    engine::render::Sprite sprite = engine::render::Textures::Sprite(key);
    if (mirrored)
        std::swap(sprite.uvMin.x, sprite.uvMax.x);
    image.SetSprite(sprite);
    image.SetAlpha(1);
}

} // namespace

float DialoguePortraitSettings::focusTransitionEase(float t) const
{
    // A zero or negative duration counts as finished at once, which also avoids dividing by zero.
    if (focusTransitionSeconds <= 0)
        return 1;
    const float x = std::clamp(t / focusTransitionSeconds, 0.0f, 1.0f);
    // Smoothstep: slow at both ends, so a quarter of the time gives 0.0625 * 2.5, about 0.16, and
    // half gives 0.5.
    return x * x * (3 - 2 * x);
}

void PortraitAnimator::SetTrigger(const std::string& parameter)
{
    oneShot.Restart(this, Play(parameter));
}

void PortraitAnimator::FlipBool(const std::string& parameter)
{
    // A parameter not seen before starts as false, so the first flip turns its loop on and the
    // second turns it off.
    bools[parameter] = !bools[parameter];
}

bool PortraitAnimator::GetBool(const std::string& parameter) const
{
    const auto it = bools.find(parameter);
    return it != bools.end() && it->second;
}

void PortraitAnimator::Update()
{
    // The loops move the portrait's inner figure, so they never fight the stage's own movement.
    engine::Node* figure = Node().ChildCount() > 0 ? &Node().Child(0) : nullptr;
    // A one-shot writes the same figure position, so the loops wait until it has ended.
    if (!figure || oneShot.Running())
        return;
    const bool shake = GetBool("OnShakeLoop");
    const bool bounce = GetBool("OnBounceLoop");
    if (!shake && !bounce) {
        // Restarting the clock lets the next loop begin at sin(0), the rest position, without a
        // jump.
        loopClock = 0;
        figure->SetLocalPosition({0, 0, 0});
        return;
    }
    loopClock += engine::Time().DeltaTime();
    const float x = shake ? 10 * std::sin(loopClock * 40) : 0;
    // The absolute value keeps the bounce at or above the rest height, up to 24 units.
    const float y = bounce ? 24 * std::abs(std::sin(loopClock * 6)) : 0;
    figure->SetLocalPosition({x, y, 0});
}

// Plays one trigger over 0.35 seconds. The shake fades out with 1 - k, the bounce is half a sine
// wave, and the entrance rises from 60 units below while fading in. A name that matches no branch
// only waits out the time and then resets the figure.
engine::Routine PortraitAnimator::Play(std::string parameter)
{
    engine::Node* figure = Node().ChildCount() > 0 ? &Node().Child(0) : nullptr;
    auto* image = figure ? figure->GetInChildren<engine::ui::Image>(true) : nullptr;
    constexpr float seconds = 0.35f;
    for (float t = 0; t < seconds; t += engine::Time().DeltaTime()) {
        const float k = t / seconds;
        if (figure) {
            if (parameter == "OnShake")
                figure->SetLocalPosition({18 * std::sin(k * 40) * (1 - k), 0, 0});
            else if (parameter == "OnBounce")
                figure->SetLocalPosition({0, 40 * std::sin(k * 3.14159f), 0});
            else if (parameter == "OnEnter")
                figure->SetLocalPosition({0, -60 * (1 - k), 0});
        }
        if (image && parameter == "OnEnter")
            image->SetAlpha(k);
        if (image && parameter == "OnExit")
            image->SetAlpha(1 - k);
        co_await engine::NextFrame{};
    }
    // The loop stops before k reaches 1, so the end state is set exactly here. An exit leaves the
    // image hidden; every other trigger leaves it fully visible.
    if (figure)
        figure->SetLocalPosition({0, 0, 0});
    if (image)
        image->SetAlpha(parameter == "OnExit" ? 0 : 1);
}

void DialoguePortrait::Animate(DialogueAnimation animation)
{
    const int bits = static_cast<int>(animation);
    if (!animator || bits == 0)
        return;
    // The result has to match the strings tested in Play and Update, so renaming an enumerator
    // breaks its animation. Shake is 4, within the trigger mask 15, and plays "OnShake" once;
    // ShakeLoop is 16, within the toggle mask 48, and flips "OnShakeLoop".
    const std::string parameter = "On" + AnimationName(animation);
    if (bits & DialogueAnimationTrigger)
        animator->SetTrigger(parameter);
    else if (bits & DialogueAnimationToggle)
        animator->FlipBool(parameter);
}

void DialoguePortrait::SetSprite(engine::ui::Image* target, const std::string& sprite, bool resetPosition)
{
    if (!target)
        return;
    Show(*target, sprite, mirrored);
    if (resetPosition)
        engine::ui::RectOf(target->Node()).SetAnchoredPosition({0, 0});
}

// Goes before SetFaceSprite, because SetFaceSize needs the new body key to work out the face's
// scale.
void DialoguePortrait::SetBodySprite(const engine::assets::PictureKey& sprite)
{
    bodyKey = sprite.key;
    SetSprite(body.Get(), bodyKey, true);
}

void DialoguePortrait::SetFaceSprite(const engine::assets::PictureKey& sprite)
{
    faceKey = sprite.key;
    // The position is not reset here, unlike for the body, because SetFaceOffset places the face.
    SetSprite(faceImage.Get(), faceKey, false);
    SetFaceSize();
}

void DialoguePortrait::SetFaceOffset(glm::vec2 value)
{
    if (!faceTransform || !bodyTransform)
        return;
    const glm::vec2 size = bodyTransform->Size();
    // Scales from the 2048 square to the body's shown size: an offset of 200 on a body 1024 wide
    // becomes 100, or -100 when mirrored, so that the face follows the flipped body.
    const float x = value.x * size.x / 2048;
    faceTransform->SetAnchoredPosition({mirrored ? -x : x, value.y * size.y / 2048});
}

void DialoguePortrait::SetFaceSize()
{
    if (!faceTransform || !bodyTransform || bodyKey.empty() || faceKey.empty())
        return;
    const glm::vec2 bodyPixels = engine::render::Textures::Sprite(bodyKey).size;
    const glm::vec2 facePixels = engine::render::Textures::Sprite(faceKey).size;
    if (bodyPixels.x <= 0 || bodyPixels.y <= 0)
        return;
    const glm::vec2 size = bodyTransform->Size();
    // Gives the face the same scale as the body: a 1000 pixel wide body shown 400 wide makes a 250
    // pixel face 100 wide. The check above keeps an empty body picture from causing a division by
    // zero.
    faceTransform->SetSize({size.x * facePixels.x / bodyPixels.x, size.y * facePixels.y / bodyPixels.y});
}

glm::vec2 DialoguePortrait::FacePivot() const
{
    return faceTransform ? faceTransform->AnchoredPosition() : glm::vec2{};
}

glm::vec2 DialoguePortrait::FaceSize() const
{
    return faceTransform ? faceTransform->Size() : glm::vec2{};
}

void DialoguePortraitContainer::ShowPortrait(const DialogueLine& dialogueLine)
{
    if (!dialogueLine.speaker)
        return;
    // Previous has to be taken before Current changes. When the same speaker goes on, both name
    // one portrait, which goes to the background and is brought forward again below.
    Previous = Current;
    UnfocusPreviousPortrait();
    Current = GetDialoguePortrait(*dialogueLine.speaker, dialogueLine);
    if (!Current)
        return;
    const SpeakerData& speaker = *dialogueLine.speaker;
    Current->SetBodySprite(speaker.portraitSprite);
    Current->SetFaceSprite(speaker.GetExpressionSprite(dialogueLine.expression));
    Current->SetFaceOffset(speaker.faceOffset.Vector());
    if (foreground)
        Current->Node().SetParent(&foreground->Node(), true);
    RefocusPortraitGroup(*Current);
}

void DialoguePortraitContainer::UnfocusPreviousPortrait()
{
    if (Previous && background)
        Previous->Node().SetParent(&background->Node(), true);
}

void DialoguePortraitContainer::AnimatePortraitGroup(DialogueAnimation dialogueAnimation, PortraitGroup portraitGroup)
{
    // The groups are bits: Left is 1, Right is 2 and ALL is 3, so ALL reaches both stacks.
    const int group = static_cast<int>(portraitGroup);
    if (Flagged(group, static_cast<int>(PortraitGroup::Left)))
        AnimatePortraitStack(portraitsLeft, dialogueAnimation);
    if (Flagged(group, static_cast<int>(PortraitGroup::Right)))
        AnimatePortraitStack(portraitsRight, dialogueAnimation);
}

void DialoguePortraitContainer::AnimatePortraitStack(const std::vector<engine::Ref<DialoguePortrait>>& portraits,
                                                     DialogueAnimation dialogueAnimation)
{
    for (const auto& portrait : portraits)
        if (portrait)
            portrait->Animate(dialogueAnimation);
}

DialoguePortrait* DialoguePortraitContainer::GetDialoguePortrait(const SpeakerData& speaker,
                                                                 const DialogueLine& dialogueLine)
{
    // Portraits are kept per speaker, by address. While one lives, a later line's portraitPosition
    // has no effect and the speaker stays on the first side; a portrait that is gone is made anew.
    if (const auto it = dialoguePortraits.find(&speaker); it != dialoguePortraits.end() && it->second)
        return it->second.Get();
    const bool left = dialogueLine.portraitPosition == PortraitPosition::Left;
    engine::Node* parent = foreground ? &foreground->Node() : &Node();
    engine::Node& copy = engine::World::Current().Instantiate(dialoguePortraitSettings.portraitTemplate, parent);
    copy.SetName("Portrait_" + speaker.MasterId());
    auto* portrait = copy.Get<DialoguePortrait>();
    if (!portrait) {
        copy.Destroy();
        return nullptr;
    }
    const glm::vec2 stage = left ? stageLeft : stageRight;
    engine::ui::RectOf(copy).SetAnchoredPosition(stage);
    // Has to be set before the first sprite is shown, since the sprite and the face offset both
    // depend on it.
    portrait->mirrored = left;
    auto& side = left ? portraitsLeft : portraitsRight;
    side.insert(side.begin(), engine::Ref<DialoguePortrait>(portrait));
    dialoguePortraits[&speaker] = portrait;
    targets[portrait] = stage;
    return portrait;
}

// Brings the portrait to the front of its side and spreads the others from the stage point towards
// the exit. With three on a side, the front one stands at the stage point, the next a third of the
// way and the last two thirds, so none reaches the exit itself.
void DialoguePortraitContainer::RefocusPortraitGroup(DialoguePortrait& dialoguePortrait)
{
    const bool left =
        std::ranges::find(portraitsLeft, engine::Ref<DialoguePortrait>(&dialoguePortrait)) != portraitsLeft.end();
    auto& side = left ? portraitsLeft : portraitsRight;
    const glm::vec2 stage = left ? stageLeft : stageRight;
    const glm::vec2 exit = left ? exitLeft : exitRight;
    std::erase(side, engine::Ref<DialoguePortrait>(&dialoguePortrait));
    side.insert(side.begin(), engine::Ref<DialoguePortrait>(&dialoguePortrait));
    const float n = static_cast<float>(side.size());
    for (std::size_t i = 0; i < side.size(); ++i) {
        if (!side[i])
            continue;
        const float share = static_cast<float>(i) / n;
        const glm::vec2 target = i == 0 ? stage : stage + (exit - stage) * share;
        const glm::vec3 scale =
            i == 0 ? dialoguePortraitSettings.focusedScale : dialoguePortraitSettings.unfocusedScale;
        // Stores the final place at once, so TargetOf gives where the portrait is going, not where
        // it is during the move.
        targets[side[i].Get()] = target;
        StartRoutine(Reposition(side[i], target, scale));
    }
}

glm::vec2 DialoguePortraitContainer::TargetOf(const DialoguePortrait& portrait) const
{
    const auto it = targets.find(&portrait);
    return it == targets.end() ? glm::vec2{} : it->second;
}

void DialoguePortraitContainer::SetBackground(const engine::assets::PictureKey& sprite)
{
    backgroundKey = sprite.key;
    // The key is kept even without an image to show it. The separate art image is preferred, with
    // the layer's own image as the substitute.
    if (auto* art = backgroundArt ? backgroundArt.Get() : background.Get())
        Show(*art, backgroundKey);
}

void DialoguePortraitContainer::SetForeground(const engine::assets::PictureKey& sprite)
{
    foregroundKey = sprite.key;
    if (auto* art = foregroundArt ? foregroundArt.Get() : foreground.Get())
        Show(*art, foregroundKey);
}

engine::Routine DialoguePortraitContainer::Reposition(engine::Ref<DialoguePortrait> portrait, glm::vec2 target,
                                                      glm::vec3 scale)
{
    if (!portrait)
        co_return;
    auto& rect = engine::ui::RectOf(portrait->Node());
    const glm::vec2 fromPosition = rect.AnchoredPosition();
    const glm::vec3 fromScale = portrait->Node().LocalScale();
    const float end = dialoguePortraitSettings.focusTransitionSeconds;
    for (float t = 0; t < end; t += engine::Time().DeltaTime()) {
        // The portrait may be destroyed between frames, and rect belongs to its node, so this is
        // tested before each use of either.
        if (!portrait)
            co_return;
        const float k = dialoguePortraitSettings.focusTransitionEase(t);
        rect.SetAnchoredPosition(fromPosition + (target - fromPosition) * k);
        portrait->Node().SetLocalScale(fromScale + (scale - fromScale) * k);
        co_await engine::NextFrame{};
    }
    // Sets the exact end values, which the loop stops short of. With a duration of zero the loop
    // is skipped and the portrait moves here at once.
    if (portrait) {
        rect.SetAnchoredPosition(target);
        portrait->Node().SetLocalScale(scale);
    }
}

} // namespace HalvernCore::Dialogue
