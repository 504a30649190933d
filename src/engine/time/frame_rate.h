#pragma once

namespace engine {

class World;

/// The rate a windowed loop keeps to when nothing else (vsync) paces it: the world's clock's own, unless the game
/// asked this world for another. 0 or less runs unpaced.
int TargetFrameRate(World& world);
void SetTargetFrameRate(World& world, int framesPerSecond);

} // namespace engine
