#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::render {

/// A set of node layers, one bit per layer (Node::Layer()).
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = 0xFFFFFFFFu;

/// The names of the 32 node layers. Cameras cull by them and ray casts filter by them.
/// Layer 0 is "Default"; the game's named layers are registered from the start.
class Layers {
public:
    static constexpr int count = 32;

    /// The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    /// Names a layer; an out-of-range layer is ignored.
    static void SetName(int layer, std::string name);

    static constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < count ? 1u << layer : 0u; }
    /// The mask of the named layers; unknown names add nothing.
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    static bool InMask(LayerMask mask, int layer) { return (mask & Bit(layer)) != 0; }
};

} // namespace engine::render
