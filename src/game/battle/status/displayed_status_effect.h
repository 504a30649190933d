#pragma once

#include "engine/assets/data_asset.h"
#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"

#include <string>

/// What the battle's displays read of a status effect live on a unit: its icon, texts and
/// counters. The run-time effect implements it and raises onExpiryCheck when its counters change.
class DisplayedStatusEffect : public engine::Trackable {
public:
    ~DisplayedStatusEffect() override = default;

    engine::Event<> onExpiryCheck;

    virtual std::string displayName() const = 0;
    virtual std::string displayString() const = 0;
    virtual engine::assets::PictureKey displaySprite() const = 0;
    virtual bool showEventMessageOnApply() const = 0;
    virtual int procsUntilExpiry() const = 0;
    virtual int turnsUntilExpiry() const = 0;
    virtual bool isPermanent() const = 0;
};
