/*
 * Tracks which control has the keyboard focus and moves it by key and touch. Key downs and ups on
 * the native stage maintain the held key; default actions and text that reach the main stage go to
 * the focused control, and a key it does not handle may move the focus on. Focus changes go
 * through setFocus, which also mutes the held key. The search and the reach test share one scope,
 * the topmost modal pop-up or else the main stage.
 */
#include "toolkit/FocusManager.hpp"

#include "platform/Window.hpp"
#include "scene/Engine.hpp"
#include "toolkit/Toolkit.hpp"

namespace toolkit {
namespace {

using scene::Key;
using scene::KeyboardEvent;

scene::DisplayObject& focusScope() {
    scene::DisplayObject* modal = PopUpManager::instance().topModalPopUp();
    return modal ? *modal : scene::mainStage();
}

// Collects depth first, parents before children, so the order of the children is the order of Tab.
// A hidden or disabled object ends its whole branch.
void collectFocusable(scene::DisplayObject& object, std::vector<Control*>& found) {
    auto* control = dynamic_cast<Control*>(&object);
    if (!object.visible() || (control && !control->isEnabled()))
        return;
    if (control && control->isFocusEnabled())
        found.push_back(control);
    auto* container = dynamic_cast<scene::Sprite*>(&object);
    if (container && !(control && control->keepsFocusFromChildren())) {
        for (const auto& child : container->children())
            collectFocusable(*child, found);
    }
}

// A focus owner named by a step wins at once, even over a control found earlier. Otherwise the
// first focusable control on the path is kept until a later one that keeps the focus from its
// children replaces it.
Control* touchedFocusable(const scene::Touch& touch) {
    Control* found = nullptr;
    for (const auto& step : touch.path) {
        auto* control = dynamic_cast<Control*>(step.get());
        if (control && control->focusOwner())
            return control->focusOwner();
        if (control && control->isFocusEnabled() && (!found || control->keepsFocusFromChildren()))
            found = control;
    }
    return found;
}

/// How far a move would have to go from one box to another; infinite when the other does not lie that way.
double distance(scene::Rect from, scene::Rect to, FocusMove move) {
    constexpr double SIDEWAYS_WEIGHT = 3;
    // Swapping the axes turns a sideways move into a vertical one, and swapping the boxes turns up
    // into down, so the rest handles down alone.
    if (move == FocusMove::Left || move == FocusMove::Right) {
        from = {from.y, from.x, from.height, from.width};
        to = {to.y, to.x, to.height, to.width};
    }
    if (move == FocusMove::Up || move == FocusMove::Left)
        std::swap(from, to);
    if (to.center().y <= from.bottom())
        return platform::INFINITE;
    const double sideways = std::max({0.0, to.x - from.right(), from.x - to.right()});
    // Moving down from a 100 by 20 box at 0, 0, a box at 130, 30 costs 30 + 3 * 30 = 120, so one
    // straight below at y 90 is nearer.
    return to.y - from.y + SIDEWAYS_WEIGHT * sideways;
}

// The candidates must not be empty. The control itself may be among them: its centre does not lie
// past its own far edge, so its distance is infinite.
Control* nearest(const Control& from, const std::vector<Control*>& candidates, FocusMove move) {
    const scene::Stage& stage = scene::mainStage();
    const auto distanceTo = [&](Control* to) { return distance(from.getBounds(stage), to->getBounds(stage), move); };
    Control* best = std::ranges::min(candidates, {}, distanceTo);
    return std::isfinite(distanceTo(best)) ? best : nullptr;
}

} // namespace

FocusManager::FocusManager() {
    scene::nativeStage().addEventListener(KeyboardEvent::KEY_DOWN, this, &FocusManager::onKeyDown);
    scene::nativeStage().addEventListener(KeyboardEvent::KEY_UP, this, &FocusManager::onKeyUp);
    scene::mainStage().addEventListener(KeyboardEvent::DEFAULT_ACTION, this, &FocusManager::onDefaultAction);
    scene::mainStage().addEventListener(scene::TextEvent::TEXT_INPUT, this, &FocusManager::onText);
    scene::mainStage().addEventListener(scene::TouchEvent::TOUCH, this, &FocusManager::onTouch);
}

FocusManager& FocusManager::instance() {
    return Toolkit::instance().focusManager();
}

void FocusManager::setEnabled(bool enabled) {
    enabled_ = enabled;
    dropUnlessTyping();
}

void FocusManager::setSuspended(bool suspended) {
    suspended_ = suspended;
    dropUnlessTyping();
}

void FocusManager::dropUnlessTyping() {
    if (!isEnabled() && focus_ && !focus_->takesText())
        setFocus(nullptr);
}

void FocusManager::setFocus(Control* control) {
    Control* const previous = focus();
    if (previous == control)
        return;
    // The new focus is stored before the events go out. A listener to FOCUS_OUT may move the focus
    // again, and the check below then keeps FOCUS_IN from a control that has already lost it.
    focus_ = control;
    mutedKey_ = heldKey_;
    if (previous) {
        previous->hideFocus();
        previous->dispatchEvent(Control::FOCUS_OUT);
    }
    if (control && focus() == control)
        control->dispatchEvent(Control::FOCUS_IN);
}

bool FocusManager::isWithinReach(const Control& control) const {
    const auto* scope = dynamic_cast<const scene::Sprite*>(&focusScope());
    return control.isShowing() && control.isEnabled() && scope && scope->contains(control);
}

void FocusManager::refresh() {
    if (focus_ && !isWithinReach(*focus_))
        setFocus(nullptr);
    const bool typing = focus_ && focus_->takesText();
    if (std::exchange(textEntryActive_, typing) != typing)
        scene::Engine::instance().window().setTextEntryActive(typing);
}

void FocusManager::onKeyDown(const KeyboardEvent& event) {
    // With no key held, a focus dropped by refresh mutes nothing. After that, a repeat of a muted
    // key stays muted, while a different key lifts the muting.
    heldKey_ = Key::None;
    refresh();
    heldKey_ = event.keyCode;
    if (mutedKey_ != heldKey_)
        mutedKey_ = Key::None;
}

void FocusManager::onKeyUp(const KeyboardEvent& event) {
    if (event.keyCode == heldKey_)
        heldKey_ = mutedKey_ = Key::None;
}

void FocusManager::onDefaultAction(const KeyboardEvent& event) {
    // A muted key skips the control but can still move the focus, so holding Tab goes on from
    // control to control.
    if (focus_ && mutedKey_ == Key::None && focus_->handleKey(event))
        return;
    const std::optional<FocusMove> move = moveFor(event);
    if (Control* next = move ? destination(*move) : nullptr) {
        setFocus(next);
        next->showFocus();
    }
}

void FocusManager::onText(const scene::TextEvent& event) {
    if (focus_ && mutedKey_ == Key::None)
        focus_->handleText(event.text);
}

void FocusManager::onTouch(const scene::TouchEvent& event) {
    if (event.touch.phase != scene::TouchPhase::Began)
        return;
    Control* touched = touchedFocusable(event.touch);
    if (touched && touched == focus())
        touched->hideFocus();
    else if (touched && isWithinReach(*touched) && (isEnabled() || touched->takesText()))
        setFocus(touched);
    else if (!PopUpManager::instance().topModalPopUp())
        setFocus(nullptr);
}

std::optional<FocusMove> FocusManager::moveFor(const KeyboardEvent& event) const {
    static const std::map<Key, FocusMove> ARROWS{{Key::Up, FocusMove::Up},
                                                 {Key::Down, FocusMove::Down},
                                                 {Key::Left, FocusMove::Left},
                                                 {Key::Right, FocusMove::Right}};
    if (isEnabled() && event.keyCode == Key::Tab)
        return event.shiftKey ? FocusMove::Previous : FocusMove::Next;
    if (isEnabled() && directionalPad_ && ARROWS.contains(event.keyCode))
        return ARROWS.at(event.keyCode);
    return std::nullopt;
}

Control* FocusManager::destination(FocusMove move) const {
    std::vector<Control*> candidates;
    collectFocusable(focusScope(), candidates);
    if (candidates.empty())
        return nullptr;

    const auto here = std::ranges::find(candidates, focus());
    if (here == candidates.end())
        return move == FocusMove::Previous ? candidates.back() : candidates.front();
    // A neighbour named by the control counts just when it is a candidate; a hidden, disabled or
    // null one falls through to the usual order.
    if (Control* named = focus_->focusNeighbour(move); std::ranges::count(candidates, named) > 0)
        return named;
    if (move == FocusMove::Next)
        return here + 1 == candidates.end() ? candidates.front() : here[1];
    if (move == FocusMove::Previous)
        return here == candidates.begin() ? candidates.back() : here[-1];
    return nearest(*focus_, candidates, move);
}

} // namespace toolkit
