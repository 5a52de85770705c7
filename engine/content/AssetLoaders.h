#pragma once
// Loaders for asset files. A JSON asset names its type ("type": "ParkourAction"); types
// with no loader of their own get their registered fields set from the file's keys.
// Other files are loaded by extension (".wav").
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/LoadErrors.h"

namespace engine {

class Asset;
class Content;
class Object;

struct AssetSource {
    std::string path;                          // content-relative
    const nlohmann::json* json = nullptr;      // JSON assets
    const std::string* bytes = nullptr;        // other files
};

class AssetLoadContext {
public:
    AssetLoadContext(Content& content, std::string file, LoadErrors& errors)
        : content_(content), file_(std::move(file)), errors_(errors) {}
    Content& content() { return content_; }
    const std::string& file() const { return file_; }
    // Records "file: where: reason".
    void Error(std::string_view where, std::string_view reason);
    bool failed() const { return failed_; }
    // Sets the registered fields of `obj` from the keys of `json`, except `skip` keys.
    void ApplyFields(Object& obj, const nlohmann::json& json, const std::vector<std::string>& skip);

private:
    Content& content_;
    std::string file_;
    LoadErrors& errors_;
    bool failed_ = false;
};

using AssetLoader = std::function<std::unique_ptr<Asset>(const AssetSource&, AssetLoadContext&)>;
// key: a registered asset type name, or a file extension such as ".wav".
bool RegisterAssetLoader(std::string key, AssetLoader loader);
const AssetLoader* FindAssetLoader(std::string_view key);

}  // namespace engine
