/*
 * Loads the GL functions at run time. Each public pointer starts from an `Entry` that holds only a
 * name; converting it to the pointer's type calls `find`, so constructing the object looks up all
 * of them and throws at the first that is missing. The context must therefore be current before
 * construction. The classes that draw keep a reference to the object and call GL through it, so it
 * has to outlive them.
 */
#pragma once

#include <SDL_opengles2.h>

namespace platform::gl {

/// The GL ES 2 entry points of the context that is current at construction.
class Functions {
    static void* find(const char* name);

public:
    /// Stands for any entry point, and turns into the type of the member that it initialises.
    struct Entry {
        // Must be the exact exported name, since a misspelt one shows only at run time, as a
        // missing function.
        const char* name;

        template <typename Function>
        operator Function*() const {
            // `Function` is deduced from the member being initialised. The cast checks nothing, so
            // the name and the member's type have to be matched by hand.
            return reinterpret_cast<Function*>(find(name));
        }
    };

    PFNGLATTACHSHADERPROC attachShader = Entry{"glAttachShader"};
    PFNGLBINDATTRIBLOCATIONPROC bindAttribLocation = Entry{"glBindAttribLocation"};
    PFNGLBINDBUFFERPROC bindBuffer = Entry{"glBindBuffer"};
    PFNGLBINDTEXTUREPROC bindTexture = Entry{"glBindTexture"};
    PFNGLBLENDFUNCPROC blendFunc = Entry{"glBlendFunc"};
    PFNGLBUFFERDATAPROC bufferData = Entry{"glBufferData"};
    PFNGLCLEARPROC clear = Entry{"glClear"};
    PFNGLCLEARCOLORPROC clearColor = Entry{"glClearColor"};
    PFNGLCOMPILESHADERPROC compileShader = Entry{"glCompileShader"};
    PFNGLCREATEPROGRAMPROC createProgram = Entry{"glCreateProgram"};
    PFNGLCREATESHADERPROC createShader = Entry{"glCreateShader"};
    PFNGLDELETESHADERPROC deleteShader = Entry{"glDeleteShader"};
    PFNGLDELETETEXTURESPROC deleteTextures = Entry{"glDeleteTextures"};
    PFNGLDISABLEPROC disable = Entry{"glDisable"};
    PFNGLDRAWELEMENTSPROC drawElements = Entry{"glDrawElements"};
    PFNGLENABLEPROC enable = Entry{"glEnable"};
    PFNGLENABLEVERTEXATTRIBARRAYPROC enableVertexAttribArray = Entry{"glEnableVertexAttribArray"};
    PFNGLFINISHPROC finish = Entry{"glFinish"};
    PFNGLGENBUFFERSPROC genBuffers = Entry{"glGenBuffers"};
    PFNGLGENERATEMIPMAPPROC generateMipmap = Entry{"glGenerateMipmap"};
    PFNGLGENTEXTURESPROC genTextures = Entry{"glGenTextures"};
    PFNGLGETERRORPROC getError = Entry{"glGetError"};
    PFNGLGETINTEGERVPROC getIntegerv = Entry{"glGetIntegerv"};
    PFNGLGETPROGRAMINFOLOGPROC getProgramInfoLog = Entry{"glGetProgramInfoLog"};
    PFNGLGETPROGRAMIVPROC getProgramiv = Entry{"glGetProgramiv"};
    PFNGLGETUNIFORMLOCATIONPROC getUniformLocation = Entry{"glGetUniformLocation"};
    PFNGLLINKPROGRAMPROC linkProgram = Entry{"glLinkProgram"};
    PFNGLPIXELSTOREIPROC pixelStorei = Entry{"glPixelStorei"};
    PFNGLREADPIXELSPROC readPixels = Entry{"glReadPixels"};
    PFNGLSCISSORPROC scissor = Entry{"glScissor"};
    PFNGLSHADERSOURCEPROC shaderSource = Entry{"glShaderSource"};
    PFNGLTEXIMAGE2DPROC texImage2D = Entry{"glTexImage2D"};
    PFNGLTEXPARAMETERIPROC texParameteri = Entry{"glTexParameteri"};
    PFNGLTEXSUBIMAGE2DPROC texSubImage2D = Entry{"glTexSubImage2D"};
    PFNGLUNIFORM2FPROC uniform2f = Entry{"glUniform2f"};
    PFNGLUSEPROGRAMPROC useProgram = Entry{"glUseProgram"};
    PFNGLVERTEXATTRIBPOINTERPROC vertexAttribPointer = Entry{"glVertexAttribPointer"};
    PFNGLVIEWPORTPROC viewport = Entry{"glViewport"};

    // The initialisers above have run before the body starts, which leaves it only the optional
    // reset query to find.
    Functions();

    /// Whether the driver has reset the context, which leaves all its objects useless.
    bool contextLost() const;

private:
    // Stays null where the driver offers neither robustness extension, so it has to be tested
    // before a call. Both variants are called through this one type.
    PFNGLGETGRAPHICSRESETSTATUSEXTPROC getResetStatus_ = nullptr;
};

} // namespace platform::gl
