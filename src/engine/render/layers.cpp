/*
 * Keeps a fixed table of layer names and turns names into bit masks, with `Mask` building on
 * `NameToLayer` and `SetName` editing the same registry.
 */
#include "engine/render/layers.h"

#include "engine/scene/statics.h"

#include <array>

namespace engine::render {
namespace {

struct LayerNames {
    std::array<std::string, Layers::count> names;
    LayerNames()
    {
        names[0] = "Default";
        names[5] = "UI";
        names[8] = "SkillCutScene";
        names[9] = "CutSceneLayer";
        names[10] = "CardModelViewer";
        names[11] = "RPGLayer";
        names[12] = "FilmedFX";
    }
};

Static<LayerNames> registry;

} // namespace

int Layers::NameToLayer(std::string_view name)
{
    const auto& names = registry->names;
    // Unnamed slots hold empty strings, so without the empty check "" would match one. For
    // duplicate names the lowest layer wins.
    for (int i = 0; i < count; ++i)
        if (!name.empty() && names[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

void Layers::SetName(int layer, std::string name)
{
    if (layer >= 0 && layer < count)
        registry->names[static_cast<std::size_t>(layer)] = std::move(name);
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names)
{
    LayerMask mask = 0;
    // An unknown name gives -1, whose bit is 0.
    for (std::string_view n : names)
        mask |= Bit(NameToLayer(n));
    return mask;
}

} // namespace engine::render
