#pragma once
// Small owners of GL objects for the renderer: a linked program with its uniforms, and a
// colour target (framebuffer with a colour texture, a depth buffer, optional MSAA).
// They need a current context; the renderer destroys them before the context goes.
#include <string>

#include "engine/render/GlFunctions.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();
    // Compiles and links; false with the driver's log in `error`.
    bool Build(const char* vertex, const char* fragment, const char* name, std::string& error);
    void Use() const;
    // The location of a uniform (-1 when the program has none of that name).
    GLint Uniform(const char* name) const;
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

class GlTarget {
public:
    GlTarget() = default;
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;
    ~GlTarget() { Destroy(); }
    // (Re)creates the buffers at this size. With samples > 1 drawing goes to a multisampled
    // colour texture (which a shader may read sample by sample; on OpenGL ES 3.0, which has
    // none, a multisampled render buffer) and Resolve() copies it into the texture.
    bool Create(int width, int height, int samples, bool depth, std::string& error);
    void Destroy();
    bool Matches(int width, int height, int samples) const {
        return fbo_ && width == width_ && height == height_ && samples == samples_;
    }
    // The framebuffer to draw into.
    GLuint drawFramebuffer() const { return msFbo_ ? msFbo_ : fbo_; }
    // The single-sample framebuffer that holds the texture.
    GLuint framebuffer() const { return fbo_; }
    GLuint texture() const { return texture_; }
    // The multisampled colour texture, 0 without multisampling or on OpenGL ES.
    GLuint multisampleTexture() const { return msColorIsBuffer_ ? 0 : msColor_; }
    int samples() const { return samples_; }
    void Resolve() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint fbo_ = 0, texture_ = 0, depth_ = 0;
    GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
    bool msColorIsBuffer_ = false;
    int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace engine
