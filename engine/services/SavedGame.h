#pragma once
// Saved games of the game services: request statuses, the handle of an opened game and
// the metadata changes a commit carries.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
// Where an open may read the game from.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
// Which version wins when the device and the cloud disagree.
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseOriginal, UseUnmerged };

const char* StatusName(SavedGameRequestStatus status);

// The handle of a saved game; an opened one can be committed once.
struct SavedGameMetadata {
    std::string filename;
    std::string description;
    bool isOpen = false;
    uint64_t openId = 0;  // which open this handle came from
};

// The metadata a commit changes; what is left unset stays as it was.
struct SavedGameMetadataUpdate {
    std::optional<std::string> description;
    std::optional<double> playedTime;  // seconds

    class Builder;
};

class SavedGameMetadataUpdate::Builder {
public:
    Builder& WithUpdatedDescription(std::string text) {
        update_.description = std::move(text);
        return *this;
    }
    Builder& WithUpdatedPlayedTime(double seconds) {
        update_.playedTime = seconds;
        return *this;
    }
    SavedGameMetadataUpdate Build() const { return update_; }

private:
    SavedGameMetadataUpdate update_;
};

}  // namespace engine
