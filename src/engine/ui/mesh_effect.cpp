/*
 * Builds shadows and outlines by appending shifted, tinted copies of a graphic's mesh; setters and
 * enabling ask that graphic for a new mesh through Touch.
 */
#include "engine/ui/mesh_effect.h"

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

#include <initializer_list>

namespace engine::ui {
namespace {

// The copies first, so they draw behind the graphic itself.
void Surround(MeshBuilder& mesh, std::initializer_list<glm::vec2> offsets, std::optional<Color> color)
{
    // Built apart because each copy reads the unchanged original; appending to mesh itself would
    // copy the earlier copies too.
    MeshBuilder out;
    for (const glm::vec2& offset : offsets)
        out.AppendCopy(mesh, offset, color);
    out.AppendCopy(mesh, {0, 0});
    mesh = std::move(out);
}

} // namespace

void MeshEffect::SetEffectColor(Color value)
{
    effectColor = value;
    Touch();
}

void MeshEffect::SetEffectDistance(glm::vec2 value)
{
    effectDistance = value;
    Touch();
}

void MeshEffect::Touch() const
{
    // A node without a Graphic is left alone.
    if (Graphic* g = Node().Get<Graphic>())
        g->SetDirty();
}

void Shadow::Modify(MeshBuilder& mesh) const
{
    Surround(mesh, {EffectDistance()}, EffectColor());
}

void Outline::Modify(MeshBuilder& mesh) const
{
    const glm::vec2 d = EffectDistance();
    Surround(mesh, {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}}, EffectColor());
}

} // namespace engine::ui
