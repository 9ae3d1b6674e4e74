#include <gtest/gtest.h>

#include "game/character/AvatarFixture.h"
#include "minigames/easy_obby/EasyObby.h"
#include "minigames/easy_obby/FactoryEasyObby.h"

namespace {

using namespace avatar_test;

/// Three pads in a row with the course's manager, and an avatar tracked by the course.
class CourseTrackerTest : public AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        GetAssets().Register(FactoryEasyObby::path(), [] { return std::make_unique<FactoryEasyObby>(); });
        Floor();
        std::vector<Ref<EasyObby_Checkpoint>> pads;
        for (int i = 0; i < 3; ++i) {
            GameObject& pad = GameObject::Create("Pad");
            pad.transform().SetPosition({0, -0.5f, 20.0f * static_cast<float>(i)});
            pads.emplace_back(&pad.Add<EasyObby_Checkpoint>());
        }
        GameObject::Create("Manager").Add<EasyObby_StageManager>({._checkpoints = std::move(pads)});
        _avatar = Settled({0, 0, 0});
        _tracker = &_avatar.character->gameObject().Add<EasyObby_Character>();
        _tracker->SetCheckpointCurrent(EasyObby_StageManager::CheckpointAt(0));
        Advance(0.1);
    }
    [[nodiscard]] float z() const { return _avatar.feet().z; }

    Avatar _avatar;
    EasyObby_Character* _tracker = nullptr;
};

TEST_P(CourseTrackerTest, ADeathRevivesAtTheCurrentPadAfterTheDelayReadingThePadWhenItFires) {
    _avatar.character->Die();
    Advance(1.0);
    _tracker->SetCheckpointCurrent(EasyObby_StageManager::CheckpointAt(1));
    Advance(0.8);
    EXPECT_EQ(_avatar.character->state(), Character::State::Die);
    Advance(0.4);
    EXPECT_EQ(_avatar.character->state(), Character::State::Normal);
    EXPECT_NEAR(z(), 20.0f, 0.5f);
}

// A skip during the revive delay revives at once; the pending revive must not snatch the
// avatar back to the pad it died at when its timer comes round.
TEST_P(CourseTrackerTest, AReviveDuringTheDelayCancelsThePendingOne) {
    _avatar.character->Die();
    Advance(0.5);
    _tracker->SetCheckpointCurrent(EasyObby_StageManager::CheckpointAt(2));
    _tracker->Revive();
    Advance(0.2);
    _tracker->SetCheckpointCurrent(EasyObby_StageManager::CheckpointAt(1));  // a runner may step back
    _avatar.feeder->Stick(0.0f, 1.0f);
    const float before = z();
    Advance(2.5);
    EXPECT_GT(z(), before) << "revived again at a pad";
    EXPECT_GT(z(), 40.0f);
}

TEST_P(CourseTrackerTest, PadIndicesClampIntoTheArray) {
    EXPECT_EQ(EasyObby_StageManager::CheckpointAt(-1)->index(), 0);
    EXPECT_EQ(EasyObby_StageManager::CheckpointAt(7)->index(), 2);
    _tracker->SetCheckpointCurrent(EasyObby_StageManager::CheckpointAt(2));
    EXPECT_EQ(_tracker->checkpointNext()->index(), 2);  // on the finish, the next pad is the finish
}

INSTANTIATE_TEST_SUITE_P(Frames, CourseTrackerTest, ::testing::Values(60));

}  // namespace
