#pragma once
// The saved player record: totals, per-level bests and the highest level completed.
// Member order is the order in the record file.
#include <cstdint>
#include <vector>

class Player;
class SaveSystem;

class PlayerData {
public:
    explicit PlayerData(const Player& player);

    float playerXp = 0.0f;          // total XP of all deliveries
    int32_t playerMoney = 0;        // total money of all deliveries
    std::vector<int32_t> levelStar;  // best stars per level, index = level - 1
    std::vector<float> levelXp;      // best XP of one delivery per level
    int32_t levelNumber = 0;        // highest level completed, 0 = none

private:
    friend class SaveSystem;
    friend class SaveEverything;  // holds a record that content sets
    PlayerData() = default;
};
