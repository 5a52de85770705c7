/*
 * Builds a Sprite from JSON content and refuses it when any part is malformed. The registered
 * loader walks the top-level keys and passes each entry of the shape list to ReadShape, together
 * with a path that says where it stands. Mistakes are collected in the load context instead of
 * thrown, so one load can report errors from several shapes before the loader gives its result.
 */
#include "engine/ui/Sprite.h"

#include <string>

#include "engine/content/AssetLoaders.h"
#include "engine/content/JsonValues.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace {

using nlohmann::json;

// Names match exactly, case included; out stays untouched when false is returned.
bool ReadKind(const json& j, SpriteShape::Kind& out) {
    static const std::pair<const char*, SpriteShape::Kind> kKinds[] = {
        {"Rect", SpriteShape::Kind::Rect},       {"Circle", SpriteShape::Kind::Circle},
        {"Arc", SpriteShape::Kind::Arc},         {"Polygon", SpriteShape::Kind::Polygon},
        {"RoundedBox", SpriteShape::Kind::RoundedBox}};
    if (!j.is_string()) return false;
    for (const auto& [name, kind] : kKinds)
        if (j.get<std::string>() == name) {
            out = kind;
            return true;
        }
    return false;
}

// One shape's keys; the first mistake is reported with where it is.
void ReadShape(const json& j, SpriteShape& s, const std::string& where, AssetLoadContext& ctx) {
    if (!j.is_object()) return ctx.Error(where, "a shape is an object");
    // The contains test must come first, because indexing a const json object with a missing key
    // is undefined.
    if (!j.contains("shape") || !ReadKind(j["shape"], s.kind))
        return ctx.Error(where + ".shape", "expected Rect, Circle, Arc, Polygon or RoundedBox");
    // Keys are not checked against the kind: a Circle may carry "thickness", which is simply
    // stored. Keys left out keep the defaults of SpriteShape.
    for (const auto& [key, value] : j.items()) {
        const std::string at = where + "." + key;
        bool ok = true;
        if (key == "shape") continue;
        // ParseVec gets a pointer to the first component, so the count must match the vector it
        // fills: 4 for the colour, 2 for positions.
        if (key == "color") ok = ParseVec(value, &s.color.x, 4);
        else if (key == "min") ok = ParseVec(value, &s.min.x, 2);
        else if (key == "max") ok = ParseVec(value, &s.max.x, 2);
        else if (key == "center") ok = ParseVec(value, &s.center.x, 2);
        else if (key == "radius") ok = FloatOf(value, s.radius) && s.radius >= 0.0f;
        else if (key == "thickness") ok = FloatOf(value, s.thickness) && s.thickness >= 0.0f;
        else if (key == "from") ok = FloatOf(value, s.from);
        else if (key == "to") ok = FloatOf(value, s.to);
        else if (key == "points") {
            // A wrong point count leaves ok false, so the loop below never starts; a bad point
            // ends it early.
            ok = value.is_array() && value.size() >= 3 && value.size() <= Sprite::kMaxPolygonPoints;
            for (size_t i = 0; ok && i < value.size(); ++i) {
                glm::vec2 p{0.0f};
                ok = ParseVec(value[i], &p.x, 2);
                s.points.push_back(p);
            }
        } else {
            return ctx.Error(at, "unknown key");
        }
        if (!ok) return ctx.Error(at, "wrong value");
    }
    // Reached when a Polygon has no "points" key at all, since a list of the wrong length has
    // already returned above.
    if (s.kind == SpriteShape::Kind::Polygon && s.points.empty()) ctx.Error(where + ".points", "a polygon needs 3 to 16 points");
}

const bool kLoader = RegisterAssetLoader("Sprite", [](const AssetSource& src, AssetLoadContext& ctx) {
    auto sprite = std::make_unique<Sprite>();
    const json& j = *src.json;
    for (const auto& [key, value] : j.items()) {
        if (key == "type") continue;
        if (key == "size") {
            if (!ParseVec(value, &sprite->size.x, 2) || sprite->size.x <= 0.0f || sprite->size.y <= 0.0f)
                ctx.Error("/Sprite.size", "expected two sizes above 0");
        } else if (key == "shapes") {
            // After this error the loop goes on to the next key, so later mistakes are reported
            // too.
            if (!value.is_array() || value.size() > Sprite::kMaxShapes) {
                ctx.Error("/Sprite.shapes", "expected a list of at most " + std::to_string(Sprite::kMaxShapes) + " shapes");
                continue;
            }
            // Sized once before reading, so the references given to ReadShape stay valid and each
            // shape starts from its defaults.
            sprite->shapes.resize(value.size());
            for (size_t i = 0; i < value.size(); ++i)
                ReadShape(value[i], sprite->shapes[i], "/Sprite.shapes[" + std::to_string(i) + "]", ctx);
        } else {
            ctx.Error("/Sprite." + key, "unknown key");
        }
    }
    // One error anywhere gives a null asset, and the partly filled sprite is freed with its
    // unique_ptr.
    if (ctx.failed()) return std::unique_ptr<Asset>();
    return std::unique_ptr<Asset>(std::move(sprite));
});

}  // namespace
}  // namespace engine
COURIER_TYPE(engine::Sprite)

