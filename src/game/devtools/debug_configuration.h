#pragma once

#include "engine/assets/data_asset.h"

#include <boost/describe/class.hpp>
#include <string>

/// The testers' settings that the backend must agree with: the keys its challenge functions are sent with.
class DebugConfiguration : public engine::assets::DataAsset {
public:
    std::string finishChallengesKey;
    std::string resetChallengesKey;

    BOOST_DESCRIBE_CLASS(DebugConfiguration, (engine::assets::DataAsset), (finishChallengesKey, resetChallengesKey), (),
                         ())
};
