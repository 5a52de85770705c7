#include "engine/render/GlFunctions.h"

#include <SDL.h>

namespace engine::gl {

#define COURIER_GL_DEFINE(type, name) type name = nullptr;
COURIER_GL_FUNCTIONS(COURIER_GL_DEFINE)
#undef COURIER_GL_DEFINE

bool LoadFunctions(std::string& error) {
#define COURIER_GL_LOAD(type, name)                                                  \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));               \
    if (!name) {                                                                     \
        error = "the OpenGL driver has no gl" #name;                                 \
        return false;                                                                \
    }
    COURIER_GL_FUNCTIONS(COURIER_GL_LOAD)
#undef COURIER_GL_LOAD
    return true;
}

}  // namespace engine::gl
