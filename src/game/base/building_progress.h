#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/base/building_instance.h"
#include "game/base/building_object.h"
#include "game/battle_view/hud/world_based_ui_object.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Slider;
class Text;
} // namespace engine::ui
class CurrencyObject;

enum class CurrencyDeltaType { Increase = 0, Decrease = 1 };

/// A widget bound to one building: the info popup's segments and the progress indicators.
class BuildingInfoSubcomponent : public engine::Component {
public:
    engine::Ref<BuildingInstance> _activeInstance;

    virtual void Initialize(BuildingInstance& activeInstance);
    BuildingInstance* activeInstance() const { return _activeInstance.Get(); }
};

/// What a building's indicator shows: an upgrade's progress, its storage, or the active training.
class BuildingProgressIndicator : public BuildingInfoSubcomponent {
public:
    enum class ProgressIllustrator { Upgrade = 0, Resource = 1, Training = 2, Ads = 3, Defense = 4, Null = 5 };

    engine::assets::PictureKey _upgradeSprite;
    engine::assets::PictureKey _adsSprite;
    engine::assets::PictureKey _defenseSprite;
    SpecialBuildingFunction _uniqueFunction = SpecialBuildingFunction::Null;
    ProgressIllustrator _illustratorMode = ProgressIllustrator::Upgrade;
    engine::Ref<engine::ui::Image> _progressIcon;
    engine::Ref<engine::Node> _container;
    /// What the indicator shows and hides; its own node when not set.
    engine::Ref<engine::Node> _visibleRoot;

    void SetUniqueFunction(SpecialBuildingFunction uniqueFunction) { _uniqueFunction = uniqueFunction; }
    void Initialize(BuildingInstance& activeInstance) override;
    void SetupIllustratorMode();
    void SetIcon();
    virtual void UpdateProgress() {}
    virtual void OnClick() {}
    bool IsShown() const;

protected:
    void Update() override { UpdateProgress(); }
    void Show(bool shown);
};

/// The bar form inside the access menu.
class BuildingProgressIndicator_UI : public BuildingProgressIndicator {
public:
    engine::Ref<engine::ui::Image> _progressSlider;
    engine::Ref<engine::ui::Text> _progressLabel;

    void UpdateProgress() override;
};

/// The form over each building; a tap opens the menu, collects or opens the training window.
class BuildingProgressIndicator_World : public BuildingProgressIndicator {
public:
    static constexpr const char* DISPLAY_LABEL_FULL = "FULL";
    static constexpr const char* DISPLAY_LABEL_DONE = "DONE";

    engine::Ref<engine::ui::Image> _fillImage;
    engine::Ref<engine::ui::Text> _displayLabel;
    engine::Ref<WorldBasedUIObject_BaseBuilder> _follower;

    void Initialize(BuildingInstance& activeInstance) override;
    void UpdateProgress() override;
    void OnClick() override;
};

struct BuildingProgressPair {
    engine::Ref<BuildingInstance> buildingInstance;
    engine::Ref<BuildingProgressIndicator_World> progressIndicator;

    void UpdateProgressIndicator() const;
};

/// One indicator per building, made at the base's start and refreshed whenever the base changes.
class BuildingProgressManager : public engine::Component {
public:
    engine::Ref<engine::Node> _parentTransform;
    /// The template an indicator is made from.
    std::string _indicatorTemplate;
    std::vector<BuildingProgressPair> _progressPairInstances;

    void Initialize() {}
    void BuildProgressPairs(const std::vector<engine::Ref<BuildingInstance>>& buildingInstances);
    BuildingProgressPair newPair(BuildingInstance& bi);
    void UpdateProgressPairData();
};

struct SpawnedMessageData {
    std::string msg;

    explicit SpawnedMessageData(std::string message) : msg(std::move(message)) {}
};

struct SpawnedResourceMessageData {
    const CurrencyObject* currencyObject = nullptr;
    int resourceAmount = 0;
    CurrencyDeltaType deltaType = CurrencyDeltaType::Increase;

    SpawnedResourceMessageData(const CurrencyObject* currency, int amount, CurrencyDeltaType delta)
        : currencyObject(currency), resourceAmount(amount), deltaType(delta)
    {
    }
};

/// One text line of a floating message.
class SpawnedBuildingMessage : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::Image> _bg;
    float _lifetime = 0;

    void SetMessage(std::string msg);
};

/// A line with a currency: its icon, the amount and a plus or minus.
class SpawnedBuildingMessage_Resource : public SpawnedBuildingMessage {
public:
    engine::Ref<engine::Node> _icon_Minus;
    engine::Ref<engine::Node> _icon_Plus;
    engine::Ref<engine::ui::Image> _currencyIcon;

    void SetResourceType(const CurrencyObject* co);
    void SetTranscationType(CurrencyDeltaType deltaType);
};

/// A group of floating lines over a building; it rises, fades and destroys itself after its delay.
class SpawnedBuildingMessageGroup : public WorldBasedUIObject_BaseBuilder {
public:
    std::string _resourceMessageTemplate;
    std::string _basicMessageTemplate;
    float _selfDestructDelay = 2.0f;
    engine::Ref<engine::Node> _messageParent;

    SpawnedBuildingMessage& newBasicMessage(const SpawnedMessageData& basicMessageData);
    SpawnedBuildingMessage_Resource& newResourceMessage(const SpawnedResourceMessageData& resourceMessageData);
    void SpawnMessage(const std::vector<SpawnedMessageData>& messages);
    void SpawnResourceMsg(const std::vector<SpawnedResourceMessageData>& messages);
    /// Started when the group is spawned: it fades the group out over its last half second.
    engine::Routine SelfDestruct();
    float age() const { return _age; }

protected:
    void Start() override;
    void UpdatePosition() override;

private:
    engine::RoutineSlot _selfDestruct;
    float _age = 0;
};

/// Makes the floating message groups over buildings.
class BuildingMessageManager : public engine::Component {
public:
    std::string _messageGroupTemplate;
    engine::Ref<engine::Node> _parentTransform;

    SpawnedBuildingMessageGroup& newMessageGroup(BuildingInstance& bi);
    void SpawnMessage(const std::vector<SpawnedMessageData>& messages, BuildingInstance& bi);
    void SpawnMessage(const SpawnedMessageData& message, BuildingInstance& bi);
    void SpawnResourceMsg(const std::vector<SpawnedResourceMessageData>& messages, BuildingInstance& bi);
    void SpawnResourceMsg(const SpawnedResourceMessageData& message, BuildingInstance& bi);
};
