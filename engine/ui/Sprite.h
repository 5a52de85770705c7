#pragma once
// A picture for world-space signs, drawn from a few flat shapes (no image file): a mood
// face, a speech bubble's rounded box. Shapes are placed in the sprite's own box, (0, 0)
// its bottom-left and (1, 1) its top-right corner, so they stretch with the size drawn;
// a rounded box keeps its corner radius in world units, which is what lets a sliced
// sprite grow without its corners growing too.
//
// Content: {"type": "Sprite", "size": [0.4, 0.4], "shapes": [
//   {"shape": "Circle", "center": [0.5, 0.5], "radius": 0.5, "color": "#FFD24A"},
//   {"shape": "Arc", "center": [0.5, 0.45], "radius": 0.25, "thickness": 0.06,
//    "from": 200, "to": 340, "color": "#3A2A10"},
//   {"shape": "Rect", "min": [0.3, 0.3], "max": [0.7, 0.36], "color": "#3A2A10"},
//   {"shape": "Polygon", "points": [[0, 0], [1, 0], [0.5, 1]], "color": "#FFFFFF"},
//   {"shape": "RoundedBox", "radius": 0.12, "color": "#FFFFFFE6"}]}
// Arc angles are degrees counter-clockwise from +x; polygons are convex.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/content/Asset.h"

namespace engine {

struct SpriteShape {
    enum class Kind { Rect, Circle, Arc, Polygon, RoundedBox };
    Kind kind = Kind::Rect;
    glm::vec4 color{1.0f};
    glm::vec2 min{0.0f}, max{1.0f};   // Rect
    glm::vec2 center{0.5f};           // Circle, Arc
    float radius = 0.5f;              // Circle, Arc (box units); RoundedBox (world units)
    float thickness = 0.1f;           // Arc (box units)
    float from = 0.0f, to = 360.0f;   // Arc, degrees
    std::vector<glm::vec2> points;    // Polygon
};

class Sprite : public Asset {
public:
    static constexpr int kMaxShapes = 32;
    static constexpr int kMaxPolygonPoints = 16;

    glm::vec2 size{1.0f};  // world units drawn by a renderer in Simple mode
    std::vector<SpriteShape> shapes;
};

}  // namespace engine
