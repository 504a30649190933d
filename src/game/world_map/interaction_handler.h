#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

class LevelSelectCameraOrtho;
class LevelSelectChapterSelection;
class LevelSelectManager;
class LevelSelectMasteryPopup;

/// Switches the map's drag input with what covers it: on while a region's nodes show, off while
/// the chapter view or a popup is over the map.
class InteractionHandler : public engine::Component {
public:
    engine::Ref<LevelSelectCameraOrtho> m_LevelSelectCameraOrtho;
    engine::Ref<LevelSelectChapterSelection> _chapterSelectionInstance;
    engine::Ref<LevelSelectManager> _levelSelectManager;
    engine::Ref<LevelSelectMasteryPopup> _levelSelectMasteryPopup;

    void OnNodesShown(bool isNodesShown);
    void OnChapterSelectionShown(bool isShown);
    void OnMasterPopupShown(bool isShown) { SetCameraInteractable(!isShown); }
    void SetWorldInputActive(bool active) { SetCameraInteractable(active); }
    void SetCameraInteractable(bool interactable);

private:
    void Start() override;
    void OnDestroy() override;
};
