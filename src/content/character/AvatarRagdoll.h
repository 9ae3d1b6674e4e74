#pragma once

namespace content::avatar {

struct Rig;

/// Gives every joint of the figure a body and a collider, resting still and touching nothing
/// inside a living skin, and puts the ragdoll on the rig root that bursts them apart on death.
void BuildRagdoll(Rig& rig);

}  // namespace content::avatar
