#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/tutorials/gameplay/init_data.h"
#include "game/tutorials/gameplay/match_segment_maskers.h"
#include "game/tutorials/gameplay/rpg_segment_maskers.h"

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>

namespace KTR::Tutorials {

/// The two segments of the battle screen: the battle interface above, the board below.
enum class SegmentFlag : std::int32_t { NONE = 0, RPG = 1, MATCH = 2, ALL = 3 };
BOOST_DESCRIBE_ENUM(SegmentFlag, NONE, RPG, MATCH, ALL)

/// Both segments' touch gates, set up together.
class GameplayTouchMasker : public engine::Component {
public:
    engine::Ref<KTR::Tutorials::MatchSegmentTouchMasker> matchSegmentTouchMasker;
    engine::Ref<KTR::Tutorials::RpgSegmentTouchMasker> rpgSegmentTouchMasker;

    KTR::Tutorials::MatchSegmentTouchMasker& MatchSegmentTouchMasker() const { return *matchSegmentTouchMasker; }
    KTR::Tutorials::RpgSegmentTouchMasker& RpgSegmentTouchMasker() const { return *rpgSegmentTouchMasker; }
    bool IsInitialized() const;

    void Initialize(const GameplayTouchMaskerInitData& data);
    /// Every tile, unit and button takes touches again.
    void ClearStencils();

private:
    std::optional<GameplayTouchMaskerInitData> initData;
};

/// Both segments' dark masks, faded together; it announces when both are fully shown or hidden.
class GameplayVisualMasker : public engine::Component {
public:
    engine::Ref<KTR::Tutorials::RpgSegmentVisualMasker> rpgSegmentVisualMasker;
    engine::Ref<KTR::Tutorials::MatchSegmentVisualMasker> matchSegmentVisualMasker;

    static engine::Event<>& OnMaskShown();
    static engine::Event<>& OnMaskHidden();

    KTR::Tutorials::RpgSegmentVisualMasker& RpgSegmentVisualMasker() const { return *rpgSegmentVisualMasker; }
    KTR::Tutorials::MatchSegmentVisualMasker& MatchSegmentVisualMasker() const { return *matchSegmentVisualMasker; }
    bool IsInitialized() const;

    void Initialize(const GameplayVisualMaskerInitData& data);
    void Play(SegmentFlag segments);
    void PlayReverse(SegmentFlag segments);
    void ClearStencils();
    static bool CheckFlag(SegmentFlag a, SegmentFlag b)
    {
        return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckInitialized() const;
    void SegmentShown();
    void SegmentHidden();

    std::optional<GameplayVisualMaskerInitData> initData;
};

} // namespace KTR::Tutorials
