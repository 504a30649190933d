/*
 * Stores material values by name and folds a renderer's own set and an optional shared one into a
 * final colour and grey amount.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine::render {

void MaterialValues::Set(std::string_view name, Value v)
{
    // Replacing a value may also change its type; a getter for the old type then returns its
    // fallback.
    auto it = values.find(name);
    if (it == values.end())
        values.emplace(std::string(name), v);
    else
        it->second = v;
}

void MaterialValues::Remove(std::string_view name)
{
    if (auto it = values.find(name); it != values.end())
        values.erase(it);
}

Shading Shade(Color base, const MaterialValues& own, const SharedMaterial* shared)
{
    Color c = base * own.GetColor("_Color") * own.GetColor("_Tint");
    float brightness = own.GetFloat("_BrightnessAmount", 1);
    float grey = own.GetFloat("_EffectAmount", 0);
    c.a *= std::clamp(own.GetFloat("_Glow", 1), 0.0f, 1.0f);
    if (shared) {
        c = c * shared->color * shared->values.GetColor("_Color") * shared->values.GetColor("_Tint");
        // Brightness multiplies (0.5 and 2 cancel out), whereas the larger grey amount wins.
        brightness *= shared->values.GetFloat("_BrightnessAmount", 1);
        grey = std::max(grey, shared->values.GetFloat("_EffectAmount", 0));
    }
    c.r *= brightness;
    c.g *= brightness;
    c.b *= brightness;
    return {c, std::clamp(grey, 0.0f, 1.0f)};
}

} // namespace engine::render
