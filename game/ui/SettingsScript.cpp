/*
 * Keeps two volumes in step across four places: the member, the sound manager, the label and the
 * preferences. Start loads them, writing defaults on a first run, and pushes them out. Each
 * handler then checks its limit, moves one volume by a step and updates the other three.
 */
#include "game/ui/SettingsScript.h"

#include <cmath>

#include "engine/audio/SoundManager.h"
#include "engine/core/Reflection.h"
#include "engine/math/NumberText.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/TextLabel.h"

namespace {
// The first-run value for both volumes, shown as 3.
constexpr float kDefaultVolume = 0.3f;
constexpr float kStep = 0.1f;
}  // namespace

std::string VolumeText(float volume) {
    const float tenths = volume * 10.0f;
    // Rounding hides the error that repeated steps build up: 1.0000001 still shows 10, and a value
    // just under 0.3 shows 3 where truncation would give 2.
    return engine::IntText(static_cast<int>(std::nearbyint(tenths))).str();
}

void SettingsScript::Start() {
    soundSaveCheck = engine::Prefs::GetInt("SoundMusicSaveCheck");
    // Defaults are written once; afterwards the marker preserves what the player has set.
    if (soundSaveCheck != 1) {
        engine::Prefs::SetFloat("SaveSound", kDefaultVolume);
        engine::Prefs::SetFloat("SaveMusic", kDefaultVolume);
        engine::Prefs::SetInt("SoundMusicSaveCheck", 1);
    }
    soundSave = engine::Prefs::GetFloat("SaveSound");
    musicSave = engine::Prefs::GetFloat("SaveMusic");

    sfxVolume = soundSave;
    musicVolume = musicSave;
    soundManager->SetEffectsVolume(sfxVolume);
    soundManager->SetMusicVolume(musicVolume);
    sfxText->SetText(VolumeText(sfxVolume));
    musicText->SetText(VolumeText(musicVolume));
}

// The guards compare as the volumes are stepped: an increase below 1 in single precision,
// a decrease above 0.1 in double, so the scale ends at 1.0000001 and 1.4901161e-08.
void SettingsScript::SfxIncrease() {
    // The negated test also returns for a volume that is not a number.
    if (!(sfxVolume < 1.0f)) return;
    sfxVolume += kStep;
    soundManager->SetEffectsVolume(sfxVolume);
    sfxText->SetText(VolumeText(sfxVolume));
    engine::Prefs::SetFloat("SaveSound", sfxVolume);
}

void SettingsScript::SfxDecrease() {
    // Stepping down from 0.3 reaches about 0.10000002, which still passes, so one more press shows
    // 0. There the test fails, and the volume cannot become negative.
    if (!(static_cast<double>(sfxVolume) > 0.1)) return;
    sfxVolume -= kStep;
    soundManager->SetEffectsVolume(sfxVolume);
    sfxText->SetText(VolumeText(sfxVolume));
    engine::Prefs::SetFloat("SaveSound", sfxVolume);
}

void SettingsScript::MusicIncrease() {
    if (!(musicVolume < 1.0f)) return;
    musicVolume += kStep;
    soundManager->SetMusicVolume(musicVolume);
    musicText->SetText(VolumeText(musicVolume));
    // Stored under its own key, so music and effects are restored independently.
    engine::Prefs::SetFloat("SaveMusic", musicVolume);
}

void SettingsScript::MusicDecrease() {
    if (!(static_cast<double>(musicVolume) > 0.1)) return;
    musicVolume -= kStep;
    soundManager->SetMusicVolume(musicVolume);
    musicText->SetText(VolumeText(musicVolume));
    engine::Prefs::SetFloat("SaveMusic", musicVolume);
}

void SettingsScript::Reflect(engine::TypeBuilder<SettingsScript>& t) {
    using T = SettingsScript;
    using engine::Need;
    t.Field("sfxText", &T::sfxText, Need::Required)
        .Field("musicText", &T::musicText, Need::Required)
        .Field("soundManager", &T::soundManager, Need::Required)
        .Method("SfxIncrease", &T::SfxIncrease)
        .Method("SfxDecrease", &T::SfxDecrease)
        .Method("MusicIncrease", &T::MusicIncrease)
        .Method("MusicDecrease", &T::MusicDecrease);
}

COURIER_TYPE(SettingsScript)
