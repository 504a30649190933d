#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class World;
} // namespace engine

namespace drive {

/// A target found on screen: the object and the screen point (pixels, y up) a finger would use.
struct Found {
    engine::Node* node = nullptr;
    glm::vec2 point{0};
    /// Why the target cannot be used: not found, hidden, covered or not interactable.
    std::string problem;
    explicit operator bool() const { return node && problem.empty(); }
};

/// What a pointer is to do with a target.
enum class Use { Tap, Drag };

/// Finds what a script names: an object name, the end of its path ("Popup/OkButton"), a visible
/// text in double quotes, a named object showing a text (StatsPage/Level/Text="Max"), or "x,y" in
/// canvas units (origin lower-left, y up).
class Targets {
public:
    explicit Targets(engine::World& world) : world(world) {}

    /// The target, checked as visible; with `tappable` also reachable by a pointer and interactable.
    Found Find(std::string_view target, bool tappable, Use use = Use::Tap) const;

    /// One object as it stands: where a finger would go, and why it cannot (hidden, covered, not
    /// interactable).
    Found Reach(engine::Node& node, Use use = Use::Tap) const;

    /// Every text a player can see, in drawing order.
    std::vector<std::string> VisibleTexts() const;
    /// Every object a tap would act on, as paths.
    std::vector<std::string> TappablePaths() const;
    std::vector<engine::Node*> Tappables() const;
    /// Every figure of the world that a tap would reach: a node with a box collider that the main camera
    /// sees on screen, in front of the others there and not under the interface, with where to tap it.
    std::vector<Found> Figures() const;
    /// Every object a drag would move (a scroll list, a card that is dragged into a slot).
    std::vector<engine::Node*> Draggables() const;
    /// Scenes, visible texts and tappable objects, for `look` and failure reports.
    std::string Look() const;
    /// The same in one line, to tell whether a step changed what the player sees and may tap.
    std::string Signature() const;

    /// Canvas units of the topmost screen canvas to screen pixels.
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;

private:
    std::vector<engine::Node*> Candidates(std::string_view target, bool& byText) const;
    std::string CheckReachable(engine::Node& node, glm::vec2 point, bool byText, Use use) const;

    engine::World& world;
};

/// Whether a node is shown: active, with a drawn rectangle on screen and not faded out.
bool IsVisible(const engine::Node& node);
/// Whether a node acts on a tap (a button, toggle, slider, input field or other click handler).
bool HandlesTaps(const engine::Node& node);
/// Whether a node acts on the start of a drag.
bool HandlesDrags(const engine::Node& node);
/// Whether a script's target names this node: its name, its whole path or the end of its path
/// from a separator on ("Popup/OkButton").
bool EndsWithPath(const engine::Node& node, std::string_view target);
/// Whether the UI lets the node take input: interactable itself and in every group above.
bool IsInteractable(const engine::Node& node);

} // namespace drive
