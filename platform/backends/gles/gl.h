#pragma once
// OpenGL ES 3.0: what the desktop offers through EGL and the browser as WebGL 2, so the one
// renderer serves both.

#include <GLES3/gl3.h>
