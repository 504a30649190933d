#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/raw_image.h"

#include <string>

/// A picture of an effect that plays far from the scene, filmed by its own camera into a raw
/// image on a screen: the effect template holds that camera. The effect and its picture show
/// while the image's place is within `_camera`'s height and hide when it scrolls out of view;
/// without `_camera` only ShowFX decides.
class RawImageVFX : public engine::Component {
public:
    /// The effect template; none leaves only the picture.
    std::string _ambientFX;
    /// The camera against which the image's place is tested.
    engine::Ref<engine::render::Camera> _camera;

    engine::Node* fx() const { return _fx.Get(); }
    engine::ui::RawImage* rawImage() const { return _rawImage.Get(); }

    /// Shows or hides the effect and its picture; the next visibility test decides again.
    void ShowFX(bool state);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Node> _fx;
    engine::Ref<engine::ui::RawImage> _rawImage;
};
