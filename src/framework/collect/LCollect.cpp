/*
 * Runs collect effects, in which icons appear at a point and fly to a counter. Spawn picks the
 * config's current destination, creates a UI object beside it and hands over to LCollect, which
 * announces the icons and spawns them through a sequence. Each icon runs the config's steps,
 * reports its landing and destroys itself. When no icon is left, LCollect tells the destination,
 * runs the caller's callback and removes the effect. Destinations are held as Refs and tested
 * before use, since one may go away in mid-flight.
 */
#include "framework/collect/LCollect.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/collect/LCollectSteps.h"

namespace LFramework {

namespace {

// Each vector is a stack with the latest enabled destination at the back. The key is the config's
// address, so two configs with equal contents still have separate destinations.
struct DestinationRegistry {
    std::map<const LCollectConfig*, std::vector<engine::Ref<LCollectDestination>>> destinationDict;
};

auto& Destinations() { return engine::AppStore<DestinationRegistry>().destinationDict; }

}  // namespace

void PlaceLocal(engine::Transform& transform, const engine::Vector3& local) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform);
    if (rect == nullptr) return transform.SetLocalPosition(local);
    // The anchored position is the local one less the anchor point, which holds while the parent
    // keeps its size.
    const engine::Vector2 anchor = engine::Vector2(rect->localPosition()) - rect->anchoredPosition();
    // With a local position of (100, 50) and an anchored one of (20, 10), the anchor point is (80,
    // 40); a wanted local (130, 60) then becomes an anchored (50, 20).
    rect->SetAnchoredPosition3D({engine::Vector2(local) - anchor, local.z});
}

void PlaceWorld(engine::Transform& transform, const engine::Vector3& world) {
    const engine::Transform* parent = transform.parent();
    // Without a parent, world space and local space are the same.
    PlaceLocal(transform, parent ? parent->InverseTransformPoint(world) : world);
}

// --- LCollectDestination ---------------------------------------------------------------------

void LCollectDestination::OnEnable() { LCollectDestinationHelper::Push(*this); }
void LCollectDestination::OnDisable() { LCollectDestinationHelper::Pop(*this); }

engine::Vector3 LCollectDestination::position() const { return _target ? _target->position() : transform().position(); }

void LCollectDestination::ReturnBegin(int valueCount, int spawnCount) {
    // Added, not assigned, so that overlapping effects share one count: two effects of 5 icons,
    // both begun before any icon lands, make 10 expected, and the first landing reports 0.1.
    _returnExpect += spawnCount;
    eventReturnBegin.Raise(valueCount);
}

void LCollectDestination::Return() {
    ++_returnCount;
    // Also taken when nothing is expected, which keeps the division below from meeting a zero. The
    // counts are reset before the event is raised, so a listener may begin a new effect without
    // having its count wiped.
    if (_returnCount >= _returnExpect) {
        _returnCount = 0;
        _returnExpect = 0;
        eventReturn.Raise(1.0f);
        return;
    }
    eventReturn.Raise(static_cast<float>(_returnCount) / static_cast<float>(_returnExpect));
}

void LCollectDestination::ReturnEnd() { eventReturnEnd.Raise(); }

// --- LCollectDestinationHelper ---------------------------------------------------------------

void LCollectDestinationHelper::Push(LCollectDestination& destination) {
    if (destination.config() == nullptr) return;
    Destinations()[destination.config()].emplace_back(&destination);
}

void LCollectDestinationHelper::Pop(LCollectDestination& destination) {
    auto it = Destinations().find(destination.config());
    if (it == Destinations().end()) return;
    // Its own latest entry: the top when destinations go in the reverse order they came, and still
    // the right one when they do not.
    auto& stack = it->second;
    auto own = std::find(stack.rbegin(), stack.rend(), engine::Ref<LCollectDestination>(&destination));
    // A reverse iterator's base is one element further on, hence the step before converting. In a
    // stack A, B, A, popping A erases index 2 and leaves A, B.
    if (own != stack.rend()) stack.erase(std::next(own).base());
}

LCollectDestination* LCollectDestinationHelper::Get(const LCollectConfig& config) {
    auto it = Destinations().find(&config);
    if (it == Destinations().end()) return nullptr;
    auto& stack = it->second;
    // Drops entries whose destination has died, so the back one is alive.
    std::erase_if(stack, [](const auto& ref) { return !ref; });
    return stack.empty() ? nullptr : stack.back().Get();
}

// --- LCollectItem ----------------------------------------------------------------------------

void LCollectItem::OnDestroy() { _sequence.Kill(); }

engine::RectTransform* LCollectItem::rectTransform() {
    if (_rectTransform == nullptr) _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    return _rectTransform;
}

void LCollectItem::Construct(LCollectConfig& config, LCollectDestination* destination) {
    if (destination == nullptr) {
        engine::Destroy(gameObject());
        return;
    }
    _destination = destination;
    _sequence.Kill();
    _sequence = engine::Tweens::NewSequence();
    // The destination and the fresh sequence must be in place by now, as a step is given only this
    // item to work on.
    for (const auto& step : config.steps())
        if (step) step->Apply(*this);
    engine::Ref<LCollectItem> self = this;
    _sequence.SetTarget(*this).OnComplete([self] {
        if (!self) return;
        // Reported before the icon is marked as destroying: CheckEmpty still sees it in flight
        // until then, so ReturnEnd cannot overtake the last Return.
        if (LCollectDestination* d = self->destination()) d->Return();
        engine::Destroy(self->gameObject());
    });
}

// --- LCollect --------------------------------------------------------------------------------

void LCollect::OnDestroy() { _tween.Kill(); }

void LCollect::Construct(LCollectConfig& config, LCollectDestination& destination, int count,
                         std::function<void()> onComplete) {
    _config = &config;
    _destination = &destination;
    _onComplete = std::move(onComplete);
    const int k = config.GetSpawnCount(count);
    // A spawn time below 0 or not a number would leave the sequence unfinished: spawn at once.
    const float duration = std::isfinite(config.spawnDuration()) ? std::max(config.spawnDuration(), 0.0f) : 0.0f;
    // The first icon comes at once and the last at the full duration: 5 icons over 1 s are 0.25 s
    // apart. Fewer than two would make the divisor zero or negative.
    const float interval = k < 2 ? 0.0f : duration / static_cast<float>(k - 1);
    engine::Sequence spawn = engine::Tweens::NewSequence();
    engine::Ref<LCollect> self = this;
    for (int i = 0; i < k; ++i) {
        spawn.AppendCallback([self, i] {
            if (self) self->SpawnItem(i);
        });
        spawn.AppendInterval(interval);
    }
    // The check waits until all icons have been spawned; started sooner, it could take a gap
    // between two icons for the end of the effect.
    spawn.SetTarget(*this).OnComplete([self] {
        if (self) self->StartEmptyCheck();
    });
    _tween.Kill();
    _tween = spawn;
    destination.ReturnBegin(count, k);
}

void LCollect::SpawnItem(int index) {
    LCollectConfig* config = _config.Get();
    // An icon that cannot fly counts as landed, so that the destination is not left waiting for it.
    const auto landNow = [this] {
        if (LCollectDestination* d = _destination.Get()) d->Return();
    };
    if (config == nullptr || config->spawnPrefab() == nullptr) {
        landNow();
        return;
    }
    engine::GameObject& icon = engine::Instantiate(*config->spawnPrefab(), &transform(), false);
    const auto& samples = config->spawnPositions();
    // Positions are reused in turn when icons outnumber them: with 3 samples, icon 4 takes sample
    // 1.
    const engine::Vector3 at =
        samples.empty() ? engine::Vector3(0.0f) : samples[static_cast<std::size_t>(index) % samples.size()];
    PlaceLocal(icon.transform(), at);
    if (auto* item = icon.Get<LCollectItem>()) {
        item->Construct(*config, _destination.Get());
        return;
    }
    engine::Log::Warning("'{}' has no LCollectItem: its icons cannot fly", config->spawnPrefab()->name());
    engine::Destroy(icon);
    landNow();
}

void LCollect::StartEmptyCheck() {
    // An endless one-second wait on game time whose every update looks for icons still flying.
    engine::Ref<LCollect> self = this;
    _tween = engine::Tweens::DelayedCall(
                 1.0f, [] {}, false)
                 .SetLoops(-1)
                 .SetTarget(*this)
                 .OnUpdate([self] {
                     if (self) self->CheckEmpty();
                 });
}

void LCollect::CheckEmpty() {
    // Keeps ReturnEnd and the callback to one run per effect.
    if (_ended) return;
    const auto& children = transform().children();
    // A child already marked for destruction has landed, so it no longer counts as flying.
    const bool flying = std::any_of(children.begin(), children.end(),
                                    [](const engine::Transform* t) { return !t->gameObject().destroying(); });
    if (flying) return;
    _ended = true;
    _tween.Kill();
    if (LCollectDestination* d = _destination.Get()) d->ReturnEnd();
    if (_onComplete) _onComplete();
    engine::Destroy(gameObject());
}

// --- LCollectHelper --------------------------------------------------------------------------

void LCollectHelper::Spawn(LCollectConfig& config, int count, const engine::Vector3& spawnPosition,
                           std::function<void()> onComplete) {
    // Chosen once per effect: a destination enabled later does not take over icons of an effect
    // already running.
    LCollectDestination* destination = LCollectDestinationHelper::Get(config);
    if (destination == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    engine::GameObject& effect = engine::GameObject::CreateUI(config.name(), destination->transform().parent());
    auto& rect = static_cast<engine::RectTransform&>(effect.transform());
    rect.SetSizeDelta({0.0f, 0.0f});
    effect.transform().SetAsLastSibling();
    // Needs the parent given at creation, since the world point is converted into that parent's
    // space.
    PlaceWorld(effect.transform(), spawnPosition);
    effect.Add<LCollect>().Construct(config, *destination, count, std::move(onComplete));
}

}  // namespace LFramework
