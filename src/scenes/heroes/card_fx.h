#pragma once

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace scenes {

/// Light motes rising over a hero card, shown through the viewer's effect layer while the card is
/// in view. Hidden on screens without that layer.
void AddCardViewerFX(engine::Node& card);

/// The hero viewer's effect layer: a picture over the carousel tagged "FX" that shows what the
/// screen's "SafeAreaCamera" films of the card effects, where they stand among the cards.
void AddCardFXLayer(engine::Scene& scene, engine::Node& layerParent);

} // namespace scenes
