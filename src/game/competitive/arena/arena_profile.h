#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace Brelvik::Tavorin::Arena {

/// One side of the lobby's match-up: the player's portrait on his leader's element, his name, rating and rank, or
/// a question mark while the side is empty.
class ArenaProfile : public engine::Component {
public:
    engine::Ref<engine::ui::Image> avatar;
    engine::Ref<engine::ui::Image> avatarBG;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> mmrText;
    engine::Ref<engine::ui::Text> arenaTitleText;
    engine::Ref<engine::Node> questionMarkImage;

    void ShowProfile(const std::string& name, int mmr, const std::string& title, std::string_view avatarSprite,
                     engine::Color avatarBGColor);
    /// Leaves the rank title as it was.
    void ClearProfile();
};

} // namespace Brelvik::Tavorin::Arena
