#pragma once
// The minimap camera: looks straight down and turns with the player's heading, so that
// the top of the map is always the way the player faces. Where it stands (above the
// player) is up to the content.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class MinimapCamera : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MinimapCamera>& t);

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> playerObj;
};
