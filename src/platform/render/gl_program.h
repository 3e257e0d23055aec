#pragma once
// The OpenGL backend's shader programs: a vertex and a fragment shader compiled and linked
// into one program. Needs a current GL 3.3 context.

#include <epoxy/gl.h>

#include <string>

namespace platform {

// The program, or 0 with `error` set to the compiler's or linker's complaint.
GLuint linkProgram(const char* vertex, const char* fragment, std::string& error);

}  // namespace platform
