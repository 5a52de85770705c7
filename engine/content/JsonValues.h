#pragma once
// Reading single values out of content JSON, for every module that reads its own files.
#include <nlohmann/json.hpp>

namespace engine {

// Parses "[x, y, z]"-style vectors and "#RRGGBB[AA]" colours; false when the shape is wrong.
bool ParseVec(const nlohmann::json& j, float* out, int n);
// Reads an integer that fits an int; false for anything else (a larger one would wrap round).
bool IntOf(const nlohmann::json& j, int& out);
// Reads a number that fits a float; false for anything else (a larger one would be infinite).
bool FloatOf(const nlohmann::json& j, float& out);

}  // namespace engine
