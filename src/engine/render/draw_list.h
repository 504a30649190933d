#pragma once

#include "engine/device/screen.h"
#include "engine/math/color.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <vector>

namespace engine::render {

/// A texture known to the renderer. 0 is a plain white pixel: untextured geometry uses it.
using TextureId = std::uint32_t;
inline constexpr TextureId whiteTexture = 0;

enum class Blend : std::uint8_t { Alpha, Additive };

/// A vertex in screen pixels, y up, origin at the lower-left corner of the window.
struct Vertex {
    glm::vec2 position{0};
    Color32 color{};
    glm::vec2 uv{0};
};

/// A picture within a texture: its rectangle in texture coordinates (0..1, y down as stored),
/// its size in pixels and the borders that a nine-slice keeps unstretched (left, bottom, right, top).
struct Sprite {
    TextureId texture = whiteTexture;
    glm::vec2 uvMin{0, 0};
    glm::vec2 uvMax{1, 1};
    glm::vec2 size{1, 1};
    glm::vec4 border{0};
    /// Pixels per canvas unit the art was drawn for.
    float pixelsPerUnit = 1;
    bool operator==(const Sprite&) const = default;
};

/// Geometry in paint order. Consecutive triangles that share a texture, blend and clip become one
/// batch, so the renderer draws a screen in few calls.
class DrawList {
public:
    struct Batch {
        TextureId texture = whiteTexture;
        Blend blend = Blend::Alpha;
        std::optional<Rect> clip;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void Clear();

    /// Clips what follows to `r`, intersected with the clip already in force.
    void PushClip(Rect r);
    void PopClip();
    std::optional<Rect> CurrentClip() const;

    /// A quad with corners in order lower-left, lower-right, upper-right, upper-left.
    void AddQuad(TextureId texture, Blend blend, const std::array<Vertex, 4>& corners);
    void AddTriangles(TextureId texture, Blend blend, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Appends another list, as if its geometry had been added here.
    void Append(const DrawList& other);
    /// Multiplies the colour of everything added so far by `tint`.
    void Tint(Color tint);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }
    bool Empty() const { return indices.empty(); }

private:
    Batch& BatchFor(TextureId texture, Blend blend);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
};

} // namespace engine::render
