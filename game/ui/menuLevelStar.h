#pragma once
// One level button of the main menu: shows that level's best stars and best XP from the
// player record.
#include <vector>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

class menuLevelStar : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<menuLevelStar>& t);

protected:
    void Start() override;

private:
    engine::Ref<engine::TextLabel> xpText;
    std::vector<engine::Ref<engine::GameObject>> starObj;  // one icon per star a level can earn
    int levelNumber = 1;                                    // the level this button stands for, from 1
    int starCount = 0;
    float xpCount = 0.0f;
};
