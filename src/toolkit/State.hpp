#pragma once

#include <map>

namespace toolkit {

/// What a control looks like right now.
enum class State {
    Up,
    Hover,
    Down,
    Disabled,
    Focused,
    UpAndSelected,
    HoverAndSelected,
    DownAndSelected,
    DisabledAndSelected,
    FocusedAndSelected,
};

constexpr bool isSelected(State state) {
    return state >= State::UpAndSelected;
}

/// The selected or unselected form of an unselected state.
constexpr State withSelection(State state, bool selected) {
    return selected ? State(static_cast<int>(state) + static_cast<int>(State::UpAndSelected)) : state;
}

/// A value for each state. A state without one takes that of `UpAndSelected` if it is a selected state, and failing
/// that the one of `Up`.
template <class T>
class StateMap {
public:
    T& operator[](State state) { return values_[state]; }

    const T* find(State state) const {
        for (const State candidate : {state, withSelection(State::Up, isSelected(state)), State::Up}) {
            if (const auto found = values_.find(candidate); found != values_.end())
                return &found->second;
        }
        return nullptr;
    }

private:
    std::map<State, T> values_;
};

} // namespace toolkit
