#pragma once

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <optional>
#include <string_view>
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
    /// Appends all of `source`, moved by `offset`; with `color` every vertex takes that colour,
    /// its alpha multiplied by the vertex's own (shadows and outlines).
    void AppendCopy(const MeshBuilder& source, glm::vec2 offset, std::optional<Color> color = std::nullopt);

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

    /// "_EffectAmount": 0..1 toward greyscale. It greys the vertex colours, and pictures (images,
    /// raw images) draw their texture's greyscale copy, cross-faded in between. "_BrightnessAmount"
    /// multiplies the vertex colours (1 = unchanged).
    float EffectAmount() const { return effectAmount; }
    void SetEffectAmount(float value);
    float BrightnessAmount() const { return brightnessAmount; }
    void SetBrightnessAmount(float value);
    /// This graphic's own material values by name: "_EffectAmount" and "_BrightnessAmount" as above;
    /// other names are not drawn by the UI and read as `fallback`.
    void SetMaterialFloat(std::string_view name, float value);
    float MaterialFloat(std::string_view name, float fallback = 0) const;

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

    /// Meshes built by all graphics since the engine started; for tests and benches. A screen where
    /// nothing changes builds none.
    static std::uint64_t MeshesBuilt();

protected:
    void Awake() override;

    /// Fills `mesh` in local space. The colour is already in `GetColor()`.
    virtual void BuildMesh(MeshBuilder& mesh) = 0;
    /// Whether the mesh must be rebuilt for a reason the graphic tracks itself (a text whose
    /// on-screen scale changed).
    virtual bool MeshOutdated() const { return false; }
    /// Whether greyscale swaps textures for their greyscale copies. Off for glyph atlases, whose
    /// white glyphs the vertex colour already greys.
    virtual bool GreysTextures() const { return false; }
    /// Draws what changes every frame and so is never cached, after the mesh (a raw image's camera view).
    virtual void DrawLive(render::DrawList& /*list*/, float /*alpha*/) {}

private:
    void Rebuild();
    void DrawMesh(render::DrawList& list, float alpha);
    Color32 Greyed(Color32 c) const;

    Color color = Color::White();
    Color crossFade = Color::White();
    float effectAmount = 0;
    float brightnessAmount = 1;
    bool raycastTarget = true;
    bool dirty = true;
    std::uint64_t builtVersion = 0;
    MeshBuilder mesh;
    RectTransform* rect = nullptr;

    // The screen-space copy, redone only when the node moved or the mesh or fade changed.
    std::vector<render::Vertex> screenVertices;
    // The same with alpha scaled by 1 - effect amount: the colour picture over its grey copy.
    std::vector<render::Vertex> fadedVertices;
    std::uint64_t screenTransformVersion = 0;
    Color32 screenTint{};
    bool screenValid = false;
};

} // namespace engine::ui
