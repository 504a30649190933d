#pragma once

namespace drive {

/// Registers "FigureGallery", a test-only scene with every hero and enemy figure standing on the
/// battle stages, all playing their clips in turn (idle, move, attack, hurt, skill, death), and
/// the remaining stages below.
void RegisterFigureGallery();

} // namespace drive
