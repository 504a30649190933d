#pragma once

namespace KTR::Codex {

/// One hero codex entry's tier as the player has reached it.
struct CodexItemData {
    enum class Status { locked = 0, newlyUnlocked = 1, unlocked = 2 };
};

} // namespace KTR::Codex
