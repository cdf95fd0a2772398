#pragma once

#include "scene/Receiver.hpp"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace scene {

template <class Signature>
class Callback;

/// A call that belongs to a receiver: it does nothing, and yields a default value, once that is disposed.
///
/// The handler is a method of the receiver or a lambda, and may leave out the arguments. Two callbacks are equal when
/// they name the same method of the same receiver; a lambda equals nothing.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;

    template <std::derived_from<Receiver> T, class Handler>
    Callback(T* receiver, Handler handler) : lifeline_(receiver->lifeline()) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof method_);
            std::memcpy(method_.data(), &handler, sizeof handler);
            call_ = [receiver, handler]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Handler, T*, Args...>)
                    return static_cast<Result>((receiver->*handler)(args...));
                else
                    return static_cast<Result>((receiver->*handler)());
            };
        } else if constexpr (std::is_invocable_v<Handler, Args...>) {
            call_ = std::move(handler);
        } else {
            call_ = [handler = std::move(handler)](Args...) { return static_cast<Result>(handler()); };
        }
    }

    /// Whether a call would reach anyone.
    explicit operator bool() const { return lifeline_.alive(); }
    Result operator()(Args... args) const { return *this ? call_(args...) : Result(); }

    bool belongsTo(const Receiver& receiver) const { return lifeline_ == receiver.lifeline(); }
    bool operator==(const Callback& other) const {
        return lifeline_ == other.lifeline_ && method_ == other.method_ && method_ != Method{};
    }

    /// The same callback for callers that hold its one argument as a reference to a base class.
    template <class Base>
    Callback<Result(Base&)> accepting() const {
        Callback<Result(Base&)> result;
        result.lifeline_ = lifeline_;
        result.method_ = method_;
        result.call_ = [call = call_](Base& argument) { return call(static_cast<Args>(argument)...); };
        return result;
    }

private:
    template <class>
    friend class Callback;

    using Method = std::array<unsigned char, 2 * sizeof(void*)>;

    Lifeline lifeline_;
    Method method_{};
    std::function<Result(Args...)> call_;
};

using Action = Callback<void()>;

} // namespace scene
