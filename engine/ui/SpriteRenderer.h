#pragma once
// Draws a Sprite in the world, in its object's x-y plane (y up, read looking along the
// object's forward), centred on the object's position. Simple: the sprite's own size;
// Sliced: `size`, with rounded corners kept as they are. Drawn over the 3D picture with
// the world's labels, far signs first (see ui/WorldSignPainter.h).
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/RegistrySlot.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Component {
public:
    enum class DrawMode { Simple, Sliced };

    Ref<Sprite> sprite;                 // none: nothing is drawn
    glm::vec4 color{1.0f};              // multiplied into the sprite's colours
    DrawMode drawMode = DrawMode::Simple;
    glm::vec2 size{1.0f};               // world units before the object's scale (Sliced)
    int sortingOrder = 0;               // higher is drawn later, within one sorting group

    // The size drawn: the sprite's own in Simple mode, `size` in Sliced mode.
    glm::vec2 drawnSize() const;

    // The enabled renderers on active objects. Valid until one is enabled or disabled.
    static std::span<SpriteRenderer* const> enabledRenderers();

    static void Reflect(TypeBuilder<SpriteRenderer>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RegistrySlot listed_;
};

// Marks an object whose signs (sprites and labels below it) are ordered as one: drawn
// together at the distance of this object, by their sorting order inside.
class SortingGroup : public Component {
public:
    static void Reflect(TypeBuilder<SortingGroup>& t);
};

// Turns its object to face the main camera after every frame's updates (a sign that is
// always readable).
class FaceCamera : public Component {
public:
    static void Reflect(TypeBuilder<FaceCamera>& t);

protected:
    void LateUpdate() override;
};

}  // namespace engine
