/*
 * Gathers work times in milliseconds and prints and empties them once a period has passed since
 * the last report.
 */
#include "FrameStats.h"

#include <algorithm>

FrameStats::FrameStats(double periodSeconds, size_t capacity) : period_(periodSeconds) {
    work_.reserve(capacity);
    scratch_.reserve(capacity);
}

void FrameStats::Add(double workSeconds, double nowSeconds) {
    // The list never grows past its reserved room, so adding a frame does not allocate.
    if (work_.size() < work_.capacity()) work_.push_back(workSeconds * 1000.0);
    if (nowSeconds - since_ >= period_) Report(nowSeconds, stdout);
}

void FrameStats::Report(double nowSeconds, std::FILE* out) {
    const double span = nowSeconds - since_;
    since_ = nowSeconds;
    if (work_.empty()) return;
    scratch_.assign(work_.begin(), work_.end());
    std::sort(scratch_.begin(), scratch_.end());
    // Nearest rank in the sorted list: for 180 frames p90 is index 161 (0.9 * 179 + 0.5 = 161.6,
    // cut).
    auto at = [&](double q) { return scratch_[static_cast<size_t>(q * static_cast<double>(scratch_.size() - 1) + 0.5)]; };
    std::fprintf(out, "courier: frame ms p50 %.1f p90 %.1f p99 %.1f max %.1f over %zu frames, %.1f fps\n", at(0.5), at(0.9),
                 at(0.99), scratch_.back(), scratch_.size(), span > 0.0 ? static_cast<double>(scratch_.size()) / span : 0.0);
    std::fflush(out);
    work_.clear();
}
