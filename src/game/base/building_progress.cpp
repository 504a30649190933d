/*
 * Shows building progress and short floating messages above the base's buildings. An indicator is
 * bound to a building by Initialize, which picks a mode from the building's function and state,
 * sets the icon and draws once; Update then redraws fill and label in that same mode. The mode is
 * not chosen again until Initialize runs again, which the manager does for its world indicators
 * through their pairs. Messages take a separate path: a manager makes a group at the building,
 * fills it with lines, and the group ages, fades and destroys itself.
 */
#include "game/base/building_progress.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/base/building_canvas.h"
#include "game/base/building_instance.h"
#include "game/base/training_slot_object.h"
#include "game/base/training_slot_save_data.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/hub/rpg_game_data.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

// Looks the slot up in the player's account on every call, so callers see the current training and
// must test the result for null. The lookup takes no building: indicators in training mode all
// show the same slot.
std::shared_ptr<SaveableTrainingSlot> ActiveTraining()
{
    return TrainingSlotSaveData::Of(RPGGameData::Instance().AccountData()).activeTrainingSlot();
}

/// Hours, minutes and seconds as two-digit fields, after the days and a point when there are any.
std::string StandardSpan(int seconds)
{
    const bool negative = seconds < 0;
    // Widened before taking the absolute value, since the smallest int has no positive counterpart
    // in int.
    const long long total = std::llabs(static_cast<long long>(seconds));
    const long long days = total / 86400;
    std::string text = negative ? "-" : "";
    if (days > 0)
        text += fmt::format("{}.", days);
    // Hours wrap at 24 because whole days were already written: 93784 seconds is 1 day, 2 hours, 3
    // minutes and 4 seconds and reads "1.02:03:04", while -5 reads "-00:00:05".
    text += fmt::format("{:02}:{:02}:{:02}", total / 3600 % 24, total / 60 % 60, total % 60);
    return text;
}

// With no image or an empty key the picture already shown stays in place; nothing is cleared.
void SetPicture(engine::ui::Image* image, const engine::assets::PictureKey& key)
{
    if (image && !key.Empty())
        image->SetSprite(engine::render::Textures::Sprite(key.key));
}

} // namespace

void BuildingInfoSubcomponent::Initialize(BuildingInstance& activeInstance)
{
    _activeInstance = &activeInstance;
}

// The order matters: both the icon and the progress switch on _illustratorMode, so the mode has to
// be settled first. UpdateProgress is virtual, so the first drawing is already that of the derived
// form.
void BuildingProgressIndicator::Initialize(BuildingInstance& activeInstance)
{
    BuildingInfoSubcomponent::Initialize(activeInstance);
    SetupIllustratorMode();
    SetIcon();
    UpdateProgress();
}

// Switches _visibleRoot only. When that is unset the root falls back to the component's own node,
// which is left as it is, so such an indicator stays active whatever is passed.
void BuildingProgressIndicator::Show(bool shown)
{
    engine::Node* root = _visibleRoot ? _visibleRoot.Get() : &Node();
    if (root != &Node())
        root->SetActive(shown);
}

bool BuildingProgressIndicator::IsShown() const
{
    const engine::Node* root = _visibleRoot ? _visibleRoot.Get() : &Node();
    return root->ActiveSelf();
}

// Reads _uniqueFunction, so SetUniqueFunction has to come before Initialize. Without a bound
// building, mode and visibility keep their values.
void BuildingProgressIndicator::SetupIllustratorMode()
{
    BuildingInstance* building = activeInstance();
    if (!building)
        return;
    switch (_uniqueFunction) {
    case SpecialBuildingFunction::Collect:
        if (building->hasCollectibleResource()) {
            _illustratorMode = ProgressIllustrator::Resource;
            Show(true);
        }
        break;
    // A building without a special function has only its upgrade to show, so its indicator is
    // hidden while no upgrade runs.
    case SpecialBuildingFunction::Null:
        if (building->isUpgrading()) {
            _illustratorMode = ProgressIllustrator::Upgrade;
            Show(true);
        } else {
            Show(false);
        }
        break;
    case SpecialBuildingFunction::Train:
        if (ActiveTraining()) {
            _illustratorMode = ProgressIllustrator::Training;
            Show(true);
        } else {
            spdlog::info("[No Active Slot Detcted, defaulting to inactive");
            _illustratorMode = ProgressIllustrator::Null;
            Show(false);
        }
        break;
    default:
        _illustratorMode = ProgressIllustrator::Null;
        Show(false);
        break;
    }
}

void BuildingProgressIndicator::SetIcon()
{
    engine::ui::Image* icon = _progressIcon.Get();
    BuildingInstance* building = activeInstance();
    switch (_illustratorMode) {
    case ProgressIllustrator::Upgrade:
        SetPicture(icon, _upgradeSprite);
        break;
    case ProgressIllustrator::Resource:
        // The produced currency can be missing, as can the building itself; the icon then keeps
        // its picture.
        if (const CurrencyObject* produced = building ? building->producedResource() : nullptr)
            SetPicture(icon, produced->displayIcon);
        break;
    case ProgressIllustrator::Training:
        if (const auto slot = ActiveTraining())
            if (const TrainingSlotObject* training = slot->trainingSlotObject())
                SetPicture(icon, training->displaySprite());
        break;
    case ProgressIllustrator::Ads:
        SetPicture(icon, _adsSprite);
        break;
    case ProgressIllustrator::Defense:
        SetPicture(icon, _defenseSprite);
        break;
    case ProgressIllustrator::Null:
        break;
    }
}

void BuildingProgressIndicator_UI::UpdateProgress()
{
    BuildingInstance* building = activeInstance();
    if (!building)
        return;
    // Only the bar is clamped: a fraction of 1.3 fills it completely, while the label text is
    // passed on unchanged. Either widget may be unset.
    auto show = [this](float fill, std::string text) {
        if (_progressSlider)
            _progressSlider->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
        if (_progressLabel)
            _progressLabel->SetText(std::move(text));
    };
    switch (_illustratorMode) {
    case ProgressIllustrator::Upgrade:
        show(building->upgradePercent(), StandardSpan(building->upgradeTimeRemaining().totalSeconds()));
        break;
    case ProgressIllustrator::Training:
        // The slot is fetched anew on each update, because the training may have ended since the
        // mode was chosen. Bar and label then keep their last values until the next Initialize.
        if (const auto slot = ActiveTraining())
            show(slot->elapsedTimePercent(), slot->timeUntilFinished().ToString(2));
        break;
    case ProgressIllustrator::Resource:
        show(building->collectibleResourcePercent(), std::to_string(building->collectibleResource()));
        break;
    default:
        break;
    }
}

void BuildingProgressIndicator_World::Initialize(BuildingInstance& activeInstance)
{
    BuildingProgressIndicator::Initialize(activeInstance);
    // The follower tracks the child node named "IndicatorAnchor" if the building has one,
    // otherwise the building's own node, so an anchor is optional.
    if (_follower) {
        engine::Node* anchor = activeInstance.Node().Find("IndicatorAnchor");
        _follower->MatchToWorldTransform(anchor ? anchor : &activeInstance.Node());
    }
    BuildingProgressIndicator::Initialize(activeInstance);
}

void BuildingProgressIndicator_World::UpdateProgress()
{
    BuildingInstance* building = activeInstance();
    if (!building)
        return;
    auto show = [this](float fill, std::string text) {
        if (_fillImage)
            _fillImage->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
        if (_displayLabel)
            _displayLabel->SetText(std::move(text));
    };
    switch (_illustratorMode) {
    case ProgressIllustrator::Upgrade: {
        const float fill = building->upgradePercent();
        // The countdown is used only below a full fraction. From 1 on the label reads DONE, so an
        // overdue upgrade does not count into negative time here.
        show(fill, fill >= 1.0f ? DISPLAY_LABEL_DONE : StandardSpan(building->upgradeTimeRemaining().totalSeconds()));
        break;
    }
    case ProgressIllustrator::Training:
        if (const auto slot = ActiveTraining()) {
            const float fill = slot->elapsedTimePercent();
            show(fill, fill >= 1.0f ? std::string(DISPLAY_LABEL_DONE) : slot->timeUntilFinished().ToString(2));
        }
        break;
    case ProgressIllustrator::Resource: {
        const float fill = building->collectibleResourcePercent();
        // Hides the container while storage is nearly empty: 0.04 hides it and 0.05 shows it. This
        // is checked on each update, so it returns by itself as the resource builds up.
        if (_container)
            _container->SetActive(fill >= 0.05f);
        show(fill, fill >= 1.0f ? std::string(DISPLAY_LABEL_FULL) : std::to_string(building->collectibleResource()));
        break;
    }
    default:
        break;
    }
}

// Acts on the mode stored by the last Initialize, not on a fresh look at the building. Taps are
// ignored while the canvas already has an object open, which keeps a second window or a collection
// from starting behind it.
void BuildingProgressIndicator_World::OnClick()
{
    spdlog::info("[World Progress] OnClick");
    BuildingInstance* building = activeInstance();
    BuildingCanvasManager* canvas = BuildingCanvasManager::Instance();
    if (!building || !canvas || canvas->isCanvasObjectActive())
        return;
    switch (_illustratorMode) {
    case ProgressIllustrator::Upgrade:
        canvas->Open_AccessMenu(*building, building->specialFunction());
        break;
    case ProgressIllustrator::Resource:
        building->TryCollectResources();
        break;
    case ProgressIllustrator::Training:
        canvas->Open_FunctionWindow(*building, SpecialBuildingFunction::Train);
        break;
    default:
        break;
    }
}

// Runs the full Initialize rather than UpdateProgress, because only that chooses the mode again,
// for example after an upgrade has started or ended. A pair with either side missing is skipped.
void BuildingProgressPair::UpdateProgressIndicator() const
{
    if (BuildingInstance* building = buildingInstance.Get())
        if (BuildingProgressIndicator_World* indicator = progressIndicator.Get())
            indicator->Initialize(*building);
}

// Appends to the pairs already held, so calling it again with the same buildings makes a second
// indicator for each of them.
void BuildingProgressManager::BuildProgressPairs(const std::vector<engine::Ref<BuildingInstance>>& buildingInstances)
{
    for (const auto& building : buildingInstances)
        if (BuildingInstance* live = building.Get())
            _progressPairInstances.push_back(newPair(*live));
}

BuildingProgressPair BuildingProgressManager::newPair(BuildingInstance& bi)
{
    engine::Node& node = engine::World::Current().Instantiate(_indicatorTemplate, _parentTransform.Get());
    node.SetName("Indicator_" + bi.Node().Name());
    auto* indicator = node.Get<BuildingProgressIndicator_World>();
    if (indicator) {
        // The function must be set before Initialize, which derives the mode from it.
        indicator->SetUniqueFunction(bi.specialFunction());
        indicator->Initialize(bi);
    }
    // The pair is returned even when the template has no world indicator; its empty reference
    // makes later refreshes pass over it.
    return {&bi, indicator};
}

void BuildingProgressManager::UpdateProgressPairData()
{
    for (const BuildingProgressPair& pair : _progressPairInstances)
        pair.UpdateProgressIndicator();
}

void SpawnedBuildingMessage::SetMessage(std::string msg)
{
    if (_text)
        _text->SetText(std::move(msg));
}

void SpawnedBuildingMessage_Resource::SetResourceType(const CurrencyObject* co)
{
    if (co)
        SetPicture(_currencyIcon.Get(), co->displayIcon);
}

// Exactly one of the two signs is active for either delta type, so a line never shows both.
void SpawnedBuildingMessage_Resource::SetTranscationType(CurrencyDeltaType deltaType)
{
    if (_icon_Plus)
        _icon_Plus->SetActive(deltaType == CurrencyDeltaType::Increase);
    if (_icon_Minus)
        _icon_Minus->SetActive(deltaType == CurrencyDeltaType::Decrease);
}

SpawnedBuildingMessage& SpawnedBuildingMessageGroup::newBasicMessage(const SpawnedMessageData& basicMessageData)
{
    engine::Node& node = engine::World::Current().Instantiate(_basicMessageTemplate, _messageParent.Get());
    node.SetActive(true);
    auto& line = node.Require<SpawnedBuildingMessage>();
    line.SetMessage(basicMessageData.msg);
    return line;
}

SpawnedBuildingMessage_Resource&
SpawnedBuildingMessageGroup::newResourceMessage(const SpawnedResourceMessageData& resourceMessageData)
{
    engine::Node& node = engine::World::Current().Instantiate(_resourceMessageTemplate, _messageParent.Get());
    node.SetActive(true);
    auto& line = node.Require<SpawnedBuildingMessage_Resource>();
    // The amount is printed as given and the direction comes from deltaType alone: 50 with
    // Decrease reads "50" beside the minus icon.
    line.SetMessage(std::to_string(resourceMessageData.resourceAmount));
    line.SetResourceType(resourceMessageData.currencyObject);
    line.SetTranscationType(resourceMessageData.deltaType);
    return line;
}

void SpawnedBuildingMessageGroup::SpawnMessage(const std::vector<SpawnedMessageData>& messages)
{
    for (const auto& message : messages)
        newBasicMessage(message);
}

void SpawnedBuildingMessageGroup::SpawnResourceMsg(const std::vector<SpawnedResourceMessageData>& messages)
{
    for (const auto& message : messages)
        newResourceMessage(message);
}

void SpawnedBuildingMessageGroup::Start()
{
    _selfDestruct.Restart(this, SelfDestruct());
}

engine::Routine SpawnedBuildingMessageGroup::SelfDestruct()
{
    auto* fade = Node().Get<engine::ui::CanvasGroup>();
    // The fade takes the last half second: with a delay of 2 it starts at 1.5, and at age 1.75
    // alpha is 0.5. A delay under half a second starts fading at once and ends before alpha
    // reaches 0.
    const float fadeFrom = std::max(0.0f, _selfDestructDelay - 0.5f);
    while (_age < _selfDestructDelay) {
        co_await engine::NextFrame();
        // _age also drives the upward drift in UpdatePosition, so fade and movement share one
        // clock.
        _age += engine::Time().DeltaTime();
        if (fade && _age > fadeFrom)
            fade->SetAlpha(std::clamp(1.0f - (_age - fadeFrom) / 0.5f, 0.0f, 1.0f));
    }
    Node().Destroy();
}

void SpawnedBuildingMessageGroup::UpdatePosition()
{
    WorldBasedUIObject_BaseBuilder::UpdatePosition();
    // The group drifts up as it fades.
    if (engine::ui::RectTransform* rect = rectTransform())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2{0, 60.0f * _age});
}

SpawnedBuildingMessageGroup& BuildingMessageManager::newMessageGroup(BuildingInstance& bi)
{
    engine::Node& node = engine::World::Current().Instantiate(_messageGroupTemplate, _parentTransform.Get());
    node.SetActive(true);
    auto& group = node.Require<SpawnedBuildingMessageGroup>();
    engine::Node* anchor = bi.Node().Find("MessageAnchor");
    group.MatchToWorldTransform(anchor ? anchor : &bi.Node());
    return group;
}

// Messages passed together share one group and so rise and fade as one; separate calls make
// separate groups. An empty list still makes a group, which holds no lines and ends after its
// delay.
void BuildingMessageManager::SpawnMessage(const std::vector<SpawnedMessageData>& messages, BuildingInstance& bi)
{
    newMessageGroup(bi).SpawnMessage(messages);
}

// Wraps the single message in a list so that both overloads build their group the same way.
void BuildingMessageManager::SpawnMessage(const SpawnedMessageData& message, BuildingInstance& bi)
{
    SpawnMessage(std::vector<SpawnedMessageData>{message}, bi);
}

void BuildingMessageManager::SpawnResourceMsg(const std::vector<SpawnedResourceMessageData>& messages,
                                              BuildingInstance& bi)
{
    newMessageGroup(bi).SpawnResourceMsg(messages);
}

void BuildingMessageManager::SpawnResourceMsg(const SpawnedResourceMessageData& message, BuildingInstance& bi)
{
    SpawnResourceMsg(std::vector<SpawnedResourceMessageData>{message}, bi);
}
