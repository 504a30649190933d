/*
 * Runs a character cut-scene on a pooled model with a camera and interface of its own. Show checks
 * its inputs, queues the callback, dresses the model and starts the Hide routine. Hide waits out
 * the first camera move, the skill clip and the second camera move. Its end and the skip button
 * both finish in HideInstant, which returns the model and empties the callback queue. Instance has
 * nothing to give until Awake has run.
 */
#include "game/battle_view/stage/cut_scene_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/figure.h"
#include "engine/render/layers.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/units/character_instance_renderer.h"
#include "game/data/definitions/character_object.h"

#include <boost/describe/enum_to_string.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {
engine::Static<engine::Ref<CutSceneManager>> instance;

// The enumerator's spelling is the state name sent to the animator, so renaming one means renaming
// its state too. A value outside the described list gives an empty name.
std::string StateName(CutSceneManager::AnimationPreset preset)
{
    return boost::describe::enum_to_string(preset, "");
}
} // namespace

CutSceneManager* CutSceneManager::Instance()
{
    return instance->Get();
}

void CutSceneManager::Awake()
{
    *instance = this;
    if (targetCamAnim)
        targetCamAnim->Node().SetActive(false);
    if (frontCanvas)
        frontCanvas->SetActive(false);
}

// Judged by the interface alone: without a frontCanvas the answer is false even while the camera
// and model are running.
bool CutSceneManager::isShowing() const
{
    return frontCanvas && frontCanvas->ActiveSelf();
}

void CutSceneManager::Show(CharacterInstance& characterInstance, std::function<void()> callback)
{
    Show(characterInstance, AnimationPreset::ZoomOutBackToFront, AnimationPreset::ZoomInFrontToBack,
         std::move(callback));
}

void CutSceneManager::Show(CharacterInstance& characterInstance, AnimationPreset cameraIn, AnimationPreset cameraOut,
                           std::function<void()> callback)
{
    const CharacterObject* definition = characterInstance.characterObject();
    const std::string figureKey = definition ? definition->character.displayStats.worldAsset : std::string();
    // These checks come before the callback is queued, so a show that cannot start changes nothing
    // and does not run its callback.
    if (figureKey.empty() || !spawnPool || !targetCamAnim)
        return;
    auto figure = CharacterInstanceRenderer::LoadFigure(figureKey);
    if (!figure)
        return;
    // Callbacks add up: if a second show arrives while one runs, both callbacks wait here and run
    // when the scene is finally hidden.
    if (callback)
        hideCallBack.push_back(std::move(callback));

    // A second show while one runs keeps the model already lent.
    if (!lentModel) {
        engine::Node& model = spawnPool->Spawn(modelTemplate, &spawnPool->Node());
        lentModel = &model;
    }
    engine::Node& model = *lentModel;
    model.SetLocalPosition({0, 0, 0});
    model.SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    charAnim = model.GetInChildren<engine::anim::Figure>(true);
    if (charAnim) {
        charAnim->SetDefinition(std::move(figure));
        charAnim->SetAnimation(0, characterAnimationData.animIdle().animName, true);
    }
    // After the figure has built its parts, so they go on the layer too.
    model.SetLayer(engine::render::Layers::NameToLayer(renderLayer), true);
    model.SetActive(true);
    if (frontCanvas)
        frontCanvas->SetActive(true);
    // HideInstant and Awake switch this node off, so it is turned on before its animator is told
    // to play.
    targetCamAnim->Node().SetActive(true);

    targetCamAnim->Play(StateName(cameraIn));
    if (targetCamAnim->HasParameter("Show"))
        targetCamAnim->SetBool("Show", true);
    // Replaces the routine of an earlier show, whose timing would otherwise end the new one early.
    hideCoroutine.Restart(this, Hide(cameraOut));
}

// Gives zero without a camera animator, so Hide then goes straight on to the skill.
float CutSceneManager::CameraStateLength() const
{
    return targetCamAnim ? targetCamAnim->StateLength() : 0.0f;
}

engine::Routine CutSceneManager::Hide(AnimationPreset cameraOut)
{
    co_await engine::Seconds{CameraStateLength()};
    const std::string skill = characterAnimationData.animSkill().animName;
    // Without a figure or a clip of that name, the scene goes from the first camera move directly
    // to the second.
    if (charAnim && charAnim->HasAnimation(skill)) {
        charAnim->SetAnimation(0, skill, false);
        // The figure may disappear during the wait, so a missing one also ends it.
        co_await engine::Until([this] { return !charAnim || charAnim->IsComplete(0); });
    }
    if (targetCamAnim)
        targetCamAnim->Play(StateName(cameraOut));
    co_await engine::Seconds{CameraStateLength()};
    HideInstant();
}

void CutSceneManager::HideInstant()
{
    // When the skip button leads here, Hide is still waiting; stopping it keeps it from hiding a
    // second time later.
    hideCoroutine.Stop();
    if (frontCanvas)
        frontCanvas->SetActive(false);
    if (targetCamAnim) {
        if (targetCamAnim->HasParameter("Show"))
            targetCamAnim->SetBool("Show", false);
        targetCamAnim->Node().SetActive(false);
    }
    if (engine::Node* model = lentModel.Get(); model && spawnPool)
        spawnPool->Despawn(*model);
    // An empty reference is what makes the next Show take a model from the pool again.
    lentModel.Reset();
    charAnim.Reset();
    // A callback may show the next cut-scene; it adds to a fresh list.
    auto callbacks = std::move(hideCallBack);
    hideCallBack.clear();
    // Callbacks run last, when the model is back and the interface is off, so one that calls Show
    // starts from a clean state.
    for (auto& callback : callbacks)
        callback();
}

void CutSceneManager::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "SkipCutSceneButton" && isShowing())
        HideInstant();
}
