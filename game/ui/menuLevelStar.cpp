/*
 * Start reads the saved record once, takes the entries for levelNumber, lights that many star
 * icons and writes the XP text. Without a record it leaves the icons and the label as the scene
 * has them. Icons are only turned on here, so unearned ones must start hidden.
 */
#include "game/ui/menuLevelStar.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/math/NumberText.h"
#include "engine/ui/TextLabel.h"
#include "game/progress/SaveSystem.h"

namespace {
// A slot that a short record does not hold reads as a level never completed.
template <class T>
T Slot(const std::vector<T>& values, int level) {
    // Level 1 is index 0.
    const size_t i = static_cast<size_t>(level - 1);
    return i < values.size() ? values[i] : T{};
}
}  // namespace

void menuLevelStar::Start() {
    const std::optional<PlayerData> record = SaveSystem::LoadPlayer();
    if (!record) return;
    starCount = Slot(record->levelStar, levelNumber);
    xpCount = Slot(record->levelXp, levelNumber);
    // With three icons, a stored 5 lights three and a stored -1 none, so the loop stays inside
    // starObj.
    const int shown = std::clamp(starCount, 0, static_cast<int>(starObj.size()));
    for (int i = 0; i < shown; ++i) starObj[static_cast<size_t>(i)]->SetActive(true);
    xpText->SetText("Xp " + engine::FloatText(xpCount).str());
}

void menuLevelStar::Reflect(engine::TypeBuilder<menuLevelStar>& t) {
    using T = menuLevelStar;
    using engine::Need;
    t.Field("xpText", &T::xpText, Need::Required)
        .Field("starObj", &T::starObj, Need::Required)
        .Field("levelNumber", &T::levelNumber)
        .Check([](const T& s) -> std::string {
            if (s.levelNumber < 1) return "levelNumber counts from 1";
            return {};
        });
}

COURIER_TYPE(menuLevelStar)
