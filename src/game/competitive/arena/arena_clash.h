/*
 * Declares the intro's component: the rectangles it moves, the settings of each move, and the
 * calls that fill and start it. Each moving piece has a start, an end, a duration, a delay and an
 * ease; the line and text strips add a second copy and a marquee end. Init or its two halves set
 * the portraits, Play runs the entrance, and Update takes over the strips once willMarquee is set.
 */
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

// Passed only by reference here, so the declaration is enough; code that reads a party needs the
// full type.
struct ArenaParty;

/// The versus intro of the lobby: both rosters slide in between two scrolling warning bands.
class ArenaClash : public engine::Component {
public:
    /// One portrait and one mask per hero slot; a mask shows while its slot holds a hero.
    std::vector<engine::Ref<engine::ui::Image>> playerCharacterAvatar;
    // Runs parallel to the avatar list: the same index means the same hero slot.
    std::vector<engine::Ref<engine::Node>> playerCharacterAvatarMask;
    engine::Ref<engine::ui::RectTransform> playerRoster;
    glm::vec2 playerRosterStartPos{0, 0};
    glm::vec2 playerRosterEndPos{0, 0};
    float playerRosterAnimDuration = 0.6f;
    float playerRosterAnimDelay = 0;
    // OutBack runs a little past the end position and settles back, unlike the OutCubic of the
    // bands.
    engine::anim::Ease playerRosterEase = engine::anim::Ease::OutBack;
    std::vector<engine::Ref<engine::ui::Image>> opponentCharacterAvatar;
    std::vector<engine::Ref<engine::Node>> opponentCharacterAvatarMask;
    engine::Ref<engine::ui::RectTransform> opponentRoster;
    glm::vec2 opponentRosterStartPos{0, 0};
    glm::vec2 opponentRosterEndPos{0, 0};
    float opponentRosterAnimDuration = 0.6f;
    float opponentRosterAnimDelay = 0;
    engine::anim::Ease opponentRosterEase = engine::anim::Ease::OutBack;
    engine::Ref<engine::ui::RectTransform> warningBGTop;
    glm::vec2 warningBGTopStartPos{0, 0};
    glm::vec2 warningBGTopEndPos{0, 0};
    // Shorter than the 0.45 of the lines and text, so with equal delays the background is in place
    // before they are.
    float warningBGTopAnimDuration = 0.35f;
    float warningBGTopAnimDelay = 0;
    engine::anim::Ease warningBGTopEase = engine::anim::Ease::OutCubic;
    engine::Ref<engine::ui::RectTransform> warningLinesTop;
    // Follows the first strip during the scroll, to fill the space it leaves when it jumps back to
    // the start.
    engine::Ref<engine::ui::RectTransform> warningLinesTop2;
    glm::vec2 warningLinesTopStartPos{0, 0};
    glm::vec2 warningLinesTopEndPos{0, 0};
    // Where a scrolling strip wraps to its start. If start, end and marquee end are 0, 1000 and
    // 2000, the scroll begins with the strips at 1000 and 0; when the first reaches 2000 the
    // second is at 1000, and the first returns to 0, so the spacing repeats.
    glm::vec2 warningLinesTopMarqueeEndPos{0, 0};
    float warningLinesTopAnimDuration = 0.45f;
    // The top lines' arrival starts the scroll of all four strip pairs. If another strip's delay
    // and duration add up to more than this one's, its tween and the scroll move it at the same
    // time.
    float warningLinesTopAnimDelay = 0;
    engine::anim::Ease warningLinesTopEase = engine::anim::Ease::OutCubic;
    engine::Ref<engine::ui::RectTransform> warningTextTop;
    engine::Ref<engine::ui::RectTransform> warningTextTop2;
    glm::vec2 warningTextTopStartPos{0, 0};
    glm::vec2 warningTextTopEndPos{0, 0};
    glm::vec2 warningTextTopMarqueeEndPos{0, 0};
    float warningTextTopAnimDuration = 0.45f;
    float warningTextTopAnimDelay = 0;
    engine::anim::Ease warningTextTopEase = engine::anim::Ease::OutCubic;
    engine::Ref<engine::ui::RectTransform> warningBGBottom;
    glm::vec2 warningBGBottomStartPos{0, 0};
    glm::vec2 warningBGBottomEndPos{0, 0};
    float warningBGBottomAnimDuration = 0.35f;
    float warningBGBottomAnimDelay = 0;
    engine::anim::Ease warningBGBottomEase = engine::anim::Ease::OutCubic;
    engine::Ref<engine::ui::RectTransform> warningLinesBottom;
    engine::Ref<engine::ui::RectTransform> warningLinesBottom2;
    glm::vec2 warningLinesBottomStartPos{0, 0};
    glm::vec2 warningLinesBottomEndPos{0, 0};
    glm::vec2 warningLinesBottomMarqueeEndPos{0, 0};
    float warningLinesBottomAnimDuration = 0.45f;
    float warningLinesBottomAnimDelay = 0;
    engine::anim::Ease warningLinesBottomEase = engine::anim::Ease::OutCubic;
    engine::Ref<engine::ui::RectTransform> warningTextBottom;
    engine::Ref<engine::ui::RectTransform> warningTextBottom2;
    glm::vec2 warningTextBottomStartPos{0, 0};
    glm::vec2 warningTextBottomEndPos{0, 0};
    glm::vec2 warningTextBottomMarqueeEndPos{0, 0};
    float warningTextBottomAnimDuration = 0.45f;
    float warningTextBottomAnimDelay = 0;
    engine::anim::Ease warningTextBottomEase = engine::anim::Ease::OutCubic;
    /// Canvas units a second.
    float warningMarqueeSpeed = 200;
    // Cleared by Play, set when the top lines arrive; Update does nothing while it is false.
    bool willMarquee = false;
    // Holds the callback only from Play until the player's roster arrives.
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
    /// One moving rectangle of the intro, seen through its fields; strips scroll with a second copy.
    struct ClashMove {
        // The address is set in every row, but the reference it points to may be empty and is
        // tested before use.
        engine::Ref<engine::ui::RectTransform>* rect;
        engine::Ref<engine::ui::RectTransform>* copy;
        glm::vec2* startPos;
        glm::vec2* endPos;
        // Null marks a piece that stays at its end position instead of scrolling.
        glm::vec2* marqueeEndPos;
        float* duration;
        float* delay;
        engine::anim::Ease* ease;
    };

    void RosterArrived();
    void StartMarquee() { willMarquee = true; }
    /// In the order the intro starts them: the rosters, then each band's background, lines and text.
    std::array<ClashMove, 8> Moves();
};

} // namespace Brelvik::Tavorin::Arena
