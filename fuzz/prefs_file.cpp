// The preferences file on arbitrary bytes: it must read or be refused as damaged, never
// crash, and what it reads must write back to text that reads as the same values.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/Prefs.h"

namespace {

using Values = std::map<std::string, engine::PrefValue, std::less<>>;

bool SameFloat(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Values values;
    if (!engine::PrefsStore::Parse(text, values)) return 0;
    engine::PrefsStore store("unused");
    for (const auto& [key, v] : values) {
        if (v.isFloat) store.SetFloat(key, v.f);
        else store.SetInt(key, v.i);
    }
    Values again;
    if (!engine::PrefsStore::Parse(store.Serialize(), again) || again.size() != values.size()) std::abort();
    for (const auto& [key, v] : values) {
        auto it = again.find(key);
        if (it == again.end() || it->second.isFloat != v.isFloat) std::abort();
        if (v.isFloat ? !SameFloat(it->second.f, v.f) : it->second.i != v.i) std::abort();
    }
    return 0;
}
