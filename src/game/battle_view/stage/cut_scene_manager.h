#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/definitions/character_animation_data.h"

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CharacterInstance;
namespace engine {
class Pool;
}
namespace engine::anim {
class Animator;
class Figure;
} // namespace engine::anim

/// A full-screen character cut-scene: the unit's model, lent by a pool, plays its skill while a
/// camera of its own flies in and out along two presets; the skip button ends it at once. Scene
/// data decides when it is shown; the battle's skills use the skill cut-scene instead.
class CutSceneManager : public UIListenerHandler {
public:
    /// The camera's moves; each is also the name of a state of the camera's animator.
    enum class AnimationPreset : std::int32_t {
        ZoomOutBackToFront,
        ZoomInFrontToBack,
        ZoomOutRightToLeft,
        ZoomInLeftToRight,
        ZoomOutLeftToRight,
        ZoomInRightToLeft,
        ZoomOutDownToTop,
        ZoomInTopToDown,
        Rotate180
    };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationPreset, ZoomOutBackToFront, ZoomInFrontToBack, ZoomOutRightToLeft,
                               ZoomInLeftToRight, ZoomOutLeftToRight, ZoomInRightToLeft, ZoomOutDownToTop,
                               ZoomInTopToDown, Rotate180)

    static CutSceneManager* Instance();
    static constexpr const char* renderLayer = "CutSceneLayer";

    /// The cut-scene camera's animator.
    engine::Ref<engine::anim::Animator> targetCamAnim;
    /// Lends the model template and takes it back.
    engine::Ref<engine::Pool> spawnPool;
    std::string modelTemplate = "CutSceneModel";
    /// The cut-scene's interface, with the skip button.
    engine::Ref<engine::Node> frontCanvas;
    /// The state names the lent model plays; its skill plays between the camera's two moves.
    CharacterAnimationData characterAnimationData;

    /// Zooms out from behind on the way in and in towards the back on the way out.
    void Show(CharacterInstance& characterInstance, std::function<void()> hideCallBack);
    /// Nothing happens for a unit whose definition has no world model.
    void Show(CharacterInstance& characterInstance, AnimationPreset cameraIn, AnimationPreset cameraOut,
              std::function<void()> hideCallBack);
    /// Hides the interface and the camera, returns the model and runs the callbacks once.
    void HideInstant();
    bool isShowing() const;

protected:
    void Awake() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    engine::Routine Hide(AnimationPreset cameraOut);
    float CameraStateLength() const;

    std::vector<std::function<void()>> hideCallBack;
    engine::RoutineSlot hideCoroutine;
    engine::Ref<engine::anim::Figure> charAnim;
    engine::Ref<engine::Node> lentModel;
};
