/*
 * Two methods, reflected by name, each start the audio source held in their own reference.
 */
#include "game/ui/UISoundscripc.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

void UISoundscripc::PlayBtnAudio() { btnSelectAudio->Play(); }

void UISoundscripc::PlayRejectBtnAudio() { btnRejectAudio->Play(); }

void UISoundscripc::Reflect(engine::TypeBuilder<UISoundscripc>& t) {
    using T = UISoundscripc;
    using engine::Need;
    // Both are Required, since neither method tests its source before calling Play.
    t.Field("btnSelectAudio", &T::btnSelectAudio, Need::Required)
        .Field("btnRejectAudio", &T::btnRejectAudio, Need::Required)
        .Method("PlayBtnAudio", &T::PlayBtnAudio)
        .Method("PlayRejectBtnAudio", &T::PlayRejectBtnAudio);
}

COURIER_TYPE(UISoundscripc)
