#pragma once
// The menus' button sounds: one for a press that goes on, one for a press that is refused.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class UISoundscripc : public engine::Component {
public:
    // Each plays its sound from the start, cutting off a press before.
    void PlayBtnAudio();
    void PlayRejectBtnAudio();

    static void Reflect(engine::TypeBuilder<UISoundscripc>& t);

private:
    engine::Ref<engine::AudioSource> btnSelectAudio;
    engine::Ref<engine::AudioSource> btnRejectAudio;
};
