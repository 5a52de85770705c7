#pragma once
// The built-in meshes, in the object's local units: a 1-unit box, a sphere of diameter 1,
// a capsule and a cylinder of height 2 and radius 0.5 along y, and a 10 x 10 plane in x-z
// facing +y. Triangles wind so that the face normal by (b - a) x (c - a) points outward.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane };
constexpr int kPrimitiveCount = 5;

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<uint16_t> indices;
    float boundingRadius = 0.0f;  // about the local origin
};

// The mesh of a primitive, made once; valid for the whole run.
const MeshData& PrimitiveMesh(PrimitiveType type);
// "Box", "Sphere", "Capsule", "Cylinder", "Plane".
std::optional<PrimitiveType> PrimitiveFromName(std::string_view name);
std::string_view PrimitiveName(PrimitiveType type);

}  // namespace engine
