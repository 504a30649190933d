#pragma once

namespace scenes {

/// Registers the templates of the units' rig and the board's particles: the weapon models
/// "WeaponModel_Sword", "WeaponModel_Staff", "WeaponModel_Wrench" and "WeaponModel_Dagger"
/// (each carries the weapon attachment), the pie counter "PieCounter" with its "PiePiece",
/// the streak orb "LineOrb", and the tile stream "TileAttractor".
void RegisterRigTemplates();

} // namespace scenes
