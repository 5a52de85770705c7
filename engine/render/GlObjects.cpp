/*
 * Builds GL programs and render targets and frees them again. A program is made from two sources
 * that Compile joins to the prelude, then linked; failures come back as text in the caller's error
 * string. A target always has a single-sample framebuffer with a texture, and with multisampling a
 * second framebuffer that is drawn into and then copied to the first by Resolve. A handle of 0
 * means "not made" throughout, which is what lets Destroy run on a half-built target.
 */
#include "engine/render/GlObjects.h"

#include <cstring>
#include <vector>

namespace engine {
namespace {

// The version line comes from the prelude, so that one source serves OpenGL and OpenGL ES.
GLuint Compile(GLenum kind, const char* source, const char* name, std::string& error) {
    // GLSL wants the version directive ahead of everything else, and the prelude is joined in
    // front of this source. The 0 returned here is never a valid shader name, so callers can test
    // for it.
    if (std::strncmp(source, "#version", 8) == 0) {
        error = std::string(name) + " shader names its own version; the prelude gives it";
        return 0;
    }
    GLuint s = gl::CreateShader(kind);
    const char* parts[] = {gl::ShaderPrelude(), source};
    // With no length array, GL reads both strings up to their terminating zero and joins them in
    // order.
    gl::ShaderSource(s, 2, parts, nullptr);
    gl::CompileShader(s);
    GLint ok = 0;
    gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl::GetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the terminating zero. At least one zeroed byte is kept, so
        // that log.data() is a valid empty string when the driver has no log.
        std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
        gl::GetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string(name) + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                " shader does not compile: " + log.data();
        gl::DeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) gl::DeleteProgram(id_);
}

bool GlProgram::Build(const char* vertex, const char* fragment, const char* name, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name, error);
    if (!fs) {
        // The vertex shader isn't attached to a program yet, so nothing else would free it.
        gl::DeleteShader(vs);
        return false;
    }
    id_ = gl::CreateProgram();
    gl::AttachShader(id_, vs);
    gl::AttachShader(id_, fs);
    gl::LinkProgram(id_);
    // A shader that is attached is only marked for deletion here; GL frees it together with the
    // program.
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    GLint ok = 0;
    gl::GetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl::GetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
        gl::GetProgramInfoLog(id_, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string(name) + " program does not link: " + log.data();
        // The unlinked program stays in id_ and is deleted by the destructor.
        return false;
    }
    return true;
}

void GlProgram::Use() const { gl::UseProgram(id_); }

GLint GlProgram::Uniform(const char* name) const { return gl::GetUniformLocation(id_, name); }

bool GlTarget::Create(int width, int height, int samples, bool depth, std::string& error) {
    // Lets one target be created again at another size; on a fresh target it does nothing.
    Destroy();
    width_ = width;
    height_ = height;
    samples_ = samples;
    gl::GenTextures(1, &texture_);
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has one level only. GL's default minifying filter reads mipmaps, and with it the
    // texture would be incomplete and not sample properly.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::GenFramebuffers(1, &fbo_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // With multisampling, depth testing happens in the multisampled framebuffer below, and this
    // one only receives resolved colour, so it needs no depth buffer.
    if (depth && samples <= 1) {
        gl::GenRenderbuffers(1, &depth_);
        gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
        gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "a " + std::to_string(width) + "x" + std::to_string(height) + " frame buffer is not complete";
        // Deleting a framebuffer that is bound puts the binding back to 0, so the failure path
        // leaves no dead one bound.
        Destroy();
        return false;
    }
    if (samples > 1) {
        gl::GenFramebuffers(1, &msFbo_);
        gl::BindFramebuffer(GL_FRAMEBUFFER, msFbo_);
        // Remembered because Destroy must free the colour storage with the call that matches its
        // kind.
        msColorIsBuffer_ = gl::UsingEs();
        if (msColorIsBuffer_) {
            gl::GenRenderbuffers(1, &msColor_);
            gl::BindRenderbuffer(GL_RENDERBUFFER, msColor_);
            gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
            gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
        } else {
            gl::GenTextures(1, &msColor_);
            gl::BindTexture(GL_TEXTURE_2D_MULTISAMPLE, msColor_);
            // GL_TRUE fixes the sample positions. GL requires that when a framebuffer mixes
            // multisampled textures with render buffers, as happens here when depth is on.
            gl::TexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, width, height, GL_TRUE);
            gl::BindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
            gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, msColor_, 0);
        }
        if (depth) {
            gl::GenRenderbuffers(1, &msDepth_);
            gl::BindRenderbuffer(GL_RENDERBUFFER, msDepth_);
            gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
            gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
        }
        if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error = "a multisampled frame buffer with " + std::to_string(samples) + " samples is not complete";
            Destroy();
            return false;
        }
    }
    // Callers get the default framebuffer bound and must bind drawFramebuffer() before drawing
    // into the target.
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void GlTarget::Destroy() {
    if (fbo_) gl::DeleteFramebuffers(1, &fbo_);
    if (msFbo_) gl::DeleteFramebuffers(1, &msFbo_);
    if (texture_) gl::DeleteTextures(1, &texture_);
    if (depth_) gl::DeleteRenderbuffers(1, &depth_);
    // Textures and render buffers are numbered separately, so the wrong delete call could free an
    // unrelated object that has the same number.
    if (msColor_ && msColorIsBuffer_) gl::DeleteRenderbuffers(1, &msColor_);
    else if (msColor_) gl::DeleteTextures(1, &msColor_);
    if (msDepth_) gl::DeleteRenderbuffers(1, &msDepth_);
    // Zeroed handles make a second Destroy harmless and make Matches false until the next Create.
    fbo_ = texture_ = depth_ = msFbo_ = msColor_ = msDepth_ = 0;
    width_ = height_ = samples_ = 0;
}

void GlTarget::Resolve() const {
    // Without multisampling, drawing already went into the texture's framebuffer.
    if (!msFbo_) return;
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    // Source and destination rectangles are equal because a multisample resolve can't scale. Only
    // colour is copied; depth stays behind.
    gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
