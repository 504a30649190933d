#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced };

/// A picture, or a plain colour when it has no sprite. Sliced pictures keep their borders and
/// stretch the middle (panels, buttons, frames).
class Image : public Graphic {
public:
    const render::Sprite& GetSprite() const { return sprite; }
    void SetSprite(const render::Sprite& value);
    bool HasSprite() const { return hasSprite; }
    void ClearSprite();

    ImageType Type() const { return type; }
    void SetType(ImageType value);

    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);

    /// Scales the nine-slice borders (1 = the picture's own pixels per canvas unit).
    float BorderScale() const { return borderScale; }
    void SetBorderScale(float value);

    /// The sprite's size in canvas units; none without a sprite.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void BuildMesh(MeshBuilder& mesh) override;

private:
    void BuildSimple(MeshBuilder& mesh, const engine::Rect& r) const;
    void BuildSliced(MeshBuilder& mesh, const engine::Rect& r) const;

    render::Sprite sprite;
    bool hasSprite = false;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    float borderScale = 1;
};

} // namespace engine::ui
