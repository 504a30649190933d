/*
 * Switches one side of the match-up between a shown player and a question mark; the two methods
 * undo each other's visibility changes, and parts that are not set are skipped.
 */
#include "game/competitive/arena/arena_profile.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Brelvik::Tavorin::Arena {

void ArenaProfile::ShowProfile(const std::string& name, int mmr, const std::string& title,
                               std::string_view avatarSprite, engine::Color avatarBGColor)
{
    if (nameText)
        nameText->SetText(name);
    if (mmrText)
        mmrText->SetText("MMR " + std::to_string(mmr));
    if (arenaTitleText)
        arenaTitleText->SetText(title);
    if (avatar) {
        // The sprite is set before the node is shown, so the previous player's portrait does not
        // appear.
        avatar->SetSprite(engine::render::Textures::Sprite(avatarSprite));
        avatar->Node().SetActive(true);
    }
    if (avatarBG) {
        avatarBG->SetColor(avatarBGColor);
        avatarBG->Node().SetActive(true);
    }
    if (questionMarkImage)
        questionMarkImage->SetActive(false);
}

void ArenaProfile::ClearProfile()
{
    if (nameText)
        nameText->SetText("");
    if (mmrText)
        mmrText->SetText("");
    // Only hides the portrait; its sprite stays until the next ShowProfile replaces it.
    if (avatar)
        avatar->Node().SetActive(false);
    if (avatarBG)
        avatarBG->Node().SetActive(false);
    if (questionMarkImage)
        questionMarkImage->SetActive(true);
}

} // namespace Brelvik::Tavorin::Arena
