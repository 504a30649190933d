/*
 * Holds the fixed numbers, labels, event and variable names and asset paths of the tutorial
 * framework as compile-time constants. There is no state or logic here, and the inline definitions
 * let many source files include them without clashing.
 */
#pragma once

#include <string_view>

namespace KTR::Tutorials::Constants {

// The four counts of 6 are independent: changing one leaves the others as they are.
inline constexpr int RpgSegmentElementCount = 28;
inline constexpr int CharacterElementCount = 6;
inline constexpr int EnemyElementCount = 6;
inline constexpr int EnemyHpElementCount = 6;
inline constexpr int EnemyCountdownElementCount = 6;

// These messages view whole literals, so they need no allocation and stay valid for the whole run.
// Compare against the constants rather than retyped text, as the punctuation differs: the second
// has no closing "!".
inline constexpr std::string_view UninitializedExceptionMessage = "This is uninitialized!";
inline constexpr std::string_view AlreadyInitializedExceptionMessage = "This is already initialized";
inline constexpr std::string_view InvalidRpgSegmentElementExceptionMessage = "Invalid RPG Segment element!";
inline constexpr std::string_view InvalidAnchorPositionExceptionMessage = "Invalid Anchor position!";

inline constexpr std::string_view FoldoutGroupName = "Controls";
// InitializeEvent below has the same text but is a separate constant, so renaming this button
// label does not rename the event.
inline constexpr std::string_view InitializeButtonName = "Initialize";
inline constexpr std::string_view PlayForwardButtonName = "Play Forward";
inline constexpr std::string_view PlayReverseButtonName = "Play Reverse";
inline constexpr std::string_view SpawnStencilButtonName = "Spawn Stencil";
inline constexpr std::string_view ClearStencilButtonName = "Clear Stencil";
inline constexpr std::string_view SpawnMaskButtonName = "Spawn Mask";
inline constexpr std::string_view ClearMaskButtonName = "Clear Mask";
inline constexpr std::string_view ApplyStencilButtonName = "Apply Stencil";

inline constexpr float DefaultShowHideDuration = 0.33f;
inline constexpr float SwipeAnimationDelay = 0.75f;
inline constexpr float SwipeAnimationDuration = 1.25f;
inline constexpr float SwipeAnimationInterval = 0.25f;

inline constexpr std::string_view ActionCategory = "Tutorial";
// The text starts with "Is" while the constant's name does not; search for both when renaming.
inline constexpr std::string_view HideDetails = "IsHideDetails";
inline constexpr std::string_view HideEvent = "IsHideEvent";
inline constexpr std::string_view InitializeEvent = "Initialize";
inline constexpr std::string_view TutorialTemplateVariable = "TutorialTemplate";
inline constexpr std::string_view CurrentTutorialDataVariable = "CurrentTutorialData";
// Below zero, unlike the show, hide and swipe times above, so code that uses it must allow for a
// negative value.
inline constexpr float TapToContinueDefaultDelay = -1.0f;

inline constexpr std::string_view TutorialDataAssetPath = "Tutorials/TutorialData";
// The five stencil parameter paths repeat the same folder, so moving that folder means changing
// each of them. The paths carry no file extension.
inline constexpr std::string_view SerializedBuildingStencilParameterAssetPath =
    "Tutorials/SerializedStencilParameters/Buildings";
inline constexpr std::string_view SerializedUserInterfaceStencilParameterAssetPath =
    "Tutorials/SerializedStencilParameters/UI";
inline constexpr std::string_view SerializedBuildingCameraStencilParameterAssetPath =
    "Tutorials/SerializedStencilParameters/BuildingCamera";
inline constexpr std::string_view SerializedLevelSelectStencilParameterAssetPath =
    "Tutorials/SerializedStencilParameters/LevelSelect";
inline constexpr std::string_view SerializedRegionSelectStencilParameterAssetPath =
    "Tutorials/SerializedStencilParameters/RegionSelect";
inline constexpr std::string_view TutorialGlobalSettingsAssetPath = "Tutorials/GlobalSettings";
inline constexpr std::string_view OptionsCategory = "Tutorial";

// The two states are floats, not a bool, and go with the parameter named below.
inline constexpr float StencilOn = 1.0f;
inline constexpr float StencilOff = 0.0f;
inline constexpr std::string_view StencilParameter = "_Stencil";

inline constexpr std::string_view PickableButtonIdLabel = "Identifier";
inline constexpr std::string_view PickableElementUndoChange = "Changed id name";
inline constexpr float DefaultPlaneDistance = 10.0f;
// This is the English text itself, not a key to look one up.
inline constexpr std::string_view TapToContinueMessage = "Tap to continue";

} // namespace KTR::Tutorials::Constants
