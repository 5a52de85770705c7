#pragma once
// What the game asks of the game services before activating them.
namespace engine {

struct GamesClientConfiguration {
    bool savedGames = false;  // the saved-games client works only when enabled

    class Builder;
};

class GamesClientConfiguration::Builder {
public:
    Builder& EnableSavedGames() {
        config_.savedGames = true;
        return *this;
    }
    GamesClientConfiguration Build() const { return config_; }

private:
    GamesClientConfiguration config_;
};

}  // namespace engine
