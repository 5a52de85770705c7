/*
 * Generates the built-in meshes in code and maps primitives to and from their names. Each Make
 * function feeds vertices and faces to a Builder, whose Finish turns the triangles outward and
 * measures the bounding radius. PrimitiveMesh builds all five on its first call and hands out
 * references to them afterwards. The enum's values serve as array indices, so the enum, the names
 * and the mesh list must stay in the same order.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Reflection.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr std::array<std::string_view, kPrimitiveCount> kNames = {"Box", "Sphere", "Capsule", "Cylinder", "Plane"};

const bool kEnumRegistered = RegisterEnum<PrimitiveType>(
    {{"Box", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3}, {"Plane", 4}});

// Collects one mesh. Finish moves the data out, so a Builder makes a single mesh and is done.
class Builder {
public:
    // Returns the new vertex's index. Indices are 16 bits wide, so a mesh can hold at most 65536
    // vertices; the largest here, the capsule, has 450. The normal may have any length except
    // zero.
    uint16_t Vertex(glm::vec3 p, glm::vec3 n) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(glm::normalize(n));
        return static_cast<uint16_t>(mesh_.positions.size() - 1);
    }
    void Triangle(uint16_t a, uint16_t b, uint16_t c) { mesh_.indices.insert(mesh_.indices.end(), {a, b, c}); }
    void Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Winding is made outward afterwards, so the shapes below need not care about it.
    MeshData Finish() {
        auto& p = mesh_.positions;
        auto& idx = mesh_.indices;
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            // The cross product gives the side the triangle faces now, and the summed vertex
            // normals give the side it should face. When they disagree, swapping two corners
            // reverses it. A triangle with coinciding corners, as at the top of a sphere, gives
            // zero and is left alone.
            const glm::vec3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
            const glm::vec3 n = mesh_.normals[idx[i]] + mesh_.normals[idx[i + 1]] + mesh_.normals[idx[i + 2]];
            if (glm::dot(face, n) < 0.0f) std::swap(idx[i + 1], idx[i + 2]);
        }
        float r = 0.0f;
        // The farthest vertex from the local origin sets the radius: about 0.87 for the box, 1 for
        // the capsule and 7.07 for the plane.
        for (const auto& v : p) r = std::max(r, glm::length(v));
        mesh_.boundingRadius = r;
        return std::move(mesh_);
    }

private:
    MeshData mesh_;
};

MeshData MakeBox() {
    Builder b;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // For axis 0 and side 1 the normal is +x, u runs along y, v along z, and the first
            // corner is (0.5, -0.5, -0.5). Each face has four vertices of its own, 24 in total,
            // because a shared corner could hold only one normal. C++ leaves the order of the
            // Vertex calls open, so the numbering may vary, but each corner still gets its own
            // index.
            const glm::vec3 n = axes[axis] * side;
            const glm::vec3 u = axes[(axis + 1) % 3] * 0.5f;
            const glm::vec3 v = axes[(axis + 2) % 3] * 0.5f;
            const glm::vec3 c = n * 0.5f;
            b.Quad(b.Vertex(c - u - v, n), b.Vertex(c + u - v, n), b.Vertex(c + u + v, n), b.Vertex(c - u + v, n));
        }
    return b.Finish();
}

MeshData MakePlane() {
    Builder b;
    const glm::vec3 n{0, 1, 0};
    b.Quad(b.Vertex({-5, 0, -5}, n), b.Vertex({5, 0, -5}, n), b.Vertex({5, 0, 5}, n), b.Vertex({-5, 0, 5}, n));
    return b.Finish();
}

// A sphere of `radius` cut at the equator and pulled apart by `halfGap` along y (a
// capsule; 0 gives a sphere).
MeshData MakeRoundShape(float radius, float halfGap) {
    constexpr int kSlices = 24, kStacks = 16;  // kStacks even: the equator is a ring
    Builder b;
    std::vector<uint16_t> rings;
    int ringCount = 0;
    auto addRing = [&](float phi, float yOffset) {
        // The first column is repeated at the end, giving 25 vertices per ring, so a quad can use
        // s + 1 without wrapping round.
        for (int s = 0; s <= kSlices; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / kSlices;
            const glm::vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            rings.push_back(b.Vertex(n * radius + glm::vec3(0, yOffset, 0), n));
        }
        ++ringCount;
    };
    for (int k = 0; k <= kStacks; ++k) {
        const float phi = kPi * static_cast<float>(k) / kStacks;
        const bool upper = k <= kStacks / 2;
        addRing(phi, upper ? halfGap : -halfGap);
        // A capsule gets the equator twice, at +halfGap and -halfGap, and the quads between those
        // two rings form its straight wall. That makes 18 rings instead of 17.
        if (halfGap > 0.0f && k == kStacks / 2) addRing(phi, -halfGap);  // the straight part
    }
    for (int r = 0; r + 1 < ringCount; ++r)
        for (int s = 0; s < kSlices; ++s) {
            // Rings lie one after another, 25 entries each: for r = 1 and s = 0, a is 25 and c is
            // 50, the vertex straight below.
            const int a = r * (kSlices + 1) + s, c = (r + 1) * (kSlices + 1) + s;
            b.Quad(rings[a], rings[a + 1], rings[c + 1], rings[c]);
        }
    return b.Finish();
}

MeshData MakeCylinder() {
    constexpr int kSlices = 24;
    Builder b;
    for (int s = 0; s < kSlices; ++s) {
        const float t0 = 2.0f * kPi * static_cast<float>(s) / kSlices;
        const float t1 = 2.0f * kPi * static_cast<float>(s + 1) / kSlices;
        const glm::vec3 n0{std::cos(t0), 0, std::sin(t0)}, n1{std::cos(t1), 0, std::sin(t1)};
        // The normals point straight out from the axis and agree where neighbouring quads meet, so
        // the 24 flat sides shade as one round wall.
        b.Quad(b.Vertex(n0 * 0.5f + glm::vec3(0, -1, 0), n0), b.Vertex(n1 * 0.5f + glm::vec3(0, -1, 0), n1),
               b.Vertex(n1 * 0.5f + glm::vec3(0, 1, 0), n1), b.Vertex(n0 * 0.5f + glm::vec3(0, 1, 0), n0));
    }
    // The caps need rim vertices of their own, since their normals point along y while those of
    // the wall point sideways.
    for (float y : {-1.0f, 1.0f}) {
        const glm::vec3 n{0, y, 0};
        const uint16_t centre = b.Vertex({0, y, 0}, n);
        std::vector<uint16_t> rim;
        for (int s = 0; s <= kSlices; ++s) {
            const float t = 2.0f * kPi * static_cast<float>(s) / kSlices;
            rim.push_back(b.Vertex({0.5f * std::cos(t), y, 0.5f * std::sin(t)}, n));
        }
        for (int s = 0; s < kSlices; ++s) b.Triangle(centre, rim[s], rim[s + 1]);
    }
    return b.Finish();
}

}  // namespace

const MeshData& PrimitiveMesh(PrimitiveType type) {
    // Listed in the order of PrimitiveType, because the lookup below uses the enum value as the
    // index.
    static const std::array<MeshData, kPrimitiveCount> meshes = {MakeBox(), MakeRoundShape(0.5f, 0.0f),
                                                                 MakeRoundShape(0.5f, 0.5f), MakeCylinder(),
                                                                 MakePlane()};
    return meshes[static_cast<size_t>(type)];
}

// The match is exact and case-sensitive: "Box" is found, "box" gives nullopt.
std::optional<PrimitiveType> PrimitiveFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<PrimitiveType>(i);
    return std::nullopt;
}

// The type must be one of the five enumerators. The view points at a string literal and stays
// valid.
std::string_view PrimitiveName(PrimitiveType type) { return kNames[static_cast<size_t>(type)]; }

}  // namespace engine
