#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <array>
#include <memory>
#include <optional>

namespace engine::render {

/// What a world renderer draws: quads projected into screen pixels. Each enabled renderer on an
/// active node is gathered by every camera whose culling mask holds the node's layer, then sorted by
/// sorting layer, order in layer and (perspective cameras) farthest first. A subclass that
/// overrides OnEnable or OnDisable calls this class's too: they register the renderer.
class WorldRenderer : public Component {
public:
    int sortingLayer = 0;
    int orderInLayer = 0;
    /// This renderer's own material values.
    MaterialValues material;
    /// A material shared with other renderers, or none.
    std::shared_ptr<SharedMaterial> sharedMaterial;

    /// The point whose distance orders renderers of equal sorting for perspective cameras.
    virtual glm::vec3 SortPoint() const;
    /// Adds this renderer's geometry as seen through `camera`.
    virtual void Emit(const Projector& camera, DrawList& out) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds a world-space quad (corners lower-left, lower-right, upper-right, upper-left) through
    /// the material: tint, brightness, greyscale and an optional additive highlight. Quads behind
    /// the near plane or wholly outside the camera's viewport are skipped.
    void EmitQuad(const Projector& camera, DrawList& out, TextureId texture, Blend blend,
                  const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uv, Color color,
                  Color highlight = Color::Clear()) const;
    /// The same for corners already in screen pixels.
    void EmitScreenQuad(const Projector& camera, DrawList& out, TextureId texture, Blend blend,
                        const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uv, Color color,
                        Color highlight = Color::Clear()) const;
};

/// Gathers the world renderers for every camera in its Render step and adds one draw list per
/// camera to the frame. The renderer adds it; a headless world without drawing may add it to
/// inspect what would be drawn.
class RenderQueue : public System {
public:
    explicit RenderQueue(World& world) : world(&world) {}
    static RenderQueue& Of(World& world);

    void Render() override;
    /// Fills `out` with what `camera` sees; returns how many renderers put geometry on screen.
    static int DrawCamera(const Camera& camera, DrawList& out);
    /// The same through `projection`, a projection of `camera` made for another rectangle, to which
    /// the view is clipped.
    static int DrawCamera(const Camera& camera, const Projector& projection, DrawList& out);
    /// Renderers that put geometry on screen in the last frame, over all cameras.
    int DrawnCount() const { return drawn; }

private:
    World* world;
    int drawn = 0;
};

} // namespace engine::render
