// Shader programs shared by the 3D and UI passes. Sources are written once and
// compiled as GLSL 3.30 core on desktops and GLSL ES 3.00 on phones.
#pragma once

#include <string>

namespace engine::gl {

enum class ShaderDialect { Desktop330, Es300 };

// Compiles and links; 0 with `error` set when the driver refuses.
unsigned BuildProgram(const char* vertexBody, const char* fragmentBody, ShaderDialect dialect, std::string& error);

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::gl
