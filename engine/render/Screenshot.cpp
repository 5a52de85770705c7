/*
 * Keeps the last capture request until it is cleared, and encodes pictures as PNG in memory so
 * that the finished bytes replace the target file in one step.
 */
#include "engine/render/Screenshot.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/storage/AtomicFile.h"

namespace engine {

void Screenshot::Capture(std::filesystem::path path) { pending_ = std::move(path); }

bool Screenshot::WritePng(const std::filesystem::path& path, const Picture& image, std::string* error) {
    // The product is taken in size_t, so large sides don't overflow int. A 2 x 2 picture must hold
    // exactly 16 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        if (error) *error = "no picture to write";
        return false;
    }
    std::string bytes;
    // It captures nothing, so it converts to the plain function pointer stb takes; the string
    // travels as `context`.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        if (error) *error = "PNG encoding failed";
        return false;
    }
    return WriteFileAtomically(path, bytes, error);
}

}  // namespace engine
