/*
 * Queues each request with a frame countdown, which Tick lowers in the Update stage and answers at
 * zero. Values set after a fetch but before its reply still become active, because the copy is
 * made when the reply runs.
 */
#include "services/RemoteConfigService.h"

#include "engine/core/Application.h"

namespace services {

RemoteConfigService::RemoteConfigService() {
    engine::Application::Current().OnStage(engine::Stage::Update, [this] { Tick(); });
}

void RemoteConfigService::CheckDependencies(std::function<void(bool)> done) {
    _pending.push_back({kReplyFrames, [done = std::move(done)] { done(true); }});
}

void RemoteConfigService::FetchAndActivate(std::function<void()> done) {
    _pending.push_back({kReplyFrames, [this, done = std::move(done)] {
                            _active = _values;
                            _fetched = true;
                            done();
                        }});
}

void RemoteConfigService::Tick() {
    // Taken out first: a reply may ask for the next step.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        // With kReplyFrames at 3 the count goes 2, 1, 0, so the reply runs on the third Tick.
        if (--it->frames <= 0) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) p.run();
}

}  // namespace services
