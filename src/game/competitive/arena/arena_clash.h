#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

namespace Brelvik::Tavorin::Arena {

struct ArenaParty;

/// One rectangle of the versus intro that slides from its start to its end position.
struct ClashMove {
    engine::Ref<engine::ui::RectTransform> rect;
    glm::vec2 startPos{0, 0};
    glm::vec2 endPos{0, 0};
    float duration = 0.5f;
    float delay = 0;
    engine::anim::Ease ease = engine::anim::Ease::OutQuad;
};

/// A strip of a warning band that scrolls without end once the intro has brought it in: the strip and its second
/// copy run towards the marquee end and jump back to the start when they reach it.
struct ClashStrip : ClashMove {
    engine::Ref<engine::ui::RectTransform> copy;
    glm::vec2 marqueeEndPos{0, 0};
};

/// The versus intro of the lobby: both rosters slide in between two scrolling warning bands.
class ArenaClash : public engine::Component {
public:
    /// One portrait and one mask per hero slot; a mask shows while its slot holds a hero.
    std::vector<engine::Ref<engine::ui::Image>> playerCharacterAvatar;
    std::vector<engine::Ref<engine::Node>> playerCharacterAvatarMask;
    ClashMove playerRoster;
    std::vector<engine::Ref<engine::ui::Image>> opponentCharacterAvatar;
    std::vector<engine::Ref<engine::Node>> opponentCharacterAvatarMask;
    ClashMove opponentRoster;
    ClashMove warningBGTop;
    ClashStrip warningLinesTop;
    ClashStrip warningTextTop;
    ClashMove warningBGBottom;
    ClashStrip warningLinesBottom;
    ClashStrip warningTextBottom;
    /// Canvas units a second.
    float warningMarqueeSpeed = 200;
    bool willMarquee = false;
    std::function<void()> onClashAnimationFinished;

    void InitPlayerParty(const ArenaParty& party);
    void InitOpponentParty(const ArenaParty& party);
    void Init(const ArenaParty& playerParty, const ArenaParty& opponentParty);
    /// Starts the intro; `onFinish` runs once, when the player's roster has arrived.
    void Play(std::function<void()> onFinish);

protected:
    void Update() override;

private:
    static void InitParty(const ArenaParty& party, const std::vector<engine::Ref<engine::ui::Image>>& avatars,
                          const std::vector<engine::Ref<engine::Node>>& masks);
    void RosterArrived();
    void StartMarquee() { willMarquee = true; }
    std::array<ClashStrip*, 4> Strips();
};

} // namespace Brelvik::Tavorin::Arena
