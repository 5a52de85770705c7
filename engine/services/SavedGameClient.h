#pragma once
// Opens saved games by name and commits data into them. On this machine the cloud is the
// folder <data>/cloud/: a committed game is <name>.data (the bytes as committed) beside
// <name>.info (its description and time, as text). Requests return at once; their
// callbacks run on the main thread at the start of a later frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/SavedGame.h"

namespace engine {

class SavedGameClient {
public:
    using Callback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;

    // Opens (or creates) the saved game `filename`; a version conflict is settled by
    // `strategy`. Names are 1 to 100 of A-Z a-z 0-9 - . _ ~ and do not start with a dot.
    void OpenWithAutomaticConflictResolution(std::string_view filename, DataSource source,
                                             ConflictResolutionStrategy strategy, Callback done);
    // Replaces the data of an opened game and applies `update`; closes the handle.
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                      std::vector<uint8_t> data, Callback done);

    // True for a name the store accepts.
    static bool ValidFilename(std::string_view filename);

private:
    friend class GamesPlatform;
    void Reset();

    std::vector<SavedGameMetadata> open_;  // handles opened and not committed yet
    uint64_t nextOpenId_ = 1;
};

}  // namespace engine
