#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine::ui {

void Image::SetSprite(const render::Sprite& value)
{
    sprite = value;
    hasSprite = true;
    SetDirty();
    SetLayoutDirty();
}

void Image::ClearSprite()
{
    sprite = {};
    hasSprite = false;
    SetDirty();
}

void Image::SetType(ImageType value)
{
    type = value;
    SetDirty();
}

void Image::SetPreserveAspect(bool value)
{
    preserveAspect = value;
    SetDirty();
}

void Image::SetBorderScale(float value)
{
    borderScale = value;
    SetDirty();
}

float Image::PreferredWidth() const
{
    return hasSprite ? sprite.size.x / (sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1) : -1;
}

float Image::PreferredHeight() const
{
    return hasSprite ? sprite.size.y / (sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1) : -1;
}

void Image::BuildMesh(MeshBuilder& mesh)
{
    mesh.SetTexture(hasSprite ? sprite.texture : render::whiteTexture);
    const engine::Rect r = Rect().LocalRect();
    if (type == ImageType::Sliced && hasSprite && sprite.border != glm::vec4(0))
        BuildSliced(mesh, r);
    else
        BuildSimple(mesh, r);
}

void Image::BuildSimple(MeshBuilder& mesh, const engine::Rect& r) const
{
    glm::vec2 min = r.Min(), max = r.Max();
    if (preserveAspect && hasSprite && sprite.size.x > 0 && sprite.size.y > 0) {
        const float aspect = sprite.size.x / sprite.size.y;
        glm::vec2 size = r.Size();
        if (size.x / std::max(size.y, 1e-6f) > aspect)
            size.x = size.y * aspect;
        else
            size.y = size.x / aspect;
        const glm::vec2 center = r.Center();
        min = center - size * 0.5f;
        max = center + size * 0.5f;
    }
    mesh.AddQuad(min, max, sprite.uvMin, sprite.uvMax, GetColor());
}

// Nine quads: corners keep the picture's border size, edges stretch one way, the middle both.
void Image::BuildSliced(MeshBuilder& mesh, const engine::Rect& r) const
{
    const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1;
    glm::vec4 b = sprite.border * (borderScale / ppu); // left, bottom, right, top in canvas units
    // Borders larger than the rectangle shrink in proportion.
    const float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1;
    const float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;

    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    const glm::vec2 uvSize = sprite.uvMax - sprite.uvMin;
    const glm::vec4 ub = sprite.border / glm::vec4(sprite.size.x, sprite.size.y, sprite.size.x, sprite.size.y);
    const float us[4] = {sprite.uvMin.x, sprite.uvMin.x + ub.x * uvSize.x, sprite.uvMax.x - ub.z * uvSize.x,
                         sprite.uvMax.x};
    // Texture v grows downwards: the bottom edge of the picture is uvMax.y.
    const float vs[4] = {sprite.uvMax.y, sprite.uvMax.y - ub.y * uvSize.y, sprite.uvMin.y + ub.w * uvSize.y,
                         sprite.uvMin.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j])
                continue;
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, GetColor());
        }
}

} // namespace engine::ui
