/*
 * Adds a child node with a sprite renderer to a parent in the world; the position is local, so the
 * picture moves with its parent, and the returned node belongs to the tree.
 */
#include "scenes/kit/world_sprite.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"

namespace kit {

engine::Node& WorldSprite(engine::Node& parent, std::string name, std::string_view art, glm::vec3 position,
                          glm::vec2 size, int order)
{
    engine::Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(position);
    auto& sprite = node.Add<engine::render::SpriteRenderer>();
    sprite.sprite = engine::render::Textures::Sprite(art);
    sprite.size = size;
    sprite.orderInLayer = order;
    return node;
}

} // namespace kit
