#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace engine::ui {

class MeshBuilder;

/// Changes the mesh of the graphic on the same node each time it is rebuilt; effects apply in the
/// order they were added. Works on every graphic: images, raw images and texts alike.
class MeshEffect : public Component {
public:
    /// The copies' colour; each copied vertex's alpha (the graphic's fade included) multiplies it.
    Color EffectColor() const { return effectColor; }
    void SetEffectColor(Color value);
    /// Canvas units, y up.
    glm::vec2 EffectDistance() const { return effectDistance; }
    void SetEffectDistance(glm::vec2 value);

    virtual void Modify(MeshBuilder& mesh) const = 0;

protected:
    void OnEnable() override { Touch(); }
    void OnDisable() override { Touch(); }
    /// Asks the graphic for a new mesh.
    void Touch() const;

private:
    Color effectColor{0, 0, 0, 0.5f};
    glm::vec2 effectDistance{1, -1};
};

/// One copy of the mesh behind it, moved by the effect distance: a drop shadow.
class Shadow : public MeshEffect {
public:
    void Modify(MeshBuilder& mesh) const override;
};

/// Four copies behind the mesh, moved diagonally by the effect distance: an outline.
class Outline : public MeshEffect {
public:
    void Modify(MeshBuilder& mesh) const override;
};

} // namespace engine::ui
