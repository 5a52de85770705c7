#pragma once
// Writes each input-action message it receives, with its value and the control scheme
// current at that moment, into a shared list.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Message.h"

namespace courier::test {

std::vector<std::string>& ActionLog();

class ActionProbe : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ActionProbe>& t);
    void OnMove(engine::InputValue v) { Note("Move", v, true); }
    void OnLook(engine::InputValue v) { Note("Look", v, true); }
    void OnJump(engine::InputValue v) { Note("Jump", v, false); }
    void OnSprint(engine::InputValue v) { Note("Sprint", v, false); }
    void OnAim(engine::InputValue v) { Note("Aim", v, false); }
    void OnShoot(engine::InputValue v) { Note("Shoot", v, false); }
    void OnInteract(engine::InputValue v) { Note("Interact", v, false); }
    void OnPause(engine::InputValue v) { Note("Pause", v, false); }

private:
    void Note(const char* action, engine::InputValue v, bool vector);
};

}  // namespace courier::test
