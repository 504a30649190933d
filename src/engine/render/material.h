#pragma once

#include "engine/math/color.h"

#include <functional>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::render {

/// Named material values of one renderer, as plain values. Drawing honours "_EffectAmount"
/// (0..1 towards greyscale), "_BrightnessAmount" (a factor on colour, 1 unchanged), "_Color" and
/// "_Tint" (multiplied in) and a renderer's own "_Glow" (0..1, the strength of a glow or projected
/// light, on its alpha); the rest ("_Stencil", "_Rotation", ...) are kept for whoever reads them.
class MaterialValues {
public:
    using Value = std::variant<float, Color, glm::vec4>;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetVector(std::string_view name, glm::vec4 value) { Set(name, value); }
    float GetFloat(std::string_view name, float fallback = 0) const { return Get(name, fallback); }
    Color GetColor(std::string_view name, Color fallback = Color::White()) const { return Get(name, fallback); }
    glm::vec4 GetVector(std::string_view name, glm::vec4 fallback = glm::vec4(0)) const { return Get(name, fallback); }
    bool Has(std::string_view name) const { return values.contains(name); }
    void Remove(std::string_view name);
    bool Empty() const { return values.empty(); }

private:
    void Set(std::string_view name, Value v);
    template <class T> T Get(std::string_view name, T fallback) const
    {
        auto it = values.find(name);
        if (it == values.end())
            return fallback;
        const T* t = std::get_if<T>(&it->second);
        return t ? *t : fallback;
    }

    std::map<std::string, Value, std::less<>> values;
};

/// A material that many renderers share: changing its colour tints all of them at once.
struct SharedMaterial {
    Color color = Color::White();
    MaterialValues values;
};

/// What a renderer's material makes of its colour: tint, brightness and the greyscale amount.
struct Shading {
    Color color;
    /// 0 draws the picture as it is, 1 fully greyscale.
    float greyscale = 0;
};

/// Combines a renderer's colour with its own values and its shared material (if any).
Shading Shade(Color base, const MaterialValues& own, const SharedMaterial* shared);

} // namespace engine::render
