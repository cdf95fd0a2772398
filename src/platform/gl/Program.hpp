#pragma once

#include "platform/gl/Functions.hpp"

namespace platform::gl {

/// The shaders that draw quads. They end with their context.
class Program {
public:
    /// A colour alone, a colour times an RGBA texture, or a colour times a coverage texture's alpha.
    enum class Fill { Color, Texture, Coverage };

    static constexpr GLuint POSITION = 0;
    static constexpr GLuint TEXTURE_POSITION = 1;
    static constexpr GLuint COLOR = 2;

    Program(const Functions& gl, Fill fill);

    void use() const { gl_.useProgram(name_); }
    void setWindowSize(int width, int height) const;

private:
    void attach(GLenum kind, const char* source) const;
    void link() const;

    const Functions& gl_;
    GLuint name_;
    GLint pixelSize_ = 0;
};

} // namespace platform::gl
