/*
 * Builds the shader program that fills quads whose corners are given in window pixels. The
 * constructor compiles both shaders, fixes the attribute slots, links, and then asks for the
 * uniform. That order matters, because slots take effect at linking and uniform locations exist
 * only after it. `setWindowSize` has to run before the first drawing and after each change of
 * size, since the scale is zero until then.
 */
#include "platform/gl/Program.hpp"

#include "platform/Errors.hpp"

#include <fmt/core.h>

#include <array>

namespace platform::gl {
namespace {

// Pixels count from the top left corner, which the added vector places at -1, 1.
constexpr const char* VERTEX_SHADER = R"(
uniform vec2 pixelSize;
attribute vec2 position;
attribute vec2 texturePosition;
attribute vec4 color;
varying vec2 uv;
varying vec4 tint;
void main() {
    uv = texturePosition;
    tint = color;
    gl_Position = vec4(position * pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// Medium precision cannot address every texel of a large atlas, and software renderers are slower at it.
constexpr const char* FRAGMENT_PRECISION = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
)";

constexpr const char* COLOR_SHADER = R"(
varying vec4 tint;
void main() { gl_FragColor = tint; })";

constexpr const char* TEXTURE_SHADER = R"(
uniform sampler2D picture;
varying vec2 uv;
varying vec4 tint;
void main() { gl_FragColor = texture2D(picture, uv) * tint; })";

// A coverage texture is stored as alpha alone, which reads as black with that alpha.
constexpr const char* COVERAGE_SHADER = R"(
uniform sampler2D picture;
varying vec2 uv;
varying vec4 tint;
void main() { gl_FragColor = texture2D(picture, uv).a * tint; })";

const char* fragmentShader(Program::Fill fill) {
    switch (fill) {
    case Program::Fill::Color:
        return COLOR_SHADER;
    case Program::Fill::Texture:
        return TEXTURE_SHADER;
    case Program::Fill::Coverage:
        return COVERAGE_SHADER;
    }
    return COLOR_SHADER;
}

} // namespace

Program::Program(const Functions& gl, Fill fill) : gl_(gl), name_(gl.createProgram()) {
    // The precision has to stand before the declarations that depend on it, as ES fragment shaders
    // have no default for floats.
    const std::string fragment = fmt::format("{}{}", FRAGMENT_PRECISION, fragmentShader(fill));
    attach(GL_VERTEX_SHADER, VERTEX_SHADER);
    attach(GL_FRAGMENT_SHADER, fragment.c_str());
    // Fixed slots let `QuadBuffer` set up its attributes once for whichever program is in use.
    gl_.bindAttribLocation(name_, POSITION, "position");
    gl_.bindAttribLocation(name_, TEXTURE_POSITION, "texturePosition");
    gl_.bindAttribLocation(name_, COLOR, "color");
    link();
    pixelSize_ = gl_.getUniformLocation(name_, "pixelSize");
}

void Program::setWindowSize(int width, int height) const {
    // A uniform is set in the program in use, so this one is selected first, and stays so.
    use();
    // In a window of 800 x 600, the point 400, 300 becomes 400 * 0.0025 - 1 = 0 and 300 * -2 / 600
    // + 1 = 0, the centre.
    gl_.uniform2f(pixelSize_, 2.0F / static_cast<float>(width), -2.0F / static_cast<float>(height));
}

void Program::attach(GLenum kind, const char* source) const {
    const GLuint shader = gl_.createShader(kind);
    gl_.shaderSource(shader, 1, &source, nullptr);
    gl_.compileShader(shader);
    gl_.attachShader(name_, shader);
    // GL keeps an attached shader until the program lets go of it.
    gl_.deleteShader(shader);
}

// Also reports a shader that did not compile, because linking then fails.
void Program::link() const {
    gl_.linkProgram(name_);
    GLint linked = GL_FALSE;
    gl_.getProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    std::array<char, 1024> log{};
    gl_.getProgramInfoLog(name_, log.size(), nullptr, log.data());
    throw FatalError(fmt::format("The graphics driver refused a shader: {}", log.data()));
}

} // namespace platform::gl
