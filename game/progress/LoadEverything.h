#pragma once
// Reads the second record copy back, from the same place SaveEverything writes it.
#include <optional>
#include <string>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

#include "game/progress/PlayerData.h"

class LoadEverything : public engine::Component {
public:
    // The copy's record, or nothing when there is no copy or it holds no readable record.
    std::optional<PlayerData> LoadFromFile();

    static void Reflect(engine::TypeBuilder<LoadEverything>& t);

private:
    std::string directoryName = "saves";
    std::string saveFileName;  // the SaveEverything one, for the copy to be found
};
