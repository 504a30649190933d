/*
 * Holds one world's draw lists for the current frame and hands them out in drawing order.
 */
#include "engine/render/frame.h"

#include <algorithm>

namespace engine::render {

Frame& Frame::Of(World& world)
{
    if (Frame* f = world.GetSystem<Frame>())
        return *f;
    return world.AddSystem<Frame>();
}

DrawList& Frame::Add(double order)
{
    layers.push_back({order, {}});
    return layers.back().list;
}

// The pointers refer to the stored layers, so they last only until BeginFrame clears them.
std::vector<const Frame::Layer*> Frame::Sorted() const
{
    std::vector<const Layer*> out;
    out.reserve(layers.size());
    for (const Layer& l : layers)
        out.push_back(&l);
    std::ranges::stable_sort(out, {}, &Layer::order);
    return out;
}

} // namespace engine::render
