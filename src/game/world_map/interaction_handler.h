#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

class LevelSelectCameraOrtho;
class LevelSelectCameraPerspective;
class LevelSelectChapterSelection;
class LevelSelectLoadoutPopup;
class LevelSelectManager;
class LevelSelectMasteryPopup;
class Raycaster_LevelSelect;

/// Switches the map's world input with what covers it: on while a region's nodes show, off while
/// the chapter view or a popup is over the map.
class InteractionHandler : public engine::Component {
public:
    engine::Ref<Raycaster_LevelSelect> m_LevelSelectRaycast;
    engine::Ref<LevelSelectCameraOrtho> m_LevelSelectCameraOrtho;
    engine::Ref<LevelSelectCameraPerspective> m_LevelSelectCameraPerspective;
    engine::Ref<LevelSelectChapterSelection> _chapterSelectionInstance;
    engine::Ref<LevelSelectLoadoutPopup> _loadOutPopupInstance;
    engine::Ref<LevelSelectMasteryPopup> _levelSelectMasteryPopup;
    engine::Ref<LevelSelectManager> _levelSelectManager;

    void Initialize();
    /// Drags follow the region view; taps are left as they are.
    void OnNodesShown(bool isNodesShown) { SetCameraInteractable(isNodesShown); }
    void OnMasterPopupShown(bool isShown) { SetWorldInputActive(!isShown); }
    void OnLoadoutShown(bool isShown) { SetWorldInputActive(!isShown); }
    void OnChapterSelectionShown(bool isShown) { SetWorldInputActive(!isShown); }
    void SetWorldInputActive(bool active);
    void SetCameraInteractable(bool interactable);
    void SetRaycastInteractable(bool interactable);

private:
    void Start() override { Initialize(); }
    void OnDestroy() override;
};
