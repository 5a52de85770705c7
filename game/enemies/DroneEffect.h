#pragma once
// A short-lived effect object (a drone's burst): removes itself when its time is up.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class DroneEffect : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DroneEffect>& t);

protected:
    void Update() override;

private:
    float timer = 2.0f;  // seconds left
};
