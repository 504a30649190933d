#pragma once

namespace scenes {

/// Registers the battle's heads-up display templates. Over the units: "EnemyUnitHud" (life bar,
/// element, countdown pips, status icons and messages, bound with UnitHud::Bind), "HeroStatusHud"
/// (a hero's status icons and messages, under its portrait), "LockMarker",
/// and the number layer "HudNumbers" with its "DamageNumber" and "HealingNumber". On the screen:
/// "ManaPool" (with "ManaIcon"), "DamageBubble", "SkillBannerHero", "SkillBannerEnemy",
/// "SkillBanners", "UnitInfoPanelHero", "UnitInfoPanelEnemy", "HideInfoButton" and the level boss's
/// "BossPanel".
void RegisterHudTemplates();

} // namespace scenes
