#pragma once
// Which of the sound manager's two volumes a sound follows.
namespace engine {

enum class AudioKind { Effect, Music };

}  // namespace engine
