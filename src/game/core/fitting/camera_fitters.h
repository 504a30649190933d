#pragma once

#include "engine/device/screen.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <vector>

namespace engine::render {
class Camera;
}

// Components that fit a camera to the screen when created, when enabled or before the first
// frame. None follows later changes of resolution or safe area. Aspect is width / height.

/// A camera's viewport and orthographic size for one screen resolution.
struct CamRect {
    glm::ivec2 resolution{0};
    engine::Rect camRect{0, 0, 1, 1};
    float cameraSize = 2.58f;
};

/// Chooses a viewport per resolution and, on screens taller than 1:2, shrinks it to keep the
/// reference aspect; it can sit on top of a bottom strip camera.
class CameraRatioScaler : public engine::Component {
public:
    enum class ScaleMode { HeightMatchWidth = 0, WidthMatchHeight = 1 };

    ScaleMode scaleMode = ScaleMode::HeightMatchWidth;
    engine::Ref<engine::render::Camera> bottomSafeArea;
    float width = 1;
    float height = 1;
    engine::Ref<engine::render::Camera> targetCam;
    CamRect defaultCamRect;
    /// The first entry whose resolution is exactly the screen's wins over the default.
    std::vector<CamRect> customCamRects;

    const engine::Rect& CurrentCamRect() const { return currentCamRect; }
    const engine::Rect& GetCamRect() const { return camRect; }

    void InitCamRect();
    void UpdateScale();

protected:
    void Awake() override;
    void Start() override { UpdateScale(); }

private:
    engine::Rect currentCamRect{0, 0, 1, 1};
    engine::Rect camRect{0, 0, 1, 1};
};

/// A strip at the bottom of the screen, twice the bottom inset plus offestYPixel high.
class CameraBottomSafeArea : public engine::Component {
public:
    float offestYPixel = 100;
    engine::Rect viewportRect{0, 0, 1, 0};
    engine::Ref<engine::render::Camera> targetCam;

    void UpdateArea();

protected:
    void Awake() override;
};

/// Lifts a camera's viewport above the bottom inset.
class CameraMatchBoardSafeArea : public engine::Component {
public:
    engine::Rect viewportRect{0, 0, 1, 1};

    engine::render::Camera* TargetCam();
    void UpdateSafeArea();
    /// Lifts the viewport by `offestYPixel` more.
    void UpdateOffset(float offestYPixel);

protected:
    void Start() override { UpdateSafeArea(); }

private:
    engine::Ref<engine::render::Camera> _targetCam;
};

/// Starts a camera's viewport at the top edge of another camera's.
class CameraRatioOffset : public engine::Component {
public:
    engine::Ref<engine::render::Camera> offsetCam;
    engine::Ref<engine::render::Camera> targetCam;
    engine::Rect viewportRect{0, 0, 1, 1};

    void UpdateScale();

protected:
    void Awake() override;
    void Start() override { UpdateScale(); }
};

/// A wider field of view on taller screens, chosen each time it is enabled.
class AspectRatioToFOV : public engine::Component {
public:
    static constexpr float ASPECT_RATIO_IPAD = 0.75f;
    static constexpr float ASPECT_RATIO_IPHONE = 0.5625f;
    static constexpr float ASPECT_RATIO_IPHONE_X = 6.0f / 13.0f;

    float _FOViPad = 60;
    float _FOViPhone = 65;
    float _FOViPhoneX = 70;

    static float FovFor(float aspect, float pad, float phone, float phoneX);
    void AdjustFOV();

protected:
    void Awake() override;
    void OnEnable() override { AdjustFOV(); }

private:
    engine::Ref<engine::render::Camera> _camera;
};

/// An orthographic size that keeps the reference aspect's width in view.
class DynamicCamera : public engine::Component {
public:
    glm::vec2 m_TargetAspectRatio{750, 1280};

    static float OrthographicSizeFor(float aspect, glm::vec2 targetAspectRatio);

protected:
    void Awake() override;

private:
    engine::Ref<engine::render::Camera> m_Camera;
};

/// Publishes the camera that world particles draw with; the last one created wins.
class ParticleWorldCamera : public engine::Component {
public:
    static engine::Ref<ParticleWorldCamera>& Instance();
    engine::Ref<engine::render::Camera> camera;

protected:
    void Awake() override;
};

/// Publishes the camera that world-based interface objects draw with.
class SystemUICamera : public engine::Component {
public:
    static engine::Ref<SystemUICamera>& Instance();
    engine::Ref<engine::render::Camera> camera;

protected:
    void Awake() override;
};

/// Publishes the base-building camera.
class BaseBuilderCamera : public engine::Component {
public:
    static engine::Ref<BaseBuilderCamera>& Instance();
    engine::Ref<engine::render::Camera> camera;

protected:
    void Awake() override;
};
