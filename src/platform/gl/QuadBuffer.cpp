/*
 * Holds a frame's vertices in one GL buffer and draws runs of quads from it. A second buffer,
 * filled once at construction, holds the indices that make two triangles of every four vertices.
 * As these have 16 bits, `draw` splits a long run into several calls and moves the attribute
 * pointers ahead for each. Uploads and pointers act on whatever buffer is bound, so both must stay
 * bound. `upload` comes before `draw`, which checks its range against the count recorded there.
 */
#include "platform/gl/QuadBuffer.hpp"

#include "platform/Errors.hpp"
#include "platform/gl/Program.hpp"

#include <algorithm>
#include <cstddef>

namespace platform::gl {
namespace {

constexpr std::size_t VERTICES_PER_QUAD = 4;
// The corners go around the quad, and both triangles share the diagonal from 0 to 2.
constexpr std::array<std::size_t, 6> QUAD_TRIANGLES{0, 1, 2, 0, 2, 3};
/// As many as 16-bit indices reach.
constexpr std::size_t QUADS_PER_CALL = 0x10000 / VERTICES_PER_QUAD;

// Quad 1 gets 4, 5, 6, 4, 6, 7, and the last one, 16383, ends at 65535, the largest index that
// fits.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(QUADS_PER_CALL * QUAD_TRIANGLES.size());
    for (std::size_t quad = 0; quad < QUADS_PER_CALL; ++quad) {
        for (const std::size_t corner : QUAD_TRIANGLES)
            indices.push_back(static_cast<GLushort>(quad * VERTICES_PER_QUAD + corner));
    }
    return indices;
}

} // namespace

QuadBuffer::QuadBuffer(const Functions& gl) : gl_(gl) {
    createBuffer(GL_ARRAY_BUFFER);
    createBuffer(GL_ELEMENT_ARRAY_BUFFER);
    const std::vector<GLushort> indices = quadIndices();
    gl_.bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                   GL_STATIC_DRAW);
    for (const GLuint attribute : {Program::POSITION, Program::TEXTURE_POSITION, Program::COLOR})
        gl_.enableVertexAttribArray(attribute);
}

void QuadBuffer::upload(std::span<const Vertex> vertices) {
    gl_.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    // A remainder of fewer than four vertices is not counted, and so cannot be drawn.
    quadCount_ = vertices.size() / VERTICES_PER_QUAD;
}

void QuadBuffer::draw(std::size_t firstQuad, std::size_t quadCount) const {
    const std::size_t end = firstQuad + quadCount;
    if (end > quadCount_)
        throw RangeError("A batch reaches past the frame's vertices.");
    // A run of 20000 quads takes two calls, of 16384 and 3616. An empty run takes none.
    for (std::size_t quad = firstQuad; quad < end; quad += QUADS_PER_CALL) {
        startAt(quad);
        const std::size_t indexCount = std::min(end - quad, QUADS_PER_CALL) * QUAD_TRIANGLES.size();
        gl_.drawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, nullptr);
    }
}

void QuadBuffer::createBuffer(GLenum target) const {
    GLuint name = 0;
    gl_.genBuffers(1, &name);
    gl_.bindBuffer(target, name);
}

void QuadBuffer::startAt(std::size_t quad) const {
    const auto point = [&](GLuint attribute, GLint size, GLenum type, std::size_t member) {
        // ES 2 cannot add a base to the indices, so the pointers themselves start at the wanted
        // quad.
        const std::size_t offset = quad * VERTICES_PER_QUAD * sizeof(Vertex) + member;
        // Colour bytes are scaled from 0..255 to 0..1, while floats pass unchanged.
        gl_.vertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                                reinterpret_cast<const void*>(offset));
    };
    point(Program::POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    point(Program::TEXTURE_POSITION, 2, GL_FLOAT, offsetof(Vertex, u));
    point(Program::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

} // namespace platform::gl
