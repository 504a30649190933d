#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

#include <optional>

namespace engine::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// How a Filled image shows its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Fill origins; SetFillOrigin takes the value of the enum that belongs to the fill method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

/// A picture, or a plain colour when it has no sprite. Sliced pictures keep their borders and
/// stretch the middle (panels, buttons, frames); tiled pictures repeat at their own size; filled
/// pictures show a part of themselves (bars, cooldown dials). Greyscale ("_EffectAmount") draws
/// the picture's own greyscale copy.
class Image : public Graphic {
public:
    const render::Sprite& GetSprite() const { return sprite; }
    void SetSprite(const render::Sprite& value);
    bool HasSprite() const { return hasSprite || overrideSprite.has_value(); }
    void ClearSprite();

    /// Drawn instead of the sprite while set, without changing it (a locked or selected look).
    void SetOverrideSprite(const render::Sprite& value);
    void ClearOverrideSprite();
    bool HasOverrideSprite() const { return overrideSprite.has_value(); }
    /// The sprite drawn: the override when set, else the sprite.
    const render::Sprite& ActiveSprite() const { return overrideSprite ? *overrideSprite : sprite; }

    ImageType Type() const { return type; }
    void SetType(ImageType value);

    /// Fits the picture inside the rectangle at its own aspect, centred; for every type.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);

    /// Scales the nine-slice borders (1 = the picture's own pixels per canvas unit).
    float BorderScale() const { return borderScale; }
    void SetBorderScale(float value);

    // --- fill (Filled images) ---
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    /// The shown part, clamped to 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    /// The edge, corner or side the fill grows from: a value of the method's origin enum.
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    /// Which way radial fills turn.
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value);

    /// The sprite's size in canvas units; none without a sprite.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void BuildMesh(MeshBuilder& mesh) override;
    bool GreysTextures() const override { return true; }

private:
    engine::Rect DrawRect(const engine::Rect& r) const;
    void BuildSimple(MeshBuilder& mesh, const engine::Rect& r) const;
    void BuildSliced(MeshBuilder& mesh, const engine::Rect& r) const;
    void BuildTiled(MeshBuilder& mesh, const engine::Rect& r) const;
    void BuildFilled(MeshBuilder& mesh, const engine::Rect& r) const;
    void BuildRadial(MeshBuilder& mesh, const engine::Rect& r) const;
    glm::vec2 UvAt(const engine::Rect& r, glm::vec2 p) const;

    render::Sprite sprite;
    std::optional<render::Sprite> overrideSprite;
    bool hasSprite = false;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
};

} // namespace engine::ui
