#pragma once
// Debug lines: drawn for one frame by the renderer when there is one, and readable by
// tests. Collected from the start of a frame's updates to the end of its rendering.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct DebugLine {
    glm::vec3 from;
    glm::vec3 to;
    glm::vec4 color;
};

class Debug {
public:
    static void DrawLine(glm::vec3 from, glm::vec3 to, glm::vec4 color = {1, 1, 1, 1});
    static void DrawRay(glm::vec3 origin, glm::vec3 direction, glm::vec4 color = {1, 1, 1, 1}) {
        DrawLine(origin, origin + direction, color);
    }
    // This frame's lines. Valid until the next frame starts.
    static const std::vector<DebugLine>& lines();
    static void ClearLines();
};

}  // namespace engine
