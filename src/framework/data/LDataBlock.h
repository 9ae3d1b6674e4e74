#pragma once

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "framework/core/MonoCallback.h"
#include "framework/data/LDataHelper.h"

namespace LFramework {

/// Forgets every loaded block and wipes the save folder.
class LDataBlockHelper {
public:
    /// Raised by `ClearDeviceData`: every loaded block forgets itself.
    [[nodiscard]] static engine::Event<>& eventDelete() { return engine::AppStore<Events>().deleted; }
    static void ClearDeviceData();

private:
    struct Events {
        engine::Event<> deleted;
    };
};

/// A save block: one per type T (T derives from `LDataBlock<T>`), loaded from its file on first
/// use, kept for the rest of the launch and written back whole when the game is paused, when it
/// quits or when asked, never on each change. The file is named by T's qualified type name.
///
/// T lists its fields with a `Fields` member template (see `FieldCodec`). Defaults are the member
/// initialisers: a field missing from an older file keeps them. `Init` runs once on every block
/// object, fresh or loaded; an override calls the base first, then may repair values or do the
/// work of a launch (such as counting openings).
template <class T>
class LDataBlock {
public:
    virtual ~LDataBlock() = default;

    /// The loaded block; loads or creates it on first access.
    [[nodiscard]] static T& instance() {
        State& state = GetState();
        if (state.block) return *state.block;
        LoadStatus status = LoadStatus::Missing;
        state.block = LDataHelper::LoadFromDevice<T>(FileName(), &status);
        // A file we could not open may hold good data; this launch leaves it alone.
        state.fileKept = status == LoadStatus::Unreadable;
        if (!state.block) state.block = std::make_unique<T>();
        static_cast<LDataBlock&>(*state.block).Init();
        return *state.block;
    }

    /// Writes the block, loading or creating it first when none is held.
    static void Save() {
        const T& block = instance();
        if (GetState().fileKept) {
            LDataHelper::Log(fmt::format("Save failed: {} was unreadable at load and is kept", FileName()));
            return;
        }
        LDataHelper::SaveToDevice(block, FileName());
    }

    /// Forgets the held block and deletes its file.
    static void Delete() {
        Forget();
        LDataHelper::DeleteInDevice(FileName());
    }

    [[nodiscard]] static bool IsLoaded() { return static_cast<bool>(GetState().block); }

protected:
    /// Joins the pause, quit and delete notices. The handlers act on whatever block is held when
    /// they run, not on this object, so a forgotten block's subscriptions save its successor.
    virtual void Init() {
        if (MonoCallback* callback = MonoCallback::Instance()) {  // none once quitting has begun
            callback->EventApplicationPause.Add(&MonoCallback_ApplicationOnPause);
            callback->EventApplicationQuit.Add(&MonoCallback_ApplicationOnQuit);
        }
        LDataBlockHelper::eventDelete().Add(&LDataBlockHelper_EventDelete);
    }

private:
    struct State {
        std::unique_ptr<T> block;
        bool fileKept = false;
        // Forgotten blocks live on to the end of the launch: a screen may still hold one of their
        // cells, which then stays a cell of the old block, heard by no one else.
        std::vector<std::unique_ptr<T>> forgotten;
    };
    static State& GetState() { return engine::AppStore<State>(); }
    static const std::string& FileName() { return engine::QualifiedTypeName<T>(); }

    static void MonoCallback_ApplicationOnPause(bool paused) {
        if (paused) Save();
    }
    static void MonoCallback_ApplicationOnQuit() { Save(); }
    static void LDataBlockHelper_EventDelete() { Forget(); }
    static void Forget() {
        State& state = GetState();
        if (state.block) state.forgotten.push_back(std::move(state.block));
        state.fileKept = false;
    }
};

}  // namespace LFramework
