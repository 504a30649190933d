#pragma once

namespace engine {

/// Smooth gradient noise over the plane, in 0..1 and the same for the same point on every run.
/// Neighbouring points give close values; whole-number points give 0.5.
float PerlinNoise(float x, float y);

} // namespace engine
