/*
 * Fills and opens a result popup in two stages. Show stores the data and the callback, sets up the
 * layout with the cards hidden, and starts a timed routine; that routine later turns on the kind's
 * effect and both cards together. Hide undoes this in turn: back key, container, routine, then the
 * callback. The two derived popups reuse this flow, and the hero one also moves the viewer's
 * camera.
 */
#include "game/heroes/viewer/power_up_successful.h"

#include "engine/scene/node.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/heroes/viewer/card_viewer_camera.h"
#include "game/shell/app_event_listener.h"

bool CardModelViewer_PowerUpSuccessful::Shown() const
{
    return container && container->ActiveSelf();
}

void CardModelViewer_PowerUpSuccessful::Start()
{
    // A Show with data may run before Start; beforeData is then set and the popup stays open.
    if (!beforeData && container)
        container->SetActive(false);
}

void CardModelViewer_PowerUpSuccessful::StopEffects()
{
    for (auto& effect : particles)
        if (effect)
            effect->SetActive(false);
}

void CardModelViewer_PowerUpSuccessful::Show(std::shared_ptr<SaveableInstancedData> before,
                                             std::shared_ptr<SaveableInstancedData> after, PlayType playType,
                                             std::function<void()> back)
{
    StopEffects();
    beforeData = std::move(before);
    afterData = std::move(after);
    onBackClicked = std::move(back);
    if (levelLayout)
        levelLayout->SetActive(playType == PlayType::PowerUp);
    if (rankLayout)
        rankLayout->SetActive(playType != PlayType::PowerUp);
    // For RankUp, index 1 is turned on while 0 and 2 are turned off.
    for (std::size_t kind = 0; kind < titles.size(); ++kind)
        if (titles[kind])
            titles[kind]->SetActive(kind == static_cast<std::size_t>(playType));
    for (auto* card : {beforeCard.Get(), afterCard.Get()})
        if (card)
            card->Node().SetActive(false);
    if (container)
        container->SetActive(true);
    // The back key closes the popup as its button does, back to the viewer, rather than the viewer beneath.
    auto& backKey = AppEventListener::Instance();
    // Removing first keeps a second Show, without a Hide between, from registering this popup
    // twice.
    backKey.RemovePopupBackButtonEvent(this);
    backKey.AddPopupBackButtonEvent(this, [self = engine::Ref(this)] {
        if (self && self->Shown())
            self->Hide();
    });
    if (beforeCard)
        beforeCard->Initialize(beforeData, 0, 1, {});
    if (afterCard)
        afterCard->Initialize(afterData, 0, 1, {});
    // Hidden again after Initialize, so the cards stay unseen until UpdateToAfterData whatever
    // Initialize did to their nodes.
    for (auto* card : {beforeCard.Get(), afterCard.Get()})
        if (card)
            card->Node().SetActive(false);
    animation.Restart(this, Play(playType));
}

engine::Routine CardModelViewer_PowerUpSuccessful::Play(PlayType playType)
{
    co_await engine::Seconds{revealDelay};
    PlayParticles(playType);
}

void CardModelViewer_PowerUpSuccessful::PlayParticles(PlayType playType)
{
    // A kind without an effect still reveals the cards.
    if (auto& effect = particles[static_cast<std::size_t>(playType)])
        effect->SetActive(true);
    UpdateToAfterData();
}

void CardModelViewer_PowerUpSuccessful::UpdateToAfterData()
{
    for (auto* card : {beforeCard.Get(), afterCard.Get()})
        if (card)
            card->Node().SetActive(true);
}

void CardModelViewer_PowerUpSuccessful::Hide()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    if (container)
        container->SetActive(false);
    animation.Stop();
    // The callback is moved to a local and runs last, so it may open this popup again: the new
    // callback does not overwrite the running one, and no later step here closes the popup.
    if (auto back = std::move(onBackClicked))
        back();
}

void CardModelViewer_PowerUpSuccessful_Character::Show(std::shared_ptr<SaveableInstancedData> before,
                                                       std::shared_ptr<SaveableInstancedData> after, PlayType playType,
                                                       std::function<void()> back)
{
    CardModelViewer_PowerUpSuccessful::Show(std::move(before), std::move(after), playType, std::move(back));
    // The popup is already open here, so a missing viewer or camera costs just the camera move.
    if (auto viewer = *CardModelViewer_Character::Instance)
        if (viewer->cameraTransition)
            viewer->cameraTransition->PlayTransitionTo({0, 0, 0}, 0);
}

void CardModelViewer_PowerUpSuccessful_Equipable::Show(std::shared_ptr<SaveableInstancedData> before,
                                                       std::shared_ptr<SaveableInstancedData> after, PlayType playType,
                                                       std::function<void()> back)
{
    CardModelViewer_PowerUpSuccessful::Show(std::move(before), std::move(after), playType, std::move(back));
}
