/*
 * Runs one cut-scene at a time as a coroutine over a layer of shared widgets. StartCutScene stores
 * the callback, rebuilds the hero's visuals when the master id changes, and restarts the sequence.
 * The sequence lowers the music, shows the container, waits, hides it, waits for the optional
 * screen effect and then runs the callback. `musicLowered` makes restoring repeatable, and `run`
 * tells the current effect's end from an earlier one's.
 */
#include "game/battle_view/fx/skill_cut_scene_manager.h"

#include "engine/render/layers.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/skill_object.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/core/audio/sfx_manager.h"
#include "game/data/definitions/character_object.h"
#include "game/shell/settings_api.h"

#include <spdlog/spdlog.h>

namespace {
engine::Static<engine::Ref<SkillCutSceneManager>> instance;

void PutOnLayer(engine::Node& node, std::string_view layer)
{
    // A negative index leaves the node on the layer it already has.
    if (const int index = engine::render::Layers::NameToLayer(layer); index >= 0)
        node.SetLayer(index, true);
}
} // namespace

SkillCutSceneManager::SkillInfo SkillCutSceneManager::SkillInfo::Of(const ActiveSkillObject* skill)
{
    SkillInfo info;
    // Without a skill every field stays empty, so the sequence skips the voice-over, the attack
    // clip and the screen effect.
    if (!skill)
        return info;
    const ActiveSkill& data = skill->activeSkillData;
    info.id = skill->MasterId();
    info.debugName = data.debugName;
    info.voiceOverSFX = data.skillSFXData.voiceOverSFX;
    if (!data.skillSFXData.attackSFX.empty())
        info.attackSFX = data.skillSFXData.attackSFX.front();
    info.uiVFX = data.uiVFX;
    return info;
}

SkillCutSceneManager* SkillCutSceneManager::Instance()
{
    return instance->Get();
}

void SkillCutSceneManager::Awake()
{
    *instance = this;
}

void SkillCutSceneManager::Start()
{
    // A cut-scene may have been started before this runs; hiding the container then would blank
    // it.
    if (container && !IsPlaying())
        container->SetActive(false);
}

void SkillCutSceneManager::OnDestroy()
{
    // Another manager may have registered itself since, and its entry must stay.
    if (instance->Get() == this)
        *instance = nullptr;
    // A cut-scene cut off by the scene's end must not leave the music lowered.
    RestoreMusic();
}

void SkillCutSceneManager::StartCutScene(const CharacterObject& character, int tier, std::function<void()> onFinished)
{
    const CharacterDisplayStats& display = character.character.displayStats;
    StartCutScene(character.MasterId(), display.GetIllustrationSpineAsset(tier), cutsceneEffectTemplate,
                  display.illustrationBackground, display.illustrationSprite,
                  SkillInfo::Of(character.character.skills.activeSkill.Get()), std::move(onFinished));
}

void SkillCutSceneManager::StartCutScene(const std::string& masterId, std::string_view illustrationTemplate,
                                         std::string_view cutsceneEffect,
                                         const engine::assets::PictureKey& illustrationBackground,
                                         const engine::assets::PictureKey& illustrationSprite, SkillInfo skill,
                                         std::function<void()> onFinished)
{
    onCutsceneFinished = std::move(onFinished);
    // Consecutive cut-scenes of the same hero reuse the built nodes and pictures; the id alone
    // decides.
    if (masterId != currentMasterId)
        Build(masterId, illustrationTemplate, cutsceneEffect, illustrationBackground, illustrationSprite,
              skill.debugName);
    // Raised before the restart so that an effect spawned by the earlier run no longer matches: it
    // captured 1, `run` is now 2, and its end is ignored.
    ++run;
    sequence.Restart(this, Sequence(std::move(skill)));
}

void SkillCutSceneManager::Build(const std::string& masterId, std::string_view illustrationTemplate,
                                 std::string_view cutsceneEffect,
                                 const engine::assets::PictureKey& illustrationBackground,
                                 const engine::assets::PictureKey& illustrationSprite, const std::string& skillName)
{
    if (builtIllustration)
        builtIllustration->Destroy();
    if (builtEffect)
        builtEffect->Destroy();
    // Cleared here because the lookups below may build nothing, and the flat-picture test reads
    // `builtIllustration`.
    builtIllustration = nullptr;
    builtEffect = nullptr;

    engine::World& world = engine::World::Current();
    if (!illustrationTemplate.empty() && engine::World::HasTemplate(illustrationTemplate)) {
        engine::Node& built = world.Instantiate(illustrationTemplate, characterSpineContainer.Get());
        PutOnLayer(built, renderLayer);
        builtIllustration = &built;
    } else {
        spdlog::error("[Missing Asset] Illustration spine asset not found: {}", masterId);
    }
    if (illustration) {
        const bool flat = !builtIllustration && !illustrationSprite.Empty();
        if (flat)
            illustration->SetSprite(engine::render::Textures::Sprite(illustrationSprite.key));
        // This also switches the flat picture off when an animated one was built, so the previous
        // hero's does not show beside it.
        illustration->Node().SetActive(flat);
    }

    if (!cutsceneEffect.empty() && engine::World::HasTemplate(cutsceneEffect))
        builtEffect = &world.Instantiate(cutsceneEffect, container.Get());
    else
        spdlog::error("[Missing Asset] Skill cutscene VFX asset not found: {}", masterId);

    if (background && !illustrationBackground.Empty())
        background->SetSprite(engine::render::Textures::Sprite(illustrationBackground.key));
    if (skillNameText)
        skillNameText->SetText(skillName);
    // Recorded even when an asset was missing, so the next cut-scene in a row for this hero
    // neither looks for it nor logs it again.
    currentMasterId = masterId;
}

engine::Routine SkillCutSceneManager::Sequence(SkillInfo skill)
{
    LowerMusic();
    co_await engine::NextFrame{};

    if (container)
        container->SetActive(true);
    // With sound effects off nothing plays and no finish handler would ever bring the music back,
    // so a voice-over that does not start restores the music at once.
    const bool voiceStarted =
        !skill.voiceOverSFX.empty() &&
        SFXManager::PlaySound(skill.id, skill.voiceOverSFX, SFXManager::OnFinish{this, [this] { VoiceFinished(); }});
    if (!voiceStarted)
        RestoreMusic();
    co_await engine::Seconds{cutsceneDuration};

    if (!skill.attackSFX.empty())
        SFXManager::PlaySound(skill.id, skill.attackSFX);
    if (container)
        container->SetActive(false);
    spdlog::info("{}:{}", skill.debugName, skill.uiVFX);

    ParticleWorldManager* particles = ParticleWorldManager::Instance();
    if (!skill.uiVFX.empty() && particles) {
        // Reset before spawning, so that an end reported during SpawnParticle itself would not be
        // overwritten.
        uiEffectDone = false;
        const int mine = run;
        // The callback may outlive this component, so it holds a reference it can test instead of
        // a bare `this`.
        engine::Ref<SkillCutSceneManager> self(this);
        particles->SpawnParticle(skill.uiVFX, {0, 0, 0}, ParticleWorldManager::CameraType::Particle, [self, mine] {
            // A later cut-scene's effect is not this one's end.
            if (self && mine == self->run)
                self->uiEffectDone = true;
        });
        co_await engine::Until([this] { return uiEffectDone; });
    }
    // Harmless after an earlier restore, because RestoreMusic does nothing once `musicLowered` is
    // false.
    if (!Brelvik::Tavorin::Settings::SettingsAPI::SoundsEnabled())
        RestoreMusic();
    OnCutsceneFinished();
}

void SkillCutSceneManager::OnCutsceneFinished()
{
    // The member is emptied before the call, so a callback that stores a new one does not have it
    // wiped, and a second call finds nothing to run.
    if (auto call = std::exchange(onCutsceneFinished, nullptr))
        call();
}

void SkillCutSceneManager::LowerMusic()
{
    if (SFXManager* sound = SFXManager::Instance()) {
        sound->FadePlaylistsPrioritizeMaster();
        // Set only when a sound manager was there to lower the music, so RestoreMusic acts only on
        // a fade that was asked for.
        musicLowered = true;
    }
}

void SkillCutSceneManager::RestoreMusic()
{
    if (!musicLowered)
        return;
    musicLowered = false;
    if (SFXManager* sound = SFXManager::Instance())
        sound->FadeToNormalPlaylistsAndMasterVolume();
}

void SkillCutSceneManager::VoiceFinished()
{
    RestoreMusic();
}
