#pragma once

/// How a hit shows on its floating number: resisted, plain, super effective, or a heal.
enum class DamageType { Weak = 0, Normal = 1, Effective = 2, Heal = 3 };
