#pragma once
// Screenshots: the picture of a drawn frame (window size, after UI) written as PNG.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top first, 4 bytes a pixel

    // The pixel at x (from the left), y (from the top), as 0-255 r, g, b, a.
    const uint8_t* pixel(int x, int y) const { return &rgba[static_cast<size_t>((y * width + x) * 4)]; }
};

class Screenshot {
public:
    // Writes the picture of this frame to `path` (PNG) once the frame is drawn. Headless
    // runs draw nothing: the request is logged as a warning and dropped.
    static void Capture(std::filesystem::path path);
    // The request not yet served, or an empty path.
    static const std::filesystem::path& pending() { return pending_; }
    static void ClearPending() { pending_.clear(); }

    // Encodes `image` as PNG and replaces the file at `path` as a whole; false (with a
    // reason) when it cannot be written.
    static bool WritePng(const std::filesystem::path& path, const Picture& image, std::string* error = nullptr);

private:
    static inline std::filesystem::path pending_;
};

}  // namespace engine
