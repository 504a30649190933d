#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

#include <deque>
#include <vector>

namespace engine::render {

/// What the current frame draws: draw lists gathered from the world's systems in their Render
/// step and presented, lowest order first, by the renderer (the last system added). Without a
/// renderer (tests, tools) the lists are simply dropped at the next frame.
class Frame : public System {
public:
    struct Layer {
        /// World cameras draw at 1000 * camera depth; overlay canvases above every camera.
        double order = 0;
        DrawList list;
    };

    static constexpr double overlayOrder = 1e9;

    /// The world's frame, added on first use.
    static Frame& Of(World& world);

    /// A draw list to fill for this frame at `order`; lists of equal order keep their adding order.
    DrawList& Add(double order);

    /// The layers in drawing order.
    std::vector<const Layer*> Sorted() const;

    void BeginFrame() override { layers.clear(); }

private:
    // A deque: lists handed out stay valid while more are added.
    std::deque<Layer> layers;
};

} // namespace engine::render
