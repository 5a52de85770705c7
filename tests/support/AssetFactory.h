#pragma once
// Makes a content asset from JSON text in a test, as the loader would from a file.
#include <memory>
#include <string_view>

#include "engine/content/Asset.h"

namespace courier::test {

// Fails the test (and returns null) when the text is not a valid asset.
std::unique_ptr<engine::Asset> MakeAsset(std::string_view json);

template <class T>
std::unique_ptr<T> Make(std::string_view json) {
    return std::unique_ptr<T>(dynamic_cast<T*>(MakeAsset(json).release()));
}

}  // namespace courier::test
