/*
 * Makes a face blink by swapping pictures, and looks after a hero illustration's figure and
 * effect. Update starts the BlinkCycle routine while `started` is false; the routine clears the
 * flag when it ends, so the next Update begins another wait.
 */
#include "game/battle_view/units/face_expressions.h"

#include "engine/animation/figure.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

int FaceExpressions::UsableSet(int s) const
{
    // Both pictures of a set must exist: with 4 pictures, set 1 needs index 3 and passes, while
    // set 2 needs index 5 and fails.
    const auto has = [this](int set) { return set >= 0 && static_cast<std::size_t>(2 * set + 1) < textures.size(); };
    if (has(s))
        return s;
    return has(0) ? 0 : -1;
}

void FaceExpressions::Start()
{
    if (!render)
        render = Node().Get<engine::render::SpriteRenderer>();
    if (!textures.empty())
        Show(0);
}

void FaceExpressions::SetTextures(std::vector<std::string> pictures)
{
    textures = std::move(pictures);
    // Stopped first, or a blink under way could show an index picked for the old pictures.
    cycle.Stop();
    started = false;
    if (!textures.empty())
        Show(0);
}

void FaceExpressions::Update()
{
    if (started)
        return;
    started = true;
    cycle.Restart(this, BlinkCycle());
}

void FaceExpressions::Show(std::size_t index)
{
    if (index >= textures.size())
        return;
    if (auto* face = render.Get())
        face->sprite = engine::render::Textures::Sprite(textures[index]);
    if (auto* picture = image.Get())
        picture->SetSprite(engine::render::Textures::Sprite(textures[index]));
}

engine::Routine FaceExpressions::BlinkCycle()
{
    co_await engine::Seconds{random.Range(2.0f, 5.0f)};
    const int set = UsableSet(random.Range(0, 2));
    if (set < 0) {
        started = false;
        co_return;
    }
    // Measured once from the current frame: at 0.016 seconds a frame each hold lasts 0.064
    // seconds.
    const float hold = 4 * engine::Time().DeltaTime();
    const auto open = static_cast<std::size_t>(2 * set);
    Show(open);
    co_await engine::Seconds{hold};
    Show(open + 1);
    co_await engine::Seconds{hold};
    Show(open);
    co_await engine::Seconds{hold};
    started = false;
}

engine::anim::Figure* CharacterSpine::SkeletonAnimation()
{
    if (!skeletonAnimation)
        skeletonAnimation = Node().Get<engine::anim::Figure>();
    return skeletonAnimation.Get();
}

void CharacterSpine::OnDestroy()
{
    if (auto* effect = cardViewerVFX.Get())
        effect->Destroy();
}
