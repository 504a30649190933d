#pragma once

namespace engine::ui {

class RectTransform;

/// Collects the layouts that need redoing and redoes them once, after the frame's scripts (the UI
/// system calls RebuildDirty in its late step). A screen where nothing changes redoes nothing.
///
/// Layouts are marked when a child is added, removed, activated or deactivated, when a rectangle
/// changes size, and when a layout property changes. Reordering siblings is not seen: call
/// MarkLayoutForRebuild after SetSiblingIndex.
class LayoutRebuilder {
public:
    /// Marks the layout that `rect` belongs to: the outermost layout group of an unbroken chain of
    /// groups above it, or `rect` itself when it controls a layout.
    static void MarkLayoutForRebuild(RectTransform& rect);
    /// Lays out `rect` and everything below it now, for callers that read the result at once.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void RebuildDirty();
    /// Layout roots rebuilt since the engine started; for tests and profiling.
    static int RebuildCount();
};

} // namespace engine::ui
