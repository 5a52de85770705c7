/*
 * Works off saved-game opens and commits as jobs on the service queue, so a caller's callback does
 * not run inside the call that made the request. An open hands out a handle with a fresh id and
 * keeps a copy in open_; a commit must present a handle whose id and filename match such a copy.
 * The bytes and a short text description then go to two files under the persistent data folder.
 * Both jobs check the sign-in when they run, not when they are posted, and they capture this, so
 * the client must outlive its pending work.
 */
#include "engine/services/SavedGameClient.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/services/GameServicesSettings.h"
#include "engine/services/GamesPlatform.h"
#include "engine/services/internal/ServiceQueue.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// The null test comes first because there may be no active platform. The open job dereferences
// Active() only after this check has passed.
bool SignedIn() {
    const GamesPlatform* platform = GamesPlatform::Active();
    return platform && platform->IsAuthenticated();
}

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// One line per value; a line break inside a value would read as a line of its own.
std::string OneLine(std::string text) {
    // Each character is replaced on its own, so a CR LF pair becomes two spaces and the length
    // stays the same.
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

// Writes the game's two files; false (with the reason) when either could not be written.
bool Store(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, const std::vector<uint8_t>& data,
           std::string* error) {
    const std::filesystem::path folder = std::filesystem::path(Application::persistentDataPath()) / "cloud";
    // A folder that already exists is not an error here, so the same call serves the first commit
    // and later ones.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        *error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    const std::string bytes(data.begin(), data.end());
    std::string info = "description: " + OneLine(update.description.value_or(game.description)) + "\n";
    info += "modified: " + UtcNow() + "\n";
    // std::to_string writes six decimals, so 90.5 seconds is stored as 90.500000.
    if (update.playedTime) info += "playedTime: " + std::to_string(*update.playedTime) + "\n";
    info += "bytes: " + std::to_string(bytes.size()) + "\n";
    // The && skips the .info file when the .data file could not be written. The name can be joined
    // to the folder as it is, because only names that passed ValidFilename get into open_.
    return WriteFileAtomically(folder / (game.filename + ".data"), bytes, error) &&
           WriteFileAtomically(folder / (game.filename + ".info"), info, error);
}

}  // namespace

const char* StatusName(SavedGameRequestStatus status) {
    switch (status) {
        case SavedGameRequestStatus::Success: return "Success";
        case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
        case SavedGameRequestStatus::InternalError: return "InternalError";
        case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError: return "BadInputError";
    }
    return "?";
}

// With no slash among the accepted characters and no leading dot, a name stays one path component
// once Store adds its suffix. "slot-1" passes; ".slot", "a/b" and a name of 101 characters do not.
// The empty test must precede front(), which needs a character.
bool SavedGameClient::ValidFilename(std::string_view filename) {
    if (filename.empty() || filename.size() > 100 || filename.front() == '.') return false;
    return std::all_of(filename.begin(), filename.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_' || c == '~';
    });
}

void SavedGameClient::OpenWithAutomaticConflictResolution(std::string_view filename, DataSource,
                                                          ConflictResolutionStrategy, Callback done) {
    // One device and one folder: there is never a second version to settle with.
    services::Trace("opening " + std::string(filename));
    // The name is copied into the job because the caller's view may be gone when the job runs.
    services::Post([this, name = std::string(filename), done = std::move(done)] {
        SavedGameMetadata game;
        SavedGameRequestStatus status = SavedGameRequestStatus::Success;
        // The order decides which status wins when several checks fail: a signed-out caller with a
        // bad name gets AuthenticationError, not BadInputError.
        if (!SignedIn()) status = SavedGameRequestStatus::AuthenticationError;
        else if (!GamesPlatform::Active()->savedGamesEnabled() || GameServicesSettings::failOpen)
            status = SavedGameRequestStatus::InternalError;
        else if (!ValidFilename(name)) status = SavedGameRequestStatus::BadInputError;
        if (status == SavedGameRequestStatus::Success) {
            // Opening one name twice gives two handles with different ids, and each can be
            // committed separately.
            game = SavedGameMetadata{name, "", true, nextOpenId_++};
            open_.push_back(game);
        }
        services::Trace("open " + name + ": " + StatusName(status));
        // After a failure the callback gets a default handle: no filename, not open, id 0, which
        // no open hands out because ids start at 1.
        if (done) done(status, game);
    });
}

void SavedGameClient::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                   std::vector<uint8_t> data, Callback done) {
    services::Trace("committing " + game.filename);
    services::Post([this, game, update, data = std::move(data), done = std::move(done)] {
        SavedGameRequestStatus status = SavedGameRequestStatus::Success;
        SavedGameMetadata result = game;
        // The search runs with the job, not with the call. When one handle is committed twice in a
        // row, the first job takes it and the second finds nothing.
        const auto handle = std::find_if(open_.begin(), open_.end(), [&](const SavedGameMetadata& g) {
            return g.openId == game.openId && g.filename == game.filename;
        });
        std::string error;
        if (!SignedIn()) {
            status = SavedGameRequestStatus::AuthenticationError;
        } else if (handle == open_.end()) {
            status = SavedGameRequestStatus::BadInputError;  // never opened, or committed already
        } else {
            // Removed before the write is tried, so a commit that fails from here on has still
            // used up its handle and a retry needs a new open. A signed-out commit does not get
            // this far and leaves the handle in place.
            open_.erase(handle);
            if (GameServicesSettings::failCommit) {
                status = SavedGameRequestStatus::InternalError;
            } else if (!Store(game, update, data, &error)) {
                status = SavedGameRequestStatus::InternalError;
            } else {
                result.isOpen = false;
                if (update.description) result.description = *update.description;
            }
        }
        services::Trace("commit " + game.filename + ": " + StatusName(status) + (error.empty() ? "" : " (" + error + ")"));
        if (done) done(status, result);
    });
}

// Clears memory only; games already committed stay on disk.
void SavedGameClient::Reset() {
    open_.clear();
    nextOpenId_ = 1;
}

}  // namespace engine
