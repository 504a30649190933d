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

void PlaceAtStart(const ClashMove& move)
{
    if (move.rect)
        move.rect->SetAnchoredPosition(move.startPos);
}

engine::anim::Tween Slide(const ClashMove& move)
{
    if (!move.rect)
        return {};
    return engine::anim::AnchorPos(*move.rect, move.endPos, move.duration).SetDelay(move.delay).SetEase(move.ease);
}

/// Moves a strip towards `end` by at most `step`; from within a hair of it, back to `start`.
void Scroll(engine::ui::RectTransform& rect, glm::vec2 start, glm::vec2 end, float step)
{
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

std::array<ClashStrip*, 4> ArenaClash::Strips()
{
    return {&warningLinesTop, &warningTextTop, &warningLinesBottom, &warningTextBottom};
}

void ArenaClash::Play(std::function<void()> onFinish)
{
    onClashAnimationFinished = std::move(onFinish);
    willMarquee = false;
    for (const ClashMove* move : {&playerRoster, &opponentRoster, &warningBGTop, &warningBGBottom})
        PlaceAtStart(*move);
    for (ClashStrip* strip : Strips()) {
        PlaceAtStart(*strip);
        if (strip->copy)
            strip->copy->SetAnchoredPosition(strip->startPos);
    }
    Node().SetActive(true);

    Slide(playerRoster).OnComplete(this, &ArenaClash::RosterArrived);
    Slide(opponentRoster);
    Slide(warningBGTop);
    Slide(warningLinesTop).OnComplete(this, &ArenaClash::StartMarquee);
    Slide(warningTextTop);
    Slide(warningBGBottom);
    Slide(warningLinesBottom);
    Slide(warningTextBottom);
}

void ArenaClash::RosterArrived()
{
    if (!onClashAnimationFinished)
        return;
    auto finish = std::move(onClashAnimationFinished);
    onClashAnimationFinished = nullptr;
    finish();
}

void ArenaClash::Update()
{
    if (!willMarquee)
        return;
    const float step = warningMarqueeSpeed * engine::Time().DeltaTime();
    for (ClashStrip* strip : Strips())
        for (const auto& rect : {strip->rect, strip->copy})
            if (rect)
                Scroll(*rect, strip->startPos, strip->marqueeEndPos, step);
}

} // namespace Brelvik::Tavorin::Arena
