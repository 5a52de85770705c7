#pragma once
// Sound-effects and music volume: each stepped in tenths by a plus and a minus button,
// handed to the sound manager, shown as a whole number from 0 to 10 and stored at once.
#include <string>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class SoundManager;
class TextLabel;
}  // namespace engine

// A volume as the settings show it: ten times it, to the nearest whole number (halves to
// the even one), "0" to "10".
std::string VolumeText(float volume);

class SettingsScript : public engine::Component {
public:
    void SfxIncrease();
    void SfxDecrease();
    void MusicIncrease();
    void MusicDecrease();

    static void Reflect(engine::TypeBuilder<SettingsScript>& t);

protected:
    void Start() override;

private:
    engine::Ref<engine::TextLabel> sfxText;
    engine::Ref<engine::TextLabel> musicText;
    engine::Ref<engine::SoundManager> soundManager;
    float sfxVolume = 0.3f;    // 0 to 1, in steps of 0.1
    float musicVolume = 0.3f;  // 0 to 1, in steps of 0.1
    int soundSaveCheck = 0;
    float soundSave = 0.0f;
    float musicSave = 0.0f;
};
