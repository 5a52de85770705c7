#pragma once
// Keyframed values over a state's normalized time (0 = start, 1 = end), linearly
// interpolated and held flat before the first and after the last key.
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

template <class V>
struct CurveKey {
    float time = 0.0f;
    V value{};
};

template <class V>
class Curve {
public:
    std::vector<CurveKey<V>> keys;  // ascending time

    bool empty() const { return keys.empty(); }
    // The value at normalized time t (a default value for an empty curve).
    V Sample(float t) const {
        if (keys.empty()) return V{};
        if (t <= keys.front().time) return keys.front().value;
        if (t >= keys.back().time) return keys.back().value;
        size_t i = 1;
        while (keys[i].time < t) ++i;
        const CurveKey<V>& a = keys[i - 1];
        const CurveKey<V>& b = keys[i];
        const float span = b.time - a.time;
        const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
        return a.value + (b.value - a.value) * f;
    }
};

using FloatCurve = Curve<float>;
using Vec3Curve = Curve<glm::vec3>;

}  // namespace engine
