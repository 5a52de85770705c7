#pragma once
// Writes the second record copy, <data>/saves/<saveFileName>.bin, in the record file's
// format. The record written is always this component's own, set in content.
#include <string>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

#include "game/progress/PlayerData.h"

class SaveEverything : public engine::Component {
public:
    // Writes this component's record to the copy, adopting `player` first while no copy
    // exists. False when the folder or the file could not be written; the old copy stays.
    bool SaveToFile(const PlayerData& player);

    static void Reflect(engine::TypeBuilder<SaveEverything>& t);

private:
    friend class RazizoZezozi;

    std::string directoryName = "saves";
    std::string saveFileName;
    PlayerData playerData;
    bool writeFailing = false;  // one warning per run of failed writes, not one per frame
};
