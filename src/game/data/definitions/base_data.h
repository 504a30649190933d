#pragma once

#include "engine/assets/data_asset.h"

#include <cstdint>
#include <string>
#include <utility>

/// Base of the campaign-style definitions (regions, levels, raids): found by a 16-bit id, which the
/// player's campaign record stores as decimal text.
class BaseData : public engine::assets::DataAsset {
public:
    std::uint16_t Id = 0;
    std::string title;
    std::string subtitle;
    std::string description;

    const std::string& Title() const { return title; }
    void SetTitle(std::string value) { title = std::move(value); }
    const std::string& Subtitle() const { return subtitle; }
    void SetSubtitle(std::string value) { subtitle = std::move(value); }
    const std::string& Description() const { return description; }
    void SetDescription(std::string value) { description = std::move(value); }

    BOOST_DESCRIBE_CLASS(BaseData, (engine::assets::DataAsset), (Id, title, subtitle, description), (), ())
};
