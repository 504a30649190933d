/*
 * Fills the two rosters with hero portraits, slides the intro's pieces into place and then keeps
 * the warning strips scrolling. Play puts the pieces at their start positions and gives each main
 * rectangle a tween; two of those tweens report back. The player's roster arriving runs the
 * caller's callback, and the top lines arriving sets willMarquee, which lets Update begin to
 * scroll. Play and Update both work from the table that Moves builds, so a new moving piece needs
 * a row there.
 */
#include "game/competitive/arena/arena_clash.h"

#include "engine/animation/ui_tweens.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/competitive/arena/arena_player.h"
#include "game/data/save/saveable_character_data.h"

#include <glm/geometric.hpp>

namespace Brelvik::Tavorin::Arena {

namespace {

/// Moves a strip towards `end` by at most `step`; from within a hair of it, back to `start`.
void Scroll(engine::ui::RectTransform& rect, glm::vec2 start, glm::vec2 end, float step)
{
    // A strip close to its end lands exactly on it, and the next call sends it back. With end at
    // 100, a strip at 95 and a step of 10, the distance 5 is within the step, so it is set to 100;
    // the next call finds distance 0 and puts it at start.
    const glm::vec2 at = rect.AnchoredPosition();
    const glm::vec2 left = end - at;
    const float distance = glm::length(left);
    if (distance < 0.001f)
        rect.SetAnchoredPosition(start);
    else
        rect.SetAnchoredPosition(distance <= step ? end : at + left / distance * step);
}

} // namespace

void ArenaClash::InitParty(const ArenaParty& party, const std::vector<engine::Ref<engine::ui::Image>>& avatars,
                           const std::vector<engine::Ref<engine::Node>>& masks)
{
    // Lists shorter than the slot count and unset entries are skipped. An empty slot only hides
    // its mask: the avatar keeps the sprite it had.
    for (std::size_t i = 0; i < ArenaParty::SlotCount; ++i) {
        const auto& hero = party.slots.saveableCharacters[i];
        const ::CharacterObject* definition = hero ? hero->CharacterObject() : nullptr;
        if (definition && i < avatars.size() && avatars[i]) {
            const auto portrait = definition->character.displayStats.GetPortraitWholeBody(hero->tier());
            avatars[i]->SetSprite(engine::render::Textures::Sprite(portrait.key));
        }
        if (i < masks.size() && masks[i])
            masks[i]->SetActive(definition != nullptr);
    }
}

void ArenaClash::InitPlayerParty(const ArenaParty& party)
{
    InitParty(party, playerCharacterAvatar, playerCharacterAvatarMask);
}

void ArenaClash::InitOpponentParty(const ArenaParty& party)
{
    InitParty(party, opponentCharacterAvatar, opponentCharacterAvatarMask);
}

void ArenaClash::Init(const ArenaParty& playerParty, const ArenaParty& opponentParty)
{
    InitPlayerParty(playerParty);
    InitOpponentParty(opponentParty);
}

// Rows hold the addresses of this component's fields, so they read the current values and must not
// outlive the component. A row has either both a copy and a marquee end or neither; Update relies
// on that when it dereferences the copy's address unchecked.
std::array<ArenaClash::ClashMove, 8> ArenaClash::Moves()
{
    return {ClashMove{&playerRoster, nullptr, &playerRosterStartPos, &playerRosterEndPos, nullptr,
                      &playerRosterAnimDuration, &playerRosterAnimDelay, &playerRosterEase},
            ClashMove{&opponentRoster, nullptr, &opponentRosterStartPos, &opponentRosterEndPos, nullptr,
                      &opponentRosterAnimDuration, &opponentRosterAnimDelay, &opponentRosterEase},
            ClashMove{&warningBGTop, nullptr, &warningBGTopStartPos, &warningBGTopEndPos, nullptr,
                      &warningBGTopAnimDuration, &warningBGTopAnimDelay, &warningBGTopEase},
            ClashMove{&warningLinesTop, &warningLinesTop2, &warningLinesTopStartPos, &warningLinesTopEndPos,
                      &warningLinesTopMarqueeEndPos, &warningLinesTopAnimDuration, &warningLinesTopAnimDelay,
                      &warningLinesTopEase},
            ClashMove{&warningTextTop, &warningTextTop2, &warningTextTopStartPos, &warningTextTopEndPos,
                      &warningTextTopMarqueeEndPos, &warningTextTopAnimDuration, &warningTextTopAnimDelay,
                      &warningTextTopEase},
            ClashMove{&warningBGBottom, nullptr, &warningBGBottomStartPos, &warningBGBottomEndPos, nullptr,
                      &warningBGBottomAnimDuration, &warningBGBottomAnimDelay, &warningBGBottomEase},
            ClashMove{&warningLinesBottom, &warningLinesBottom2, &warningLinesBottomStartPos, &warningLinesBottomEndPos,
                      &warningLinesBottomMarqueeEndPos, &warningLinesBottomAnimDuration, &warningLinesBottomAnimDelay,
                      &warningLinesBottomEase},
            ClashMove{&warningTextBottom, &warningTextBottom2, &warningTextBottomStartPos, &warningTextBottomEndPos,
                      &warningTextBottomMarqueeEndPos, &warningTextBottomAnimDuration, &warningTextBottomAnimDelay,
                      &warningTextBottomEase}};
}

void ArenaClash::Play(std::function<void()> onFinish)
{
    // The callback hangs on the player's roster tween, so it needs playerRoster to be set.
    onClashAnimationFinished = std::move(onFinish);
    // Stops the scroll of an earlier run, which would otherwise move the strips while their
    // entrance tweens do.
    willMarquee = false;
    const auto moves = Moves();
    for (const ClashMove& move : moves) {
        for (auto* rect : {move.rect, move.copy})
            if (rect && *rect)
                (*rect)->SetAnchoredPosition(*move.startPos);
    }
    Node().SetActive(true);
    // The second copies of the strips wait at the start until the scroll.
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const ClashMove& move = moves[i];
        if (!*move.rect)
            continue;
        // Only the main rectangle is tweened. Its copy stays at the start, so the two begin the
        // scroll apart by the distance from startPos to endPos.
        auto tween = engine::anim::AnchorPos(**move.rect, *move.endPos, *move.duration)
                         .SetDelay(*move.delay)
                         .SetEase(*move.ease);
        // Compares addresses of fields, not the rectangles they refer to, to find the two rows
        // whose arrival matters.
        if (move.rect == &playerRoster)
            tween.OnComplete(this, &ArenaClash::RosterArrived);
        else if (move.rect == &warningLinesTop)
            tween.OnComplete(this, &ArenaClash::StartMarquee);
    }
}

void ArenaClash::RosterArrived()
{
    if (!onClashAnimationFinished)
        return;
    // The callback is taken out of the field before it runs, so it may call Play again: a new
    // callback stored during the call is not wiped afterwards. The explicit null is needed because
    // a moved-from std::function has an unspecified state.
    auto finish = std::move(onClashAnimationFinished);
    onClashAnimationFinished = nullptr;
    finish();
}

void ArenaClash::Update()
{
    if (!willMarquee)
        return;
    // Scaling by the frame time keeps the speed independent of the frame rate: at 200 units a
    // second, a frame of 0.02 seconds moves a strip 4 units.
    const float step = warningMarqueeSpeed * engine::Time().DeltaTime();
    for (const ClashMove& move : Moves()) {
        if (move.marqueeEndPos == nullptr)
            continue;
        for (auto* rect : {move.rect, move.copy})
            if (*rect)
                Scroll(**rect, *move.startPos, *move.marqueeEndPos, step);
    }
}

} // namespace Brelvik::Tavorin::Arena
