#include "game/battle_view/fx/raw_image_vfx.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/raw_image.h"

namespace {
// Far along x from anything the scene shows, where only the effect's own camera looks.
constexpr float awayFromScene = 2000;
constexpr float effectScale = 100;
} // namespace

void RawImageVFX::Awake()
{
    _rawImage = Node().Get<engine::ui::RawImage>();
    if (_ambientFX.empty() || _fx || !engine::World::HasTemplate(_ambientFX))
        return;
    engine::Node& effect = engine::World::Current().Instantiate(_ambientFX, &Node());
    effect.SetName("ambientFX");
    effect.SetLocalScale(effectScale);
    effect.SetPosition(effect.Position() + effect.Position() + glm::vec3(awayFromScene, 0, 0));
    _fx = &effect;
    // The effect brings the camera that films it; the picture shows what that camera sees.
    if (auto* image = _rawImage.Get())
        if (auto* film = effect.GetInChildren<engine::render::Camera>(true))
            image->SetSourceCamera(film);
}

void RawImageVFX::ShowFX(bool state)
{
    if (auto* effect = _fx.Get())
        effect->SetActive(state);
    if (auto* image = _rawImage.Get())
        image->SetEnabled(state);
}

void RawImageVFX::LateUpdate()
{
    const engine::render::Camera* camera = _camera.Get();
    if (!camera)
        return;
    const float y = camera->WorldToViewportPoint(Node().Position()).y;
    ShowFX(y >= 0 && y <= 1);
}
