#pragma once
// The tutorial tip: shown at the first six starts of a scene that carries it (counted in
// the preference "Tips"), hidden after 25 seconds or when the player closes it.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class NewTutorialTipScript : public engine::Component {
public:
    // Hides the tip; bound to its close button.
    void CloseTip();

    static void Reflect(engine::TypeBuilder<NewTutorialTipScript>& t);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> tipCloseButton;  // the tip, shown and hidden as a whole
    float timere = 25.0f;                            // seconds the tip stays up
    int tip = 0;                                     // the start count read from "Tips"
};
