#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/routine.h"
#include "game/battle_view/fx_object.h"

#include <string>

/// A pooled effect object that plays one clip on its sound source and follows the sound manager's
/// volume level of its kind: effects follow SFXVolume, music follows BackgroundVolume. With the
/// player's switch for its kind off it stays silent. A clip that does not loop sends the object
/// back to its pool when it has played.
class SFXObject : public FXObject {
public:
    enum class Type { SoundFX = 0, BackgroundMusic = 1 };

    engine::Ref<engine::audio::SoundSource> audioSource;
    /// A setting of the object's template.
    Type type = Type::SoundFX;
    /// The source's own volume, which the manager's level scales.
    float origVolume = 1;

    /// Sets the clip and plays it from the top.
    void UpdateAudioClip(const std::string& clip);
    /// The source's volume becomes origVolume times `volume` (kept to 0..1).
    void UpdateVolume(float volume);
    void Init() override;

protected:
    /// Only takes the sound source: the object plays when it is given a clip, not when it starts.
    void Start() override;

private:
    void TakeSource();
    engine::Routine DespawnAfter(float seconds);

    // The source's own volume is taken once; later plays find it already scaled.
    bool origVolumeTaken = false;
    // A reused object must not be despawned by the wait of its previous clip.
    engine::RoutineSlot despawn;
};
