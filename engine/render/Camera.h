#pragma once
// A camera: how the world is projected onto the screen (or onto a render texture).
// Screen points are pixels with the origin at the bottom left; the screen is
// Screen::width x Screen::height, or the target texture's size when one is set.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/RegistrySlot.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;     // units
    float farClipPlane = 1000.0f;   // units
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in units (orthographic)
    LayerMask cullingMask = LayerMask::Everything();
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport: x, y, width, height as parts of the target
    Ref<RenderTexture> targetTexture;         // none: the screen
    float depth = 0.0f;                       // cameras draw from low to high depth

    static void Reflect(TypeBuilder<Camera>& t);

    // The enabled camera on an active object tagged "MainCamera" (the first enabled one),
    // or absent.
    static Ref<Camera> main();
    // Every enabled camera, in the order they were enabled. Valid until a camera is
    // enabled, disabled or removed.
    static const std::vector<Camera*>& allCameras();

    // The ray from the near plane through a screen point (z is ignored).
    Ray ScreenPointToRay(glm::vec3 screenPoint) const;
    // The screen point of a world point; z is its distance in front of the camera along
    // the view direction (negative behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // The viewport's size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // For the renderer: OpenGL conventions (the camera looks down -z in view space).
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The target's size in pixels and the viewport's lower-left corner in it.
    glm::vec2 targetSize() const;
    glm::vec2 viewportOrigin() const;

    RegistrySlot listed_;
};

}  // namespace engine
