#include "engine/ui/raw_image.h"

#include "engine/render/camera.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void RawImage::SetTexture(render::TextureId value)
{
    texture = value;
    SetDirty();
}

void RawImage::SetUvRect(const engine::Rect& value)
{
    uvRect = value;
    SetDirty();
}

void RawImage::SetSourceCamera(render::Camera* camera)
{
    sourceCamera = camera;
    filming = camera != nullptr;
    if (camera)
        camera->filmsIntoImage = true;
    SetDirty();
}

render::Camera* RawImage::SourceCamera() const
{
    return sourceCamera.Get();
}

void RawImage::DrawLive(render::DrawList& list, float alpha)
{
    const render::Camera* camera = sourceCamera.Get();
    if (!camera || !camera->IsActiveAndEnabled())
        return;
    const engine::Rect r = Rect().WorldRect();
    if (r.width <= 0 || r.height <= 0)
        return;
    // The size counts in the camera node's units: scaling it scales what it takes in.
    render::Projector projection = camera->MakeProjector(r);
    const float scale = std::abs(camera->Node().LossyScale().y);
    if (projection.orthographic && scale > 0)
        projection.focal /= scale;
    filmed.Clear();
    render::RenderQueue::DrawCamera(*camera, projection, filmed);
    filmed.Tint(GetColor().WithAlpha(GetColor().a * alpha));
    list.Append(filmed);
}

// The renderer clamps texture coordinates, so a repeat is drawn as one quad per whole copy of the
// picture that the uv rectangle touches.
void RawImage::BuildMesh(MeshBuilder& mesh)
{
    // A filmed view stands in for the texture.
    if (filming)
        return;
    mesh.SetTexture(texture);
    const engine::Rect r = Rect().LocalRect();
    if (r.width <= 0 || r.height <= 0 || uvRect.width == 0 || uvRect.height == 0)
        return;
    const float u0 = std::min(uvRect.x, uvRect.x + uvRect.width), u1 = std::max(uvRect.x, uvRect.x + uvRect.width);
    const float v0 = std::min(uvRect.y, uvRect.y + uvRect.height), v1 = std::max(uvRect.y, uvRect.y + uvRect.height);
    // Beyond this many copies a side the picture is squeezed into fewer instead.
    constexpr float maxCopies = 64;
    if (std::ceil(u1) - std::floor(u0) > maxCopies || std::ceil(v1) - std::floor(v0) > maxCopies) {
        mesh.AddQuad(r.Min(), r.Max(), {0, 0}, {1, 1}, GetColor());
        return;
    }
    // Position along the rectangle of a uv value; a negative width or height mirrors.
    auto xOf = [&](float u) { return r.x + (u - uvRect.x) / uvRect.width * r.width; };
    auto yOf = [&](float v) { return r.y + (v - uvRect.y) / uvRect.height * r.height; };
    for (float cv = std::floor(v0); cv < v1; ++cv) {
        const float va = std::max(v0, cv), vb = std::min(v1, cv + 1);
        if (vb <= va)
            continue;
        for (float cu = std::floor(u0); cu < u1; ++cu) {
            const float ua = std::max(u0, cu), ub = std::min(u1, cu + 1);
            if (ub <= ua)
                continue;
            const float xa = xOf(ua), xb = xOf(ub), ya = yOf(va), yb = yOf(vb);
            // Stored rows run top first: v up becomes 1 - v.
            const glm::vec2 corners[4] = {{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}};
            const glm::vec2 uvs[4] = {
                {ua - cu, 1 - (va - cv)}, {ub - cu, 1 - (va - cv)}, {ub - cu, 1 - (vb - cv)}, {ua - cu, 1 - (vb - cv)}};
            mesh.AddQuad(corners, uvs, GetColor());
        }
    }
}

} // namespace engine::ui
