#pragma once

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

namespace engine::ui {

class RectTransform;

/// Geometry of one graphic in its node's local space (canvas units, y up). Built only when the
/// graphic changes; the UI system transforms it to the screen each frame.
class MeshBuilder {
public:
    void Clear();
    /// An axis-aligned quad from `min` to `max` with texture coordinates `uvMin`..`uvMax`
    /// (uv y grows downwards, as pictures are stored).
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color);
    /// A quad with free corners: lower-left, lower-right, upper-right, upper-left.
    void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], Color color);
    void AddTriangles(std::span<const render::Vertex> vertices, std::span<const int> indices);

    /// Following geometry uses this texture and blend; a change starts a new run.
    void SetTexture(render::TextureId texture, render::Blend blend = render::Blend::Alpha);

    struct Run {
        render::TextureId texture = render::whiteTexture;
        render::Blend blend = render::Blend::Alpha;
        int firstIndex = 0;
        int indexCount = 0;
    };

    const std::vector<render::Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Run>& Runs() const { return runs; }
    bool Empty() const { return indices.empty(); }

private:
    Run& CurrentRun();

    std::vector<render::Vertex> vertices;
    std::vector<int> indices;
    std::vector<Run> runs;
    render::TextureId texture = render::whiteTexture;
    render::Blend blend = render::Blend::Alpha;
};

/// Everything the UI draws: images, texts, shapes. A graphic builds its mesh in BuildMesh when it
/// is marked dirty or its rectangle changes, and is hit by pointers when `raycastTarget` is set.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { SetColor(color.WithAlpha(value)); }

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// Multiplies the colour for cross-fades, apart from the colour's own alpha.
    Color CrossFadeColor() const { return crossFade; }
    void SetCrossFadeColor(Color value) { crossFade = value; }

    /// Asks for a new mesh before the next draw.
    void SetDirty() { dirty = true; }

    RectTransform& Rect() const;

    /// Appends this graphic to `list`, transformed by its node's world matrix, faded by `alpha`.
    void Draw(render::DrawList& list, float alpha);

    /// Whether a screen point hits this graphic; by default its rectangle.
    virtual bool HitTest(glm::vec2 worldPoint) const;

    /// The size layouts give this graphic when they size it to its content, in canvas units; below
    /// zero for none. Height is asked after the width is set, so wrapped text can use it.
    virtual float PreferredWidth() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    /// Tells the layout around this graphic that its preferred size changed.
    void SetLayoutDirty();

protected:
    void Awake() override;

    /// Fills `mesh` in local space. The colour is already in `GetColor()`.
    virtual void BuildMesh(MeshBuilder& mesh) = 0;
    /// Whether the mesh must be rebuilt for a reason the graphic tracks itself (a text whose
    /// on-screen scale changed).
    virtual bool MeshOutdated() const { return false; }

private:
    void Rebuild();

    Color color = Color::White();
    Color crossFade = Color::White();
    bool raycastTarget = true;
    bool dirty = true;
    std::uint64_t builtVersion = 0;
    MeshBuilder mesh;
    RectTransform* rect = nullptr;

    // The screen-space copy, redone only when the node moved or the mesh or fade changed.
    std::vector<render::Vertex> screenVertices;
    std::uint64_t screenTransformVersion = 0;
    Color32 screenTint{};
    bool screenValid = false;
};

} // namespace engine::ui
