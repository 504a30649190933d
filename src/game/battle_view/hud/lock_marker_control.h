#pragma once

class LockUI;
class UnitHud;
class CharacterInstance;

/// Places the lock marker over the enemy the player locked, and shows or hides the widgets over
/// the units while a unit's panel has the camera.
namespace LockMarkerControl {

void SetMarker(LockUI* marker);
LockUI* Marker();
/// Hides the marker; true puts it back over the locked enemy.
void ForceLockUIState(bool shown);
/// The marker follows the locked enemy while it lives, and hides otherwise.
void UpdateLockUI();
void SetWorldUIShown(bool shown);
/// The widgets bound to `unit`, or nullptr.
UnitHud* HudOf(const CharacterInstance* unit);

} // namespace LockMarkerControl
