#pragma once

#include "platform/Gpu.hpp"
#include "platform/gl/Functions.hpp"

namespace platform::gl {

/// A frame's vertices on the graphics card. It stays bound, and ends with its context.
class QuadBuffer {
public:
    explicit QuadBuffer(const Functions& gl);

    void upload(std::span<const Vertex> vertices);
    void draw(std::size_t firstQuad, std::size_t quadCount) const;

private:
    void createBuffer(GLenum target) const;
    void startAt(std::size_t quad) const;

    const Functions& gl_;
    std::size_t quadCount_ = 0;
};

} // namespace platform::gl
