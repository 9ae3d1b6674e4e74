/*
 * Keeps a few yes-or-no milestones in one shared data block. Static accessors read and set them on
 * that instance, and `Fields` presents them by name to a visitor.
 */
#pragma once

#include "framework/data/LDataBlock.h"

namespace Game {

/// Which once-per-install milestones have been sent.
class LogDataBlock final : public LFramework::LDataBlock<LogDataBlock> {
public:
    [[nodiscard]] static bool PlayReachCheckpoint3() { return instance()._playReachCheckpoint3; }
    static void SetPlayReachCheckpoint3(bool sent) { instance()._playReachCheckpoint3 = sent; }
    [[nodiscard]] static bool ViewFirstInter() { return instance()._viewFirstInter; }
    static void SetViewFirstInter(bool sent) { instance()._viewFirstInter = sent; }
    [[nodiscard]] static bool PlayMore3Min() { return instance()._playMore3Min; }
    static void SetPlayMore3Min(bool sent) { instance()._playMore3Min = sent; }

    template <class V>
    void Fields(V& field) {
        // Each flag is passed under a text key; a new flag needs its own line here, or visitors
        // will not see it.
        field("_playReachCheckpoint3", _playReachCheckpoint3);
        field("_viewFirstInter", _viewFirstInter);
        field("_playMore3Min", _playMore3Min);
    }

private:
    // False means not sent yet.
    bool _playReachCheckpoint3 = false;
    bool _viewFirstInter = false;
    bool _playMore3Min = false;
};

}  // namespace Game
