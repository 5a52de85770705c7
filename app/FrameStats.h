#pragma once
// The developer's frame-time readout (--stats): collects how long each frame's work took
// and, every few seconds, prints the percentiles and the rate. Allocates only when made.
#include <cstdio>
#include <vector>

class FrameStats {
public:
    explicit FrameStats(double periodSeconds = 5.0, size_t capacity = 4096);
    // One frame: its work in seconds (input to swap), and the time since the run began.
    void Add(double workSeconds, double nowSeconds);

    // Prints the line for the frames gathered since the last one (e.g. "frame ms p50 9.1
    // p90 11.0 p99 14.2 max 15.0 over 180 frames, 36.0 fps") and forgets them; nothing
    // when no frame came.
    void Report(double nowSeconds, std::FILE* out);

private:
    double period_;
    double since_ = 0.0;
    std::vector<double> work_;
    std::vector<double> scratch_;
};
