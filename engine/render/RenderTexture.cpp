/*
 * Lets content create a RenderTexture from JSON and checks its size. It only describes the
 * picture: no GPU object is made here.
 */
#include "engine/render/RenderTexture.h"

#include <nlohmann/json.hpp>

#include "engine/content/AssetLoaders.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace {

const bool kLoader = RegisterAssetLoader("RenderTexture", [](const AssetSource& src, AssetLoadContext& ctx) {
    auto tex = std::make_unique<RenderTexture>();
    ctx.ApplyFields(*tex, *src.json, {"type"});
    // A missing or unreadable side ends here, without a second error about its range.
    if (ctx.failed()) return std::unique_ptr<Asset>();
    const std::string range = "must be 1 to " + std::to_string(RenderTexture::kMaxSize) + " pixels";
    // Both sides are checked, so one load reports both mistakes; a width of 5000 gives "must be 1
    // to 4096 pixels".
    if (tex->width < 1 || tex->width > RenderTexture::kMaxSize) ctx.Error("/RenderTexture.width", range);
    if (tex->height < 1 || tex->height > RenderTexture::kMaxSize) ctx.Error("/RenderTexture.height", range);
    return std::unique_ptr<Asset>(std::move(tex));
});

}  // namespace

void RenderTexture::Reflect(TypeBuilder<RenderTexture>& t) {
    // The class's 256 by 256 defaults serve objects made in code; content has to name both sides.
    t.Field("width", &RenderTexture::width, Need::Required).Field("height", &RenderTexture::height, Need::Required);
}

}  // namespace engine

COURIER_TYPE(engine::RenderTexture)
