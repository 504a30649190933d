#pragma once

#include "engine/device/screen.h"
#include "engine/scene/component.h"
#include "game/core/events/serializable_event.h"

#include <glm/vec2.hpp>

namespace engine::render {
class Camera;
}
namespace engine::ui {
class Canvas;
class RectTransform;
} // namespace engine::ui

/// Keeps a canvas's safe-area rectangle on the part of the screen free of notches. The handler
/// registered first polls the screen every frame for the whole game: on a phone it follows
/// orientation and safe-area changes (re-fitting every handler), elsewhere resolution changes.
/// Orientation and resolution changes only raise the shared events.
class SafeAreaHandler : public engine::Component {
public:
    static constexpr const char* cameraTag = "SafeAreaCamera";

    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    /// Fitted to the safe area; without it the handler fits nothing.
    engine::Ref<engine::ui::RectTransform> safeAreaTransform;
    /// The camera the canvas draws through; found when empty.
    engine::Ref<engine::render::Camera> camera;

    static VexaEvents::SerializableEvent<>& onOrientationChange();
    static VexaEvents::SerializableEvent<>& onResolutionChange();
    static bool isLandscape();

    /// Takes the camera tagged "SafeAreaCamera", or the main one, when none is set.
    void CameraCheck();
    void ApplySafeArea();

    /// The size of the first handler's canvas rectangle.
    static glm::vec2 GetCanvasSize();
    /// The size of the first safe-area rectangle of the handlers, else GetCanvasSize.
    static glm::vec2 GetSafeAreaSize();
    /// Whether this handler is the one that polls.
    bool Polls() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void OrientationChanged();
    static void SafeAreaChanged();
    static void ResolutionChanged();
};
