#pragma once
// Base of data assets loaded from content files (parkour moves, animator controllers,
// sounds, input actions...). An asset is loaded once and shared by all that name it.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
public:
    // The content-relative file this asset came from.
    const std::string& assetPath() const { return assetPath_; }
    std::string describe() const override { return assetPath_; }

private:
    friend class Content;
    std::string assetPath_;
};

}  // namespace engine
