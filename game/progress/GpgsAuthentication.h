#pragma once
// The cloud copy of the player record: signs the player in to the game services once per
// process and, on request, opens the saved game "playerFileName" and commits the record
// into it as text. The copy is write-only; the game never reads it back.
#include <string>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/services/SavedGame.h"

namespace engine {
class GamesPlatform;
}

class GpgsAuthentication : public engine::Component {
public:
    // Starts one copy of the record file: open, then commit. Does nothing while signed out.
    void OpenSave(bool saveGame);
    // Completion of the open: commits the record text when the open was for saving.
    void SaveGameOpen(engine::SavedGameRequestStatus status, const engine::SavedGameMetadata& game);
    // The record file as cloud text: every field followed by "|"; empty without a record.
    std::string SaveString();
    // Completion of the commit.
    void SaveCallBack(engine::SavedGameRequestStatus status, const engine::SavedGameMetadata& game);

    // Forgets the sign-in, as a new process would (tests run many levels in one process).
    static void ForgetSignIn() { gamesPlatform = nullptr; }

    static void Reflect(engine::TypeBuilder<GpgsAuthentication>& t);

protected:
    void Start() override;

private:
    void SignInResult(bool success);

    static inline engine::GamesPlatform* gamesPlatform = nullptr;  // set by the first to start
    bool isSaving = false;  // the open in flight is for saving
};
