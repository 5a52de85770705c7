/*
 * Defines the GL function pointers and fills them from the current context. LoadFunctions also
 * records which kind of context it was given, and UsingEs and ShaderPrelude answer from that
 * record, so it has to run before either of them or any gl:: call.
 */
#include "engine/render/GlFunctions.h"

#include <SDL.h>

namespace engine::gl {

#define COURIER_GL_DEFINE(type, name) type name = nullptr;
COURIER_GL_FUNCTIONS(COURIER_GL_DEFINE)
COURIER_GL_DESKTOP_FUNCTIONS(COURIER_GL_DEFINE)
#undef COURIER_GL_DEFINE

namespace {
bool usingEs = false;
}  // namespace

bool UsingEs() { return usingEs; }

const char* ShaderPrelude() {
    // Positions, depths and fog distances need highp on a phone; colour textures are fine
    // at mediump.
    return usingEs ? "#version 300 es\n"
                     "precision highp float;\n"
                     "precision highp int;\n"
                     "precision mediump sampler2D;\n"
                     "precision highp sampler2DShadow;\n"
                   : "#version 330 core\n";
}

bool LoadFunctions(bool es, std::string& error) {
    usingEs = es;
// The name is pasted after "gl" as text, so the entry Clear asks the driver for "glClear".
#define COURIER_GL_LOAD(type, name)                                                  \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));               \
    if (!name) {                                                                     \
        error = "the OpenGL driver has no gl" #name;                                 \
        return false;                                                                \
    }
    // Stops at the first missing function: pointers earlier in the list are already set by then.
    COURIER_GL_FUNCTIONS(COURIER_GL_LOAD)
    if (!es) {
        COURIER_GL_DESKTOP_FUNCTIONS(COURIER_GL_LOAD)
    }
#undef COURIER_GL_LOAD
    return true;
}

}  // namespace engine::gl
