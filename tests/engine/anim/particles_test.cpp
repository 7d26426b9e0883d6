/*
 * Checks by count and by arrival that particles are emitted, land and are cleaned up at the right
 * times.
 */
#include "engine/anim/particles.h"

#include "support/engine_test.h"

namespace merivalo {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, EmitsItsBurstAndItsRateAndAOneShotRemovesItself) {
  const ParticleStyle style{.burst = 5, .rate = 21, .duration = 0.5f, .lifetime = {1, 1}};
  const Ref<Particles> particles = Particles::PlayOnce(Root(), {}, style);
  EXPECT_EQ(particles->Count(), 5);
  Run(0.9f);
  // The rate gives 21 * 0.5 = 10.5, so 10 whole particles join the burst of 5. None has reached
  // its lifetime of 1 second yet; the last ones are gone by 1.5, before the next check.
  EXPECT_EQ(particles->Count(), 15);
  Run(0.7f);
  EXPECT_FALSE(particles);
  EXPECT_EQ(Root().ChildCount(), 0);
}

TEST_F(ParticlesTest, EachFlyingParticleArrivesOnceAndAgainAfterReactivation) {
  Object& source = Root().Child("Source");
  Object& target = Root().Child("Target");
  auto& coins = source.Add<FlyingParticles>(Sprite(), 20, target);
  int arrived = 0;
  coins.OnArrival.Add(&source, [&] { ++arrived; });
  // Three idle seconds must not use up the bursts, whose times count from later on.
  Run(3);
  for (const float at : {0.f, 0.2f, 0.4f}) coins.AddBurst(at);
  Run(1.1f);
  EXPECT_EQ(arrived, 2);
  EXPECT_EQ(coins.StillToLand(), 1);
  target.Destroy();
  Run(2);
  // The last particle still arrives after its target is destroyed.
  EXPECT_EQ(arrived, 3);

  source.SetActive(false);
  source.SetActive(true);
  // Reactivation plays all three bursts again, which brings the arrivals from 3 to 6.
  EXPECT_EQ(coins.StillToLand(), 3);
  Run(2);
  EXPECT_EQ(arrived, 6);
}

}  // namespace
}  // namespace merivalo
