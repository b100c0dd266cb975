// Shader sources: flat-shaded, lit low-poly models (instanced), and textured UI triangles.
#include "engine/platform/GlShaders.h"

#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
#include <GLES3/gl3.h>  // OpenGL ES 3.0 (in a browser: WebGL 2)
#else
#include <epoxy/gl.h>
#endif

namespace engine::gl {

// Holds the GLSL bodies for the 3D scene and the UI, and turns a vertex and fragment pair into a
// linked program. The bodies carry no version line, because Compile puts the dialect's header in
// front of them; that is how one source serves both dialects. Within a pair the out and in names
// and types must match, or the link in BuildProgram fails. The attribute locations are fixed here,
// so the code that describes the vertex buffers must use the same numbers.
const char* const kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iTint;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vColor = aColor * iTint;
    gl_Position = uViewProjection * world;
}
)";

// A soft key light, a sky/ground ambient and a little distance haze; toward the
// far clip the haze thickens into the sky itself, so the far edge of the ground
// is never seen as an edge.
const char* const kSceneFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFarClip;
out vec4 oColor;
void main() {
    vec3 n = normalize(vNormal);
    float key = max(dot(n, -uLightDirection), 0.0);
    float sky = n.y * 0.5 + 0.5;
    vec3 ambient = uAmbient * mix(0.75, 1.15, sky);
    vec3 lit = vColor.rgb * (ambient + uLightColor * key * 0.85);
    float distance = length(vWorld - uCameraPosition);
    float haze = clamp((distance - 35.0) / 90.0, 0.0, 0.6);
    haze = max(haze, smoothstep(0.4 * uFarClip, 0.9 * uFarClip, distance));
    oColor = vec4(mix(lit, uFogColor, haze), vColor.a);
}
)";

// UI vertices carry no depth: z is 0 for each of them, so it cannot order overlapping triangles.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Vertex colour and texel multiply, alpha included: a white vertex shows the texture as it is, and
// a white texel gives the plain vertex colour.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    oColor = vColor * texture(uTexture, vUv);
}
)";

namespace {

unsigned Compile(GLenum kind, const char* body, ShaderDialect dialect, std::string& error) {
    // The version directive must come before the rest of the source, so the header goes first. ES
    // fragment shaders have no default float precision, so a body that declares floats would not
    // compile without the precision line.
    std::string source = dialect == ShaderDialect::Desktop330 ? "#version 330 core\n"
                                                              : "#version 300 es\nprecision mediump float;\n";
    source += body;
    const char* text = source.c_str();
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        // The log is copied out first, as it goes away with the shader.
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned BuildProgram(const char* vertexBody, const char* fragmentBody, ShaderDialect dialect, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, dialect, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, dialect, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader just flags it: it lives until the program is deleted, so neither
    // outcome of the link needs more shader cleanup.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine::gl
