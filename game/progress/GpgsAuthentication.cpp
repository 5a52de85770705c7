/*
 * Saving to the cloud is a chain of callbacks: OpenSave requests the saved game, SaveGameOpen
 * turns the local record into text and commits it, and SaveCallBack logs the outcome. The platform
 * pointer is static and shared by all instances, while the saving flag belongs to the instance
 * that asked. Start must have set the pointer, and sign-in must have succeeded, before OpenSave
 * does anything.
 */
#include "game/progress/GpgsAuthentication.h"

#include <ctime>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/math/NumberText.h"
#include "engine/services/GamesPlatform.h"
#include "game/progress/SaveSystem.h"

namespace {

constexpr const char* kSavedGameName = "playerFileName";

// The formatted time takes 19 characters plus the terminator for a four-digit year, well within
// the 32-byte buffer.
std::string LocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

}  // namespace

void GpgsAuthentication::Start() {
    // One sign-in per process, whatever became of it.
    if (gamesPlatform) return;
    const auto config = engine::GamesClientConfiguration::Builder().EnableSavedGames().Build();
    engine::GamesPlatform::InitializeInstance(config);
    engine::GamesPlatform::DebugLogEnabled = true;
    gamesPlatform = engine::GamesPlatform::Activate();
    // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
    // instead of using a bare this. The open and commit callbacks do the same.
    gamesPlatform->Authenticate([self = engine::Ref<GpgsAuthentication>(this)](bool success) {
        if (self) self->SignInResult(success);
    });
}

void GpgsAuthentication::SignInResult(bool success) {
    engine::Log::Info(success ? "Sucess" : "hmmm hmmm");
}

void GpgsAuthentication::OpenSave(bool saveGame) {
    if (!gamesPlatform || !gamesPlatform->IsAuthenticated()) return;
    // Set before the request, because the completion reads it to decide whether to commit.
    isSaving = saveGame;
    gamesPlatform->SavedGame().OpenWithAutomaticConflictResolution(
        kSavedGameName, engine::DataSource::ReadCacheOrNetwork, engine::ConflictResolutionStrategy::UseLongestPlaytime,
        [self = engine::Ref<GpgsAuthentication>(this)](engine::SavedGameRequestStatus status,
                                                       const engine::SavedGameMetadata& game) {
            if (self) self->SaveGameOpen(status, game);
        });
}

void GpgsAuthentication::SaveGameOpen(engine::SavedGameRequestStatus status, const engine::SavedGameMetadata& game) {
    // An open requested with saveGame false ends here, with nothing written.
    if (status != engine::SavedGameRequestStatus::Success || !isSaving) return;
    // The record is loaded now, not when OpenSave was called, so the commit carries what is stored
    // at this moment.
    const std::string text = SaveString();
    if (text.empty()) return;  // no readable record: nothing to copy
    const auto update =
        engine::SavedGameMetadataUpdate::Builder().WithUpdatedDescription("Updated on : " + LocalDateTime()).Build();
    gamesPlatform->SavedGame().CommitUpdate(
        game, update, std::vector<uint8_t>(text.begin(), text.end()),
        [self = engine::Ref<GpgsAuthentication>(this)](engine::SavedGameRequestStatus s,
                                                       const engine::SavedGameMetadata& m) {
            if (self) self->SaveCallBack(s, m);
        });
}

std::string GpgsAuthentication::SaveString() {
    const std::optional<PlayerData> data = SaveSystem::LoadPlayer();
    if (!data) return {};
    std::string text;
    // Only an estimate to avoid regrowth: 10 stars and 10 level XP values reserve 384 characters,
    // and longer text still fits by growing.
    text.reserve(16 * (data->levelStar.size() + data->levelXp.size()) + 64);
    text.append(engine::FloatText(data->playerXp)).append("|");
    text.append(engine::IntText(data->playerMoney)).append("|");
    text.append(engine::IntText(data->levelNumber)).append("|");
    // Neither list is preceded by its length, so a reader must know how many stars come before the
    // XP values. Money 300, level 4 and stars 3 and 2 give "300|4|3|2|" after the player XP.
    for (int32_t s : data->levelStar) text.append(engine::IntText(s)).append("|");
    for (float x : data->levelXp) text.append(engine::FloatText(x)).append("|");
    return text;
}

// A failed commit is only logged; another attempt needs a new OpenSave.
void GpgsAuthentication::SaveCallBack(engine::SavedGameRequestStatus status, const engine::SavedGameMetadata&) {
    engine::Log::Info(status == engine::SavedGameRequestStatus::Success ? "Successfully Saved to cloud"
                                                                        : "Not Saved to cloud");
}

void GpgsAuthentication::Reflect(engine::TypeBuilder<GpgsAuthentication>& t) {
    t.Method("OpenSave", &GpgsAuthentication::OpenSave);
}

COURIER_TYPE(GpgsAuthentication)
