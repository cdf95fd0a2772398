#pragma once

#include "quillon/interfaces/IResizable.hpp"
#include "scene/Receiver.hpp"

namespace quillon {

/// Holds the size of the logical stage and passes every change of it on. What is disposed leaves by itself.
class ResizeHandler {
public:
    ResizeHandler() = delete;

    /// An object that is listed already keeps its place.
    template <class T>
    requires std::derived_from<T, IResizable> && std::derived_from<T, scene::Receiver>
    static void add(T& object) { add(object, object.lifeline()); }
    static void remove(const IResizable& object);

    /// Tells the listed objects in the order in which they were added.
    static void doResize(int newWidth, int newHeight);

    /// 0 before the first `doResize`.
    static int screenWidth();
    static int screenHeight();

private:
    static void add(IResizable& object, scene::Lifeline lifeline);
};

} // namespace quillon
