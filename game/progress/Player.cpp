/*
 * Turns a delivery into stars, XP and money and carries them into the saved record. The free
 * functions do the arithmetic without touching component state. Start sizes the per-level arrays,
 * fills them from the record and notes the countdown's start value; Update relies on all of that
 * once the mission reports the delivery. SaveSystem::SavePlayer builds the record straight from
 * this component's fields, so they must be up to date before it is called.
 */
#include "game/progress/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/math/NumberText.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/TextLabel.h"
#include "game/mission/MainMission.h"
#include "game/player/ThirdPersonController.h"
#include "game/progress/GpgsAuthentication.h"
#include "game/progress/SaveSystem.h"

// With a start value of 64 the bands begin at 48, about 38.4, 32 and about 19.2, so 35 seconds
// left give 3 stars and 10 give 1. The tests run from the highest band down and the first match
// wins. The result stays within 1 to 5, which Update relies on when it indexes the headings and
// the star icons.
int StarsForTimeLeft(float timeLeft, float startValue) {
    // Each band's threshold is the start value times the factor, both 32-bit floats.
    const float five = startValue * 0.75f;
    const float four = startValue * 0.6f;
    const float three = startValue * 0.5f;
    const float two = startValue * 0.3f;
    if (timeLeft >= five) return 5;
    if (timeLeft >= four) return 4;
    if (timeLeft >= three) return 3;
    if (timeLeft >= two) return 2;
    return 1;
}

// Each kill adds a tenth to the time, and the level raises both rates. With 10 seconds left, 5
// kills and level 1, c is 1.5 and tc is 15, so the XP is 15 * 5.15 * 0.5 = 38.625, cut to 38, and
// the money is 3.15 * 24 = 75.6, cut to 75.
DeliveryEarnings EarningsFor(float timeLeft, int kills, int level) {
    // A countdown that ran out earns as if one second were left.
    const float t = timeLeft > 0.0f ? timeLeft : 1.0f;
    const float k = static_cast<float>(kills);
    const float l = static_cast<float>(level);
    const float c = k * 0.1f + 1.0f;
    const float tc = t * c;
    const float xp = (tc * (l * 0.15f + 5.0f)) * 0.5f;
    const float money = (l * 0.15f + 3.0f) * (tc * 1.6f);
    return {std::trunc(xp), SaturatingInt(money)};
}

int SaturatingInt(float value) {
    // A float at or past 2^31 has no int; truncation toward zero inside the range.
    constexpr float kLimit = 2147483648.0f;
    // NaN must be caught first: it fails both range tests below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    // The lower test is strict because -2^31 itself fits an int, while +2^31 does not.
    if (value < -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int SaturatingAdd(int total, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(total, amount, &sum)) return sum;
    // A sum can only overflow when both operands have the same sign, so the sign of amount tells
    // which limit was passed: 2147483600 + 100 gives 2147483647.
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

float SaturatingAdd(float total, float amount) {
    const float sum = total + amount;
    // Only two finite inputs whose sum is infinite are clamped; an infinity or NaN that was
    // already in an input is passed on unchanged.
    if (std::isfinite(sum) || !std::isfinite(total) || !std::isfinite(amount)) return sum;
    return sum > 0.0f ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
}

void Player::Start() {
    engine::Application::targetFrameRate = 36;
    gpgsAuthentication = gpgsManager->GetComponent<GpgsAuthentication>();

    // The arrays need their full size before the save below, because a first record copies them:
    // it then holds totalLevel zeros in each and level number 0.
    allStar.assign(static_cast<size_t>(totalLevel), 0);
    playerXp.assign(static_cast<size_t>(totalLevel), 0.0f);
    engine::Log::Info("totalLevel = " + engine::IntText(totalLevel));

    // Only a missing file is written here. An existing file that yields no record is left as it
    // is, data stays empty, and the fields keep their zero defaults.
    if (!SaveSystem::RecordExists()) SaveSystem::SavePlayer(*this);
    const std::optional<PlayerData> data = SaveSystem::LoadPlayer();

    // The level setup runs while thisIsNotMenu is false. When it is true, the two component
    // references and the totals stay unset, and Update returns before using them.
    if (!thisIsNotMenu) {
        thirdPerson = GetComponent<Movekit::ThirdPersonController>();
        mainMission = GetComponent<MainMission>();
        if (data) {
            totalXp = data->playerXp;
            totalMoneyEarned = data->playerMoney;
        }
        // The timer's value at this moment becomes the full mark against which Update measures the
        // star bands.
        gameTimerSaveIntial = gameTimerSave = thirdPerson->GameTimer();
        if (data) {
            // This takes over the record's length, which may differ from totalLevel, so Update
            // checks the size before it indexes. playerXp below keeps its totalLevel slots
            // instead.
            allStar = data->levelStar;
            // A record with shorter arrays fills what it has; the rest stays zero.
            const size_t n = std::min(playerXp.size(), data->levelXp.size());
            std::copy_n(data->levelXp.begin(), n, playerXp.begin());
        }
        engine::Log::Info("Total money = " + engine::IntText(totalMoneyEarned) + "Total xp = " +
                          engine::FloatText(totalXp).str());
    }

    thisLevelNumber = data ? data->levelNumber : 0;
    engine::Log::Info("Level Number" + engine::IntText(thisLevelNumber));

    // The index is the star count, so the six entries cover 0 to 5.
    headingForLevelCompletion = {"Try Again.",  "Phew, That was close.", "Not Bad.",
                                 "Good, good.", "Well Done!",            "That Was Amazing!!!"};

    if (minimap) minimap->SetActive(true);
    if (objectiveIndicator) objectiveIndicator->SetActive(true);
}

void Player::Update() {
    if (thisIsNotMenu) return;
    enemyDestroyedCount = engine::Prefs::GetInt("EnemyDestroyed");
    gameTimerSave = thirdPerson->GameTimer();
    const float timeLeft = gameTimerSave;

    // oneTimeSave lets the result through once. Without it, each frame after the delivery would
    // add the XP and money to the totals again.
    if (!mainMission->IsDelivered() || !oneTimeSave) return;

    star = StarsForTimeLeft(timeLeft, gameTimerSaveIntial);
    levelCompletionText->SetText(headingForLevelCompletion[static_cast<size_t>(star)]);
    if (textMeshEnemyDestroyed) textMeshEnemyDestroyed->SetText(engine::IntText(enemyDestroyedCount));
    nextBtn->SetActive(true);
    // Replaying an earlier level does not lower the highest level reached: after level 7,
    // finishing level 3 keeps 7.
    thisLevelNumber = std::max(thisLevelNumber, thisLevel);
    engine::Log::Info("Stars" + engine::IntText(star));

    // A record with fewer level slots than this level grows to the full table.
    const size_t slot = static_cast<size_t>(thisLevel - 1);
    if (allStar.size() <= slot) allStar.resize(std::max(slot + 1, static_cast<size_t>(totalLevel)), 0);
    allStar[slot] = std::max(allStar[slot], star);
    // star is at most 5, and Reflect demands at least five icons, so the index stays in range.
    for (int i = 0; i < star; ++i) ratingStar[static_cast<size_t>(i)]->SetActive(true);

    const DeliveryEarnings earned = EarningsFor(timeLeft, enemyDestroyedCount, thisLevel);
    playerXpp = earned.xp;
    moneyEarned = earned.money;

    if (textMeshGametimerEnd) textMeshGametimerEnd->SetText(engine::FloatText(timeLeft));
    if (textMeshTotalXp) textMeshTotalXp->SetText(engine::FloatText(playerXpp));
    if (textMeshTotalMoneyEarned) textMeshTotalMoneyEarned->SetText(engine::IntText(moneyEarned));

    // The totals stop at the largest value their type holds instead of wrapping round.
    totalXp = SaturatingAdd(totalXp, playerXpp);
    // The level slot keeps the best single delivery, while totalXp grows with every one: 40 XP
    // after an earlier 50 adds 40 to the total and leaves the slot at 50.
    playerXp[slot] = std::max(playerXp[slot], playerXpp);
    totalMoneyEarned = SaturatingAdd(totalMoneyEarned, moneyEarned);

    // This has to follow the updates above, since the record is a snapshot of the totals, the
    // bests and thisLevelNumber at this point.
    SaveSystem::SavePlayer(*this);
    // The local record is written: a lost cloud copy never costs the result.
    if (gpgsAuthentication) gpgsAuthentication->OpenSave(true);
    oneTimeSave = false;
}

void Player::Reflect(engine::TypeBuilder<Player>& t) {
    using T = Player;
    using engine::Need;
    t.Field("levelCompletionText", &T::levelCompletionText, Need::Required)
        .Field("thisLevel", &T::thisLevel, Need::Required)
        .Field("textMeshGametimerEnd", &T::textMeshGametimerEnd)
        .Field("textMeshEnemyDestroyed", &T::textMeshEnemyDestroyed)
        .Field("textMeshTotalXp", &T::textMeshTotalXp)
        .Field("textMeshTotalMoneyEarned", &T::textMeshTotalMoneyEarned)
        .Field("ratingStar", &T::ratingStar, Need::Required)
        .Field("nextBtn", &T::nextBtn, Need::Required)
        .Field("thisIsNotMenu", &T::thisIsNotMenu)
        .Field("minimap", &T::minimap)
        .Field("objectiveIndicator", &T::objectiveIndicator)
        .Field("gpgsManager", &T::gpgsManager, Need::Required)
        .Check([](const Player& p) {
            return p.ratingStar.size() < 5 ? std::string("ratingStar needs at least 5 star icons") : std::string();
        })
        .Check([](const Player& p) {
            // The 999 in the text matches totalLevel's default; the two have to change together.
            return p.thisLevel < 1 || p.thisLevel > p.totalLevel ? std::string("thisLevel must lie between 1 and 999")
                                                                  : std::string();
        })
        .Check([](const Player& p) {
            // An unset gpgsManager passes here, as that case belongs to Need::Required on the
            // field. Start looks up the component that this check asks for.
            return p.gpgsManager && !p.gpgsManager->FindComponent<GpgsAuthentication>()
                       ? std::string("gpgsManager carries no GpgsAuthentication")
                       : std::string();
        });
}

COURIER_TYPE(Player)
