/*
 * Keeps a linked list of living receivers and delays their deletion. When an owner lets go,
 * `Custodian` disposes the receiver and parks it in `released()`, and `freeReleased` deletes what
 * is parked.
 */
#include "scene/Receiver.hpp"

namespace scene {
namespace {

struct Released {
    std::vector<std::unique_ptr<Receiver>> receivers;
    bool freeing = false;

    ~Released() { free(); }

    // Each round swaps the list out first, so destructors add to a fresh one and not to the one
    // being cleared.
    void free() {
        freeing = true;
        // A destructor lets go of what its object held, which refills the list.
        while (!receivers.empty())
            std::exchange(receivers, {}).clear();
        freeing = false;
    }
};

Released& released() {
    static Released list;
    return list;
}

} // namespace

Receiver::Receiver() : older_(std::exchange(newest_, this)) {
    if (older_)
        older_->newer_ = this;
}

Receiver::~Receiver() {
    cutLifeline();
    (newer_ ? newer_->older_ : newest_) = older_;
    if (older_)
        older_->newer_ = newer_;
}

std::vector<const Receiver*> Receiver::all() {
    std::vector<const Receiver*> receivers;
    for (const Receiver* receiver = newest_; receiver; receiver = receiver->older_)
        receivers.push_back(receiver);
    return receivers;
}

// The flag is set first, so a nested call from `onDispose` returns at once. Lifelines handed out
// earlier stay alive until the hook ends, even by an exception.
void Receiver::dispose() {
    if (std::exchange(disposed_, true))
        return;
    try {
        onDispose();
    } catch (...) {
        cutLifeline();
        throw;
    }
    cutLifeline();
}

Lifeline Receiver::lifeline() const {
    // Made on first demand and then shared by all lifelines, which can therefore outlive the
    // receiver.
    if (!alive_)
        alive_ = std::make_shared<bool>(!disposed_);
    return Lifeline(alive_);
}

void Receiver::cutLifeline() {
    disposed_ = true;
    if (alive_)
        *alive_ = false;
}

void Custodian::operator()(Receiver* receiver) const {
    // While memory is being freed, what `onDispose` would reach for may be gone already.
    if (released().freeing)
        receiver->cutLifeline();
    else
        receiver->dispose();
    released().receivers.emplace_back(receiver);
}

void freeReleased() {
    released().free();
}

} // namespace scene
