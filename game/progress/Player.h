#pragma once
// The level result: before the first frame it caps the frame rate, makes sure the record
// file exists and loads the totals and per-level bests; in the first frame after the
// delivery it works out the stars, heading, XP and money once, keeps the bests, adds to
// the totals and saves the record.
#include <string>
#include <vector>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}
namespace Movekit {
class ThirdPersonController;
}
class GpgsAuthentication;
class MainMission;
class PlayerData;

// Stars of a delivery from the time left and the countdown's start value.
int StarsForTimeLeft(float timeLeft, float startValue);
// XP and money of a delivery: single-precision arithmetic, truncated toward zero.
struct DeliveryEarnings {
    float xp;
    int money;
};
DeliveryEarnings EarningsFor(float timeLeft, int kills, int level);
// Truncation toward zero that stops at the int limits (NaN gives 0).
int SaturatingInt(float value);
// Sums that stop at the type's limits instead of wrapping round or reaching infinity.
int SaturatingAdd(int total, int amount);
float SaturatingAdd(float total, float amount);

class Player : public engine::Component {
public:
    int ThisLevel() const { return thisLevelNumber; }
    float PlayerXp() const { return totalXp; }
    const std::vector<float>& PlayerLevelXp() const { return playerXp; }
    int PlayerMoney() const { return totalMoneyEarned; }
    const std::vector<int>& PlayerStar() const { return allStar; }
    int TotalLevel() const { return totalLevel; }

    static void Reflect(engine::TypeBuilder<Player>& t);

protected:
    void Start() override;
    void Update() override;

private:
    friend class PlayerData;

    int totalLevel = 999;
    std::vector<std::string> headingForLevelCompletion = std::vector<std::string>(6);
    engine::Ref<engine::TextLabel> levelCompletionText;
    int thisLevel = 0;
    int thisLevelNumber = 0;
    engine::Ref<Movekit::ThirdPersonController> thirdPerson;
    engine::Ref<MainMission> mainMission;
    float gameTimerSave = 0.0f;
    float gameTimerSaveIntial = 0.0f;
    bool oneTimeSave = true;
    float playerXpp = 0.0f;
    std::vector<float> playerXp;
    engine::Ref<engine::TextLabel> textMeshGametimerEnd;
    engine::Ref<engine::TextLabel> textMeshEnemyDestroyed;
    engine::Ref<engine::TextLabel> textMeshTotalXp;
    engine::Ref<engine::TextLabel> textMeshTotalMoneyEarned;
    int enemyDestroyedCount = 0;
    int moneyEarned = 0;
    int totalMoneyEarned = 0;
    float totalXp = 0.0f;
    std::vector<int> allStar;
    int star = 0;
    std::vector<engine::Ref<engine::GameObject>> ratingStar;
    engine::Ref<engine::GameObject> nextBtn;
    bool thisIsNotMenu = false;
    engine::Ref<engine::GameObject> minimap;
    engine::Ref<engine::GameObject> objectiveIndicator;
    // The cloud copy.
    engine::Ref<engine::GameObject> gpgsManager;              // carries the GpgsAuthentication
    engine::Ref<GpgsAuthentication> gpgsAuthentication;       // looked up on gpgsManager
};
