#pragma once

#include "engine/device/screen.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// A whole texture in the rectangle, shown through a uv rectangle: its offset scrolls the picture
/// and its size repeats it (2 shows it twice). uv here run right and up from the picture's
/// lower-left corner; outside 0..1 the picture repeats.
class RawImage : public Graphic {
public:
    render::TextureId Texture() const { return texture; }
    void SetTexture(render::TextureId value);
    const engine::Rect& UvRect() const { return uvRect; }
    void SetUvRect(const engine::Rect& value);

protected:
    void BuildMesh(MeshBuilder& mesh) override;
    bool GreysTextures() const override { return true; }

private:
    render::TextureId texture = render::whiteTexture;
    engine::Rect uvRect{0, 0, 1, 1};
};

} // namespace engine::ui
