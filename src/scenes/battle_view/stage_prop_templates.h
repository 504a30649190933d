#pragma once

namespace scenes {

/// Registers the set pieces a layered stage may carry, one template a `BattleEnvironmentData::Prop`
/// ("StageProp_Sky", "StageProp_Lanterns", ...); each is placed on the layer that prop belongs to.
void RegisterStagePropTemplates();

} // namespace scenes
