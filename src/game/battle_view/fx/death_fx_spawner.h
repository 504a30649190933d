#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

/// The generic death burst of a model without its own death effects: a copy of the burst at each
/// of the model's death points (children named "DeathPoint", inactive ones too), or at its hit
/// point when it has none. Copies belong to the model and go with it.
class DeathFXSpawner : public engine::Component {
public:
    /// The burst's template; when empty, the one named by `_fXPath`.
    std::string _FX;
    std::string _fXPath = "vfx_death_generic_fx";
    /// Where the bursts show; found when the spawner starts unless set before.
    std::vector<engine::Ref<engine::Node>> obj;

    /// One burst at each point; nothing without a template.
    void SpawnDeathFX();
    /// The template used, or empty when none is registered.
    const std::string& FXTemplate() const { return _FX; }

protected:
    void Start() override;

private:
    void Prepare();

    bool prepared = false;
};
