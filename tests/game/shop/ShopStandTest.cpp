#include "engine/ui/Image.h"
#include "game/character/AvatarFixture.h"
#include "game/shop/ShopStand.h"

namespace avatar_test {
namespace {

/// A shop stand's pad in a level, walked onto by a real avatar: the trigger hands the avatar's
/// entry and exit to the pad, which fills a ring while the avatar stands on it.
class ShopStandTest : public AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        Floor();
        GameObject& stand = GameObject::Create("ShopStand");
        stand.transform().SetPosition(kPad);
        GameObject& pad = GameObject::Create("Purchase", &stand.transform());
        pad.Add<BoxCollider>({._isTrigger = true, ._center = {0, 1, 0}, ._size = {3, 2, 3}});

        ring = &GameObject::CreateUI("Ring").Add<Image>({._type = ImageType::Filled});
        purchase = &pad.Add<ShopStandPurchase>({._imgConfirmProgress = ring, ._confirmDuration = 1.0f});
        stand.Add<ShopStand>();
        purchase->eventConfirm.Add([this] { ++confirms; });
    }
    static constexpr Vector3 kPad{0, 0, 6};
    Image* ring = nullptr;
    ShopStandPurchase* purchase = nullptr;
    int confirms = 0;
};

TEST_P(ShopStandTest, StandingFillsTheRingSteppingOffDrainsItAndOnlyAFullRingConfirms) {
    Avatar a = Settled({0, 0, 0});
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.0f) << "empty until someone stands on it";
    a.character->Revive(kPad, kIdentity);
    Advance(0.5);
    EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.06f);
    // Off after half the time: it drains at the rate it filled, and nothing is confirmed.
    a.character->Revive({0, 0, 0}, kIdentity);
    Advance(0.25);
    EXPECT_NEAR(ring->fillAmount(), 0.25f, 0.06f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.0f);
    EXPECT_EQ(confirms, 0);
    // Back on, for the whole time: one confirmation, and the ring stays full.
    a.character->Revive(kPad, kIdentity);
    Advance(1.2);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 1.0f);
    EXPECT_EQ(confirms, 1);
    Advance(1.0);
    EXPECT_EQ(confirms, 1);
}

AVATAR_RATES(ShopStandTest);

}  // namespace
}  // namespace avatar_test
