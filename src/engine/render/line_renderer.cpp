/*
 * Turns a list of points into a textured triangle strip that is built in screen space. `Emit`
 * first projects the points and measures the line's length in world units, then uses each point's
 * share of that length to ask `WidthAt` and `ColorAt` for its look. `SortPoint` gives a single
 * world position to stand for the whole line.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"

namespace engine::render {

float LineRenderer::WidthAt(float t) const
{
    // A width curve scales startWidth and leaves endWidth unused: a curve value of 0.5 with
    // startWidth 0.1 gives 0.05.
    if (widthCurve.keys.empty())
        return startWidth + (endWidth - startWidth) * t;
    return widthCurve.Evaluate(t) * startWidth;
}

Color LineRenderer::ColorAt(float t) const
{
    if (colorGradient.keys.empty())
        return Gradient::Linear(startColor, endColor).Evaluate(t);
    return colorGradient.Evaluate(t);
}

glm::vec3 LineRenderer::SortPoint() const
{
    // Avoids dividing by zero points below.
    if (points.empty())
        return Node().Position();
    glm::vec3 sum{0};
    for (const glm::vec3& p : points)
        sum += p;
    const glm::vec3 mid = sum / static_cast<float>(points.size());
    return useWorldSpace ? mid : Node().TransformPoint(mid);
}

void LineRenderer::Emit(const Projector& camera, DrawList& out) const
{
    const std::size_t n = points.size();
    if (n < 2)
        return;
    std::vector<glm::vec3> screen(n);
    std::vector<float> along(n, 0);
    float worldLength = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3 w = useWorldSpace ? points[i] : Node().TransformPoint(points[i]);
        screen[i] = camera.ToScreen(w);
        // With a perspective camera, one point nearer than the near plane drops the whole line.
        if (!camera.orthographic && screen[i].z < camera.nearClip)
            return;
        if (i > 0) {
            const glm::vec3 prev = useWorldSpace ? points[i - 1] : Node().TransformPoint(points[i - 1]);
            worldLength += glm::length(w - prev);
        }
        along[i] = worldLength;
    }
    const Shading shade = Shade(Color::White(), material, sharedMaterial.get());
    const TextureId tex = shade.greyscale >= 0.5f ? Textures::Greyscale(texture) : texture;
    std::vector<Vertex> vertices;
    vertices.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        // When the points coincide the length is 0, so the index supplies t. At least two points
        // are present here, so n - 1 is not 0.
        const float t = worldLength > 0 ? along[i] / worldLength : static_cast<float>(i) / static_cast<float>(n - 1);
        const glm::vec2 p{screen[i]};
        // An inner point takes its direction from both neighbours, an end point from its one
        // neighbour. That gives each point a single vertex pair, which adjoining segments share
        // without a gap.
        const glm::vec2 a = glm::vec2(screen[i > 0 ? i - 1 : i]);
        const glm::vec2 b = glm::vec2(screen[i + 1 < n ? i + 1 : i]);
        glm::vec2 dir = b - a;
        const float len = glm::length(dir);
        dir = len > 1e-6f ? dir / len : glm::vec2{1, 0};
        const float halfWidth = WidthAt(t) * camera.PixelsPerUnit(screen[i].z) * 0.5f;
        const glm::vec2 normal{-dir.y * halfWidth, dir.x * halfWidth};
        const Color32 c = ToColor32(ColorAt(t) * shade.color);
        const float width = std::max(WidthAt(t), 1e-6f);
        const float u = (textureMode == TextureMode::Stretch ? t : along[i] / width) + textureOffset.x;
        vertices.push_back({p - normal, c, {u, 1 + textureOffset.y}});
        vertices.push_back({p + normal, c, {u, textureOffset.y}});
    }
    std::vector<int> indices;
    indices.reserve((n - 1) * 6);
    for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
        const int b = i * 2;
        // Point i owns vertices 2i and 2i + 1, so the first segment is triangles 0, 2, 3 and 0, 3,
        // 1.
        indices.insert(indices.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
    }
    out.AddTriangles(tex, blend, vertices, indices);
}

} // namespace engine::render
