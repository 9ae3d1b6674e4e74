/*
 * Plays animation sequences, a sprite flip-book and a timed self-destruct through the engine's own
 * frame loop and compares the values they leave on components with hand-worked figures. Each test
 * adds a component with its settings, advances time with Run (seconds) or Frames (a count, with an
 * optional step), then reads the object back. Where no action on enabling is set, the test calls
 * sequence() first so that there is a sequence to advance. Steps are shared pointers, and their
 * ends are offsets from the current value unless _relative is turned off.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation/AnimationSequence.h"
#include "framework/animation/AnimationSequenceSteps.h"
#include "framework/animation/GameObjectAutoDestruct.h"
#include "framework/animation/SpriteRendererAnimated.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace {

using engine::GameObject;
using engine::Vector3;
using OnEnable = AnimationSequence::ActionOnEnable;

class AnimationSequenceTest : public testing_support::EngineTest {};

// With speedBased set, duration is read as units per second instead of seconds: a move of 6 at 2
// lasts 6 / 2 = 3 s.
std::shared_ptr<AnimationSequenceStep> Move(Vector3 by, float duration, bool speedBased = false) {
    return std::make_shared<AnimationSequenceStepTransformMove>(
        StepTransformFields{._action = {._isSpeedBased = speedBased, ._duration = duration}, ._value = by});
}

TEST_F(AnimationSequenceTest, EnablingRestartsAndPlaysAndCompleteJumpsToTheEndFirst) {
    int calls = 0;
    auto callback = std::make_shared<AnimationSequenceStepCallback>();
    callback->_callback.Add([&calls] { ++calls; });
    GameObject& o = GameObject::Create("Mover");
    // Switched off before the component is added, so the enable actions run at the SetActive(true)
    // below and not during Add.
    o.SetActive(false);
    // Auto-kill is off because Complete takes the sequence to its end, and the restart that
    // follows needs it still alive there.
    auto& seq =
        o.Add<AnimationSequence>({._steps = {Move({2, 0, 0}, 1.0f), callback},
                                  ._isAutoKill = false,
                                  ._actionOnEnable = OnEnable::Complete | OnEnable::Restart | OnEnable::PlayFoward});
    o.SetActive(true);
    // Complete ran the callback on the way to the end, then the restart put it back to the start.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(seq.sequence().isPlaying());
    // Half of the 1 s move of 2 units gives x = 1. The later 0.6 s brings the total to 1.1 s, past
    // the end, so the callback runs a second time.
    Run(0.5);
    // Complete fixed the move's start (0) on its way to the end (2); the restart went back to 0.
    EXPECT_NEAR(o.transform().localPosition().x, 1.0f, 0.05f);
    Run(0.6);
    EXPECT_EQ(calls, 2);
}

TEST_F(AnimationSequenceTest, CanvasGroupDefaultsFadeFromTheCurrentAlphaUpByOne) {
    GameObject& o = GameObject::CreateUI("Panel");
    auto& group = o.Add<engine::CanvasGroup>({._alpha = 0.4f});
    auto& seq = o.Add<AnimationSequence>({._steps = {std::make_shared<AnimationSequenceStepCanvasGroup>()}});
    (void)seq.sequence();
    // A default step raises alpha by 1 over a second, so one frame of 1/60 s adds about 0.017.
    // After 0.6 s more the unclamped value would be about 0.4 + 0.617 = 1.017, just far enough to
    // meet the limit.
    Frames(1);
    EXPECT_NEAR(group.alpha(), 0.4f + 1.0f / 60.0f, 0.01f);
    Run(0.6);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);  // heading for 1.4, held at 1 by the group
}

TEST_F(AnimationSequenceTest, SpeedBasedLengthsAndAbsoluteEnds) {
    GameObject& o = GameObject::Create("Mover");
    auto& seq = o.Add<AnimationSequence>({._steps = {Move({6, 0, 0}, 2.0f, true)}});
    EXPECT_FLOAT_EQ(seq.sequence().Duration(), 3.0f);

    GameObject& ui = GameObject::CreateUI("Badge");
    auto& image = ui.Add<engine::Image>({._color = engine::Color{1, 1, 1, 1}});
    auto& rect = static_cast<engine::RectTransform&>(ui.transform());
    // Join starts the second step together with the first, so two steps of 0.5 s last 0.5 s and
    // not 1 s. The anchor step jumps to x = 10 when it starts, but its end is measured from the
    // position before that jump: (0, 0) + (0, 40), not (10, 40).
    auto& uiSeq = ui.Add<AnimationSequence>(
        {._steps = {std::make_shared<AnimationSequenceStepGraphicColor>(StepColorFields<engine::Graphic>{
                        ._action = {._duration = 0.5f, ._relative = false}, ._value = {1, 0, 0, 1}}),
                    std::make_shared<AnimationSequenceStepRectTransformAnchorPos>(
                        StepRectTransformFields{._action = {._addType = AnimationSequenceStep::AddType::Join,
                                                            ._duration = 0.5f,
                                                            ._changeStartValue = true},
                                                ._valueStart = {10, 0, 0},
                                                ._value = {0, 40, 0}})}});
    EXPECT_FLOAT_EQ(uiSeq.sequence().Duration(), 0.5f);  // joined
    Run(0.6);
    EXPECT_EQ(image.color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_NEAR(rect.anchoredPosition().x, 0.0f, 1e-4f);  // relative end from where it stood
    EXPECT_NEAR(rect.anchoredPosition().y, 40.0f, 1e-4f);
}

TEST_F(AnimationSequenceTest, AnAutoKilledSequenceIsBuiltAfreshFromTheNewValues) {
    GameObject& o = GameObject::Create("Mover");
    auto& seq = o.Add<AnimationSequence>({._steps = {Move({1, 0, 0}, 0.25f)}});
    // Keeps a handle of its own, so the test can still ask about the first sequence after the
    // component has moved on to another.
    engine::Sequence first = seq.sequence();
    // The move takes 0.25 s, so 0.4 s carries it past its end, where the default auto-kill makes
    // the sequence inactive.
    Run(0.4);
    EXPECT_FALSE(first.isActive());
    EXPECT_NEAR(o.transform().localPosition().x, 1.0f, 1e-4f);
    // Asking again after the kill builds a new sequence that starts from x = 1, so the same offset
    // of 1 now ends at 2. Replaying the old one would have ended at 1 again.
    engine::Sequence second = seq.sequence();
    EXPECT_NE(first, second);
    Run(0.4);
    EXPECT_NEAR(o.transform().localPosition().x, 2.0f, 1e-4f);
}

TEST_F(AnimationSequenceTest, ManualSequencesMoveOnlyWhenAdvanced) {
    GameObject& o = GameObject::Create("Platform");
    auto& seq = o.Add<AnimationSequence>(
        {._steps = {Move({4, 0, 0}, 2.0f)}, ._isAutoKill = false, ._updateType = engine::UpdateType::Manual});
    (void)seq.sequence();
    // Half a second of ordinary frames must leave a manual sequence untouched. ManualUpdate(0.5)
    // then covers a quarter of the 2 s move: 4 * 0.25 = 1.
    Run(0.5);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 0.0f);
    seq.sequence().ManualUpdate(0.5f);
    EXPECT_NEAR(o.transform().localPosition().x, 1.0f, 1e-4f);
}

TEST_F(AnimationSequenceTest, DisableFlagsPauseOrKill) {
    GameObject& o = GameObject::Create("Mover");
    auto& seq = o.Add<AnimationSequence>({._steps = {Move({1, 0, 0}, 1.0f)},
                                          ._actionOnEnable = OnEnable::Restart,
                                          ._actionOnDisable = AnimationSequence::ActionOnDisable::Pause});
    Run(0.25);
    o.SetActive(false);
    // Read after the object is disabled, so the next 0.25 s, still within the length of the move,
    // must not add to it.
    const float held = o.transform().localPosition().x;
    Run(0.25);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, held);
    // A paused sequence stays active, whereas a killed one would report false here.
    EXPECT_TRUE(seq.sequence().isActive());
}

TEST_F(AnimationSequenceTest, DisplayNames) {
    GameObject& owner = GameObject::Create("Lid");
    // A name is made of the target's type, the target in brackets and the action. A step aimed at
    // another object shows that object's name in place of the type and "(This)", and steps without
    // a target show the action alone.
    const std::pair<std::shared_ptr<AnimationSequenceStep>, const char*> cases[] = {
        {std::make_shared<AnimationSequenceStepCanvasGroup>(), "CanvasGroup (This): Fade"},
        {std::make_shared<AnimationSequenceStepGraphicColor>(), "Graphic (This): Color"},
        {std::make_shared<AnimationSequenceStepSpriteRenderer>(), "SpriteRenderer (This): Color"},
        {std::make_shared<AnimationSequenceStepRectTransformAnchorPos3D>(), "RectTransform (This): AnchorPos3D"},
        {std::make_shared<AnimationSequenceStepTransformRotate>(
             StepTransformFields{._action = {._isSelf = false, ._owner = &owner.transform()}}),
         "Lid: LocalRotate"},
        {std::make_shared<AnimationSequenceStepInterval>(), "Interval"},
        {std::make_shared<AnimationSequenceStepCallback>(), "Callback"},
    };
    for (const auto& [step, name] : cases) EXPECT_EQ(step->DisplayName(), name);
}

TEST_F(AnimationSequenceTest, FlipBookShowsEachFrameForItsShareOfACycle) {
    std::vector<engine::WorldSprite> frames;
    // The red channel grows by 0.1 per frame, and each picture is a texture of its own, so
    // comparing textures is enough to tell which frame is shown.
    for (int i = 0; i < 6; ++i) frames.push_back({.texture = engine::Texture::Solid(engine::Color{0.1f * i, 0, 0, 1})});
    GameObject& o = GameObject::Create("Flame");
    // The renderer sits on a child, so the animation has to find it below its own object.
    GameObject& child = GameObject::Create("Picture", &o.transform());
    auto& sprite = child.Add<engine::SpriteRenderer>();
    o.Add<SpriteRendererAnimated>({._frames = frames, ._fps = 30, ._loopCount = -1});
    // Turns the texture on screen back into a frame index; -1 means that none of the six is shown.
    const auto shown = [&] {
        for (int i = 0; i < 6; ++i)
            if (sprite.sprite().texture == frames[static_cast<size_t>(i)].texture) return i;
        return -1;
    };
    // The small first step keeps later times just past a frame boundary, where rounding can't tip
    // them back. At 30 frames a second the elapsed times come to about 0.03, 1.03, 5.03 and 6.03
    // frames, and the last wraps round to frame 0.
    Frames(1, 0.001);
    EXPECT_EQ(shown(), 0);
    Frames(1, 1.0 / 30.0);
    EXPECT_EQ(shown(), 1);
    Frames(1, 4.0 / 30.0);
    EXPECT_EQ(shown(), 5);
    Frames(1, 1.0 / 30.0);  // 0.2 s in: the next cycle begins
    EXPECT_EQ(shown(), 0);
}

TEST_F(AnimationSequenceTest, AutoDestructWaitsAgainWhenReEnabled) {
    GameObject& o = GameObject::Create("Spark");
    auto& destruct = o.Add<GameObjectAutoDestruct>({._delay = 1.0f, ._deactiveOnly = true});
    int raised = 0;
    destruct.eventDestruct.Add([&](GameObject* g) { raised += g == &o; });
    // The delay is 1 s. Switching off and on at 0.75 s starts it again, so at 1.5 s in all just
    // 0.75 s counts and the object is still active; 0.5 s more makes 1.25 s and it goes.
    Run(0.75);
    o.SetActive(false);
    o.SetActive(true);
    Run(0.75);
    EXPECT_TRUE(o.activeSelf());
    Run(0.5);
    EXPECT_FALSE(o.activeSelf());
    // Two raises are expected over the two times the object goes inactive: once by the test's own
    // SetActive and once by the delay.
    EXPECT_EQ(raised, 2);

    GameObject& gone = GameObject::Create("Smoke");
    gone.Add<GameObjectAutoDestruct>({._delay = 0.5f});
    // Without _deactiveOnly the object itself is destroyed, so the test asks a Ref, which turns
    // false, and no longer touches the plain reference.
    engine::Ref<GameObject> ref = &gone;
    Run(0.6);
    EXPECT_FALSE(ref);
}

TEST_F(AnimationSequenceTest, SpriteColourStepTintsTheWorldSprite) {
    GameObject& o = GameObject::Create("Sign");
    auto& sprite = o.Add<engine::SpriteRenderer>({._color = {1, 1, 1, 1}});
    // Restart on enabling is enough to set this one going, as the object is already active when
    // the component is added; sequence() is not called.
    o.Add<AnimationSequence>(
        {._steps = {std::make_shared<AnimationSequenceStepSpriteRenderer>(StepColorFields<engine::SpriteRenderer>{
             ._action = {._duration = 0.5f, ._relative = false, ._changeStartValue = true},
             ._valueStart = {1, 1, 1, 0},
             ._value = {1, 0.5f, 0, 1}})},
         ._actionOnEnable = OnEnable::Restart});
    // Halfway through 0.5 s, alpha has gone from the set start of 0 to 0.5, although the renderer
    // itself began at 1.
    Run(0.25);
    EXPECT_NEAR(sprite.color().a, 0.5f, 0.05f);
    Run(0.3);
    EXPECT_EQ(sprite.color(), (engine::Color{1, 0.5f, 0, 1}));
    // The tint reaches what is drawn: the renderer's own material, blended.
    const engine::Material& drawn = sprite.meshRenderer()->material();
    EXPECT_EQ(drawn.color, sprite.color());
    EXPECT_EQ(drawn.blend, engine::BlendMode::Transparent);
    EXPECT_NEAR(engine::GetRendererBounds(o).extents.x, 0.5f, 1e-4f);
}

}  // namespace
