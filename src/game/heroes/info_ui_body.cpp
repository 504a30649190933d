/*
 * Fills one skill row from plain values, skips widgets that are not set, and returns the row so
 * calls can be chained.
 */
#include "game/heroes/info_ui_body.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

InfoUIBody& InfoUIBody::InitValues(const engine::assets::PictureKey& iconKey, std::string type, std::string name,
                                   std::string text, int mana)
{
    if (icon && !iconKey.key.empty())
        icon->SetSprite(engine::render::Textures::Sprite(iconKey.key));
    if (skillType)
        skillType->SetText(std::move(type));
    if (title)
        title->SetText(std::move(name));
    if (description)
        description->SetText(std::move(text));
    if (manaCost)
        manaCost->SetText(std::to_string(mana));
    // The number is written above even for 0; hiding the container keeps it off the screen.
    if (manaContainer)
        manaContainer->SetActive(mana > 0);
    Node().SetActive(true);
    return *this;
}
