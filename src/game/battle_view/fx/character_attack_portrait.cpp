/*
 * Slides a hero's picture in from a start position, holds it there and slides it back out. Both
 * Initialize overloads park the picture at the start and hide it. PlayAttackAnim then runs Slide,
 * which awaits Move once for each direction, and Move sets every position through Place. Place and
 * Slide ask Moved() which node to act on, so the same path serves the built illustration and the
 * flat image.
 */
#include "game/battle_view/fx/character_attack_portrait.h"

#include "engine/render/particle_system.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <glm/common.hpp>

void CharacterAttackPortrait::Initialize(const engine::assets::PictureKey& characterPortraitSprite)
{
    if (!portrait)
        return;
    if (!characterPortraitSprite.Empty())
        portrait->SetSprite(engine::render::Textures::Sprite(characterPortraitSprite.key));
    Place(portraitStartPos);
    portrait->Node().SetActive(false);
}

void CharacterAttackPortrait::Initialize(std::string_view illustrationTemplate,
                                         const engine::assets::PictureKey& characterPortraitSprite)
{
    if (illustration)
        illustration->Destroy();
    // Cleared before the fallback below, because Moved() prefers the illustration and would
    // otherwise not return the flat portrait.
    illustration = nullptr;
    if (illustrationTemplate.empty() || !engine::World::HasTemplate(illustrationTemplate)) {
        Initialize(characterPortraitSprite);
        return;
    }
    engine::Node& built = engine::World::Current().Instantiate(illustrationTemplate, &Node());
    // With the default scale, the half turn about y and the negative x scale cancel out in x, so
    // the picture is not mirrored; only its depth axis ends up reversed.
    built.SetLocalEulerAngles({0, 180, 0});
    built.SetLocalScale(portraitLocalScale);
    illustration = &built;
    Place(portraitStartPos);
    built.SetActive(false);
    if (portrait)
        portrait->Node().SetActive(false);
}

engine::Node* CharacterAttackPortrait::Moved() const
{
    if (illustration)
        return illustration.Get();
    return portrait ? &portrait->Node() : nullptr;
}

void CharacterAttackPortrait::Place(glm::vec2 position) const
{
    engine::Node* moved = Moved();
    if (!moved)
        return;
    // A node with a RectTransform is placed by its anchor; any other node moves in local space and
    // keeps its own z.
    if (auto* rect = moved->Get<engine::ui::RectTransform>())
        rect->SetAnchoredPosition(position);
    else
        moved->SetLocalPosition({position.x, position.y, moved->LocalPosition().z});
}

void CharacterAttackPortrait::PlayAttackAnim(std::function<void()> onFinish)
{
    if (attackParticle)
        attackParticle->Play();
    onAttackAnimFinished = std::move(onFinish);
    slide.Restart(this, Slide());
}

engine::Routine CharacterAttackPortrait::Slide()
{
    if (engine::Node* moved = Moved()) {
        // Placed before it is shown, since a slide that was replaced midway may have left the
        // picture anywhere along its path.
        Place(portraitStartPos);
        moved->SetActive(true);
    }
    co_await Move(portraitStartPos, portraitEndPos, portraitAnimInDuration, portraitInEase);
    co_await engine::Seconds{portraitAnimHoldDuration};
    co_await Move(portraitEndPos, portraitStartPos, portraitAnimOutDuration, portraitOutEase);
    // The member is emptied before the call, so a callback stored during that call is not wiped
    // afterwards.
    if (auto call = std::exchange(onAttackAnimFinished, nullptr))
        call();
    if (engine::Node* moved = Moved())
        moved->SetActive(false);
}

engine::Routine CharacterAttackPortrait::Move(glm::vec2 from, glm::vec2 to, float duration, engine::anim::Ease ease)
{
    float elapsed = 0;
    // A duration of zero skips the loop, which avoids the division below and puts the picture at
    // `to` at once.
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time().DeltaTime();
        // Capped because the last frame can overshoot: 0.25 s elapsed of 0.2 s would give 1.25.
        const float t = std::min(elapsed / duration, 1.0f);
        Place(glm::mix(from, to, engine::anim::Evaluate(ease, t)));
    }
    Place(to);
}
