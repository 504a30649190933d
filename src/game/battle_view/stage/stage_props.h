#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine::render {
class ParticleSystem;
class SpriteRenderer;
class WorldRenderer;
struct SharedMaterial;
} // namespace engine::render

/// The small movers that bring a stage's props to life: they run on their own once placed.

/// Turns about its own up axis.
class Rotation : public engine::Component {
public:
    /// Degrees per second.
    float RotationSpeed = 0;

protected:
    void Update() override;
};

/// Bobs up and down about the height it started at, keeping x and z.
class Floaters : public engine::Component {
public:
    float speedUpDown = 1;
    float distanceUpDown = 1;

protected:
    void Start() override;
    void Update() override;

private:
    float startPos = 0;
};

/// The arena's battery: bobs like a floater and spins about its up axis.
class ArenaBattery : public Floaters {
public:
    /// Degrees per second.
    float rotateSpeed = 90;

protected:
    void Update() override;
};

/// Pushes the object forward in world space while started; the step is per frame, not per second.
class ForwardMover : public engine::Component {
public:
    bool start = false;
    float speed = 50;

protected:
    void Update() override;
};

/// Turns the arena's sky: its shared material's "_Rotation" runs round the circle.
class Arena_Sky : public engine::Component {
public:
    std::shared_ptr<engine::render::SharedMaterial> material;
    float speed = 1;
    float rotation() const { return _rotation; }

protected:
    void Start() override;
    void Update() override;

private:
    float _rotation = 0;
};

/// A sky that wraps round the stage: it shows its material's "_Rotation" (degrees) as the pan of
/// two copies of the sky picture laid side by side, each `width` wide (its two child nodes), one
/// full turn a full width, as the sky shader does.
class SkyPanorama : public engine::Component {
public:
    std::shared_ptr<engine::render::SharedMaterial> material;
    float width = 1;

protected:
    void LateUpdate() override;
};

/// Holds a projected glow at a set strength: writes "_Glow" into the renderer's material.
class ProjectorTweaker : public engine::Component {
public:
    float _tweakAlpha = 1;
    /// Kept for the glow's authors; the glow does not pulse.
    float _speed = 1;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::render::WorldRenderer> projector;
};

/// Fades a group of sprites together: each frame every sprite beneath takes `_alpha`.
class GroupSprites : public engine::Component {
public:
    float _alpha = 1;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<engine::Ref<engine::render::SpriteRenderer>> sprites;
};

/// One renderer's own tint, rim and outline, written once when it starts.
class MaterialBlock : public engine::Component {
public:
    engine::Color tint = engine::Color::White();
    engine::Color rimColor = engine::Color::White();
    float outline = 0;
    engine::Color outlineColor = engine::Color::Clear();

    void setMaterial();

protected:
    void Start() override { setMaterial(); }
};

/// A string of lights in two alternating colours: even places (0, 2, ...) and odd places.
class ChristmasLight : public engine::Component {
public:
    engine::Color _colorOdd = engine::Color::White();
    engine::Color _colorEven = engine::Color::White();
    /// Kept for a mirrored string; the colours do not mirror.
    bool mirrorLight = false;

    void SetLights(std::vector<engine::Ref<engine::render::ParticleSystem>> lights);
    const std::vector<engine::Ref<engine::render::ParticleSystem>>& lights() const { return _lights; }

protected:
    void Awake() override { Paint(); }

private:
    void Paint();

    std::vector<engine::Ref<engine::render::ParticleSystem>> _lights;
};
