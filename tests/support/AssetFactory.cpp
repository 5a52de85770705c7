/*
 * Builds a live asset from JSON text: its "type" value picks a class from the type registry, and
 * the loader context fills in the fields.
 */
#include "support/AssetFactory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/AssetLoaders.h"
#include "engine/core/Reflection.h"
#include "engine/runtime/Engine.h"

namespace courier::test {

std::unique_ptr<engine::Asset> MakeAsset(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which becomes a test
    // failure below.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("type")) {
        ADD_FAILURE() << "not an asset: " << text;
        return nullptr;
    }
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(doc["type"].get<std::string>());
    if (!type || !type->creatable()) {
        ADD_FAILURE() << "unknown asset type in " << text;
        return nullptr;
    }
    std::unique_ptr<engine::Object> made = type->Create();
    auto asset = std::unique_ptr<engine::Asset>(dynamic_cast<engine::Asset*>(made.release()));
    engine::LoadErrors errors;
    engine::AssetLoadContext ctx(engine::Engine::Current().content(), "test-asset", errors);
    ctx.ApplyFields(*asset, doc, {"type"});
    // Field errors fail the test, yet the partly filled asset is still returned.
    for (const auto& e : errors) ADD_FAILURE() << e;
    return asset;
}

}  // namespace courier::test
