#pragma once

#include "engine/device/screen.h"
#include "engine/render/draw_list.h"
#include "engine/scene/trackable.h"
#include "engine/ui/graphic.h"

namespace engine::render {
class Camera;
}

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

    /// Shows what `camera` films in place of the texture: its view fitted to the rectangle, clipped
    /// to it and tinted by the colour, drawn afresh each frame. The camera then films only into
    /// images; its orthographic size counts in its own node's scaled units, so a filmed effect and
    /// its camera can be scaled together. None shows the texture again.
    void SetSourceCamera(render::Camera* camera);
    render::Camera* SourceCamera() const;

protected:
    void BuildMesh(MeshBuilder& mesh) override;
    bool GreysTextures() const override { return true; }
    void DrawLive(render::DrawList& list, float alpha) override;

private:
    render::TextureId texture = render::whiteTexture;
    engine::Rect uvRect{0, 0, 1, 1};
    Ref<render::Camera> sourceCamera;
    bool filming = false;
    render::DrawList filmed;
};

} // namespace engine::ui
