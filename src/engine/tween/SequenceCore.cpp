#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine::detail {

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween || tween->nested || tween->killed) return;
    tween->nested = true;  // the manager lets go of it; this sequence drives it now
    tween->playing = true;
    _lastStart = at;
    _duration = std::max(_duration, at + tween->Span());
    _items.push_back({std::move(tween), at});
}

void SequenceCore::InsertCallback(double at, std::function<void()> fn) {
    _calls.push_back({at, std::move(fn)});
    _duration = std::max(_duration, at);
}

void SequenceCore::OnKilled() noexcept {
    for (Item& item : _items) item.tween->Kill(false);
}

void SequenceCore::FireCalls(double from, double to, bool forward) {
    const bool includeStart = forward && _fresh;
    // Copy the time list: a callback may kill or rebuild the sequence.
    for (std::size_t i = 0; i < _calls.size() && !killed; ++i) {
        const double t = _calls[i].time;
        const bool due = forward ? ((t > from || (includeStart && t >= from)) && t <= to) : (t < from && t >= to);
        if (due) Fire(_calls[i].fn);
    }
}

void SequenceCore::Render(double from, double to, int /*loop*/) {
    const bool forward = to >= from;
    if (forward && _fresh) {
        // A new pass: put every child back to its start, last first, so the earliest start wins.
        for (auto it = _items.rbegin(); it != _items.rend(); ++it)
            if (it->tween->started) it->tween->GotoFromParent(0.0);
    }
    if (forward) {
        for (Item& item : _items) item.tween->GotoFromParent(to - item.start);
    } else {
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) it->tween->GotoFromParent(to - it->start);
    }
    FireCalls(from, to, forward);
    if (forward) _fresh = false;
}

}  // namespace engine::detail
