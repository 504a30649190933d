#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <glm/vec3.hpp>

class MapConfiner;

/// The point of the world map at the middle of the view. It lives on the map's content, which it
/// moves the other way, so the map scrolls under a fixed viewport. Map units are canvas units,
/// except on screens wider than the map: there the content is scaled up to fill the width.
class MapVirtualCamera : public engine::Component {
public:
    /// The shape the camera keeps to; the map camera clamps drags against it.
    engine::Ref<MapConfiner> confinerShape;

    glm::vec3 Position() const { return position; }
    void SetPosition(glm::vec3 value);
    /// Half the height of the view, and its width over its height, from the viewport's rectangle.
    float OrthographicSize() const;
    float Aspect() const;
    /// Canvas units per map unit: at least 1, enough for the map's width to fill the viewport,
    /// and more as the lens closes in.
    float Zoom() const;
    /// The orthographic lens: the whole view at `wholeViewLensSize`, closer in below it.
    float LensSize() const { return lensSize; }
    void SetLensSize(float size);

    static constexpr float mapWidth = 1080;
    static constexpr float wholeViewLensSize = 960;

private:
    void Awake() override;
    void LateUpdate() override;
    void Apply();

    glm::vec3 position{0};
    float lensSize = wholeViewLensSize;
    float appliedZoom = 0;
};
