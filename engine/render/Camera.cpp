/*
 * Turns a camera's public settings and its transform into pixel viewports, picking rays, screen
 * positions and OpenGL matrices. The geometry is computed afresh on each call from the target's
 * current size, so a window resize or a new target texture shows in the next call. The viewport
 * helpers feed aspect(), which scales x in both point conversions and in the projection, so these
 * have to change together. Cameras enter a shared registry in OnEnable and leave it in OnDisable,
 * and main() searches that list.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

ComponentRegistry<Camera>& Enabled() {
    static ComponentRegistry<Camera> cameras(ListOrder::Kept, 16);
    return cameras;
}

// The corner is clamped first and the size then limited to the room left, so the viewport cannot
// run past the target: x 0.75 with width 0.5 gives width 0.25.
glm::vec4 ClampedRect(glm::vec4 r) {
    const float x = Mathf::Clamp01(r.x), y = Mathf::Clamp01(r.y);
    return {x, y, Mathf::Clamp(r.z, 0.0f, 1.0f - x), Mathf::Clamp(r.w, 0.0f, 1.0f - y)};
}

}  // namespace

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("rect", &Camera::rect)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("depth", &Camera::depth);
}

void Camera::OnEnable() { Enabled().Add(this, listed_); }

void Camera::OnDisable() { Enabled().Remove(listed_); }

Ref<Camera> Camera::main() {
    for (Camera* c : Enabled().items())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return Ref<Camera>(c);
    return {};
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled().items(); }

glm::vec2 Camera::targetSize() const {
    if (RenderTexture* tex = targetTexture.tryGet())
        return {static_cast<float>(tex->width), static_cast<float>(tex->height)};
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

glm::vec2 Camera::viewportOrigin() const {
    const glm::vec4 r = ClampedRect(rect);
    return glm::vec2(r.x, r.y) * targetSize();
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(ClampedRect(rect).z * targetSize().x)); }

int Camera::pixelHeight() const { return static_cast<int>(std::lround(ClampedRect(rect).w * targetSize().y)); }

// A viewport that rounds to zero height reports 1 instead of dividing by zero.
float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Ray Camera::ScreenPointToRay(glm::vec3 screenPoint) const {
    const glm::vec2 origin = viewportOrigin();
    const float w = static_cast<float>(std::max(pixelWidth(), 1));
    const float h = static_cast<float>(std::max(pixelHeight(), 1));
    // Normalised device coordinates, -1 to 1 across the viewport.
    const float nx = (screenPoint.x - origin.x) / w * 2.0f - 1.0f;
    const float ny = (screenPoint.y - origin.y) / h * 2.0f - 1.0f;
    const Transform& t = transform();
    const glm::quat rot = t.rotation();
    Ray ray;
    if (orthographic) {
        // Orthographic rays are parallel: the screen point moves the origin across the near plane,
        // and the direction is the camera's forward axis, +z.
        const glm::vec3 local(nx * orthographicSize * aspect(), ny * orthographicSize, nearClipPlane);
        ray.origin = t.position() + rot * local;
        ray.direction = rot * glm::vec3(0, 0, 1);
        return ray;
    }
    const float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // A point on the plane one unit ahead; scaling it by nearClipPlane slides it along the same
    // line onto the near plane. At a 90 degree field of view tanHalf is 1, so the top edge has y =
    // 1.
    const glm::vec3 local(nx * tanHalf * aspect(), ny * tanHalf, 1.0f);
    ray.origin = t.position() + rot * (local * nearClipPlane);
    ray.direction = glm::normalize(rot * local);
    return ray;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const Transform& t = transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    float nx, ny;
    if (orthographic) {
        nx = local.x / (orthographicSize * aspect());
        ny = local.y / orthographicSize;
    } else {
        const float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // Keeps the division finite for points in the camera's own plane. Points farther behind
        // keep their negative z and come out mirrored, so x and y place a point in view only when
        // the returned z is positive.
        const float z = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
        nx = local.x / (z * tanHalf * aspect());
        ny = local.y / (z * tanHalf);
    }
    const glm::vec2 origin = viewportOrigin();
    return {origin.x + (nx + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            origin.y + (ny + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), local.z};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The transform looks along +z but OpenGL view space along -z, so z is negated after the
    // inverse: a point 5 units ahead lands at z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(placement);
}

glm::mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic)
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                          nearClipPlane, farClipPlane);
    return glm::perspective(fieldOfView * Mathf::Deg2Rad, a, nearClipPlane, farClipPlane);
}

}  // namespace engine

COURIER_TYPE(engine::Camera)
