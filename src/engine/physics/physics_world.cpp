#include "engine/physics/physics_world.h"

#include "engine/core/clock.h"
#include "engine/physics/simulation.h"

namespace merivalo {

// Takes every world through the frame. The game's code sees the simulated places; only from the
// late update to the next frame's start do the objects stand where they are to be drawn.
class PhysicsWorlds : public Subsystem {
 public:
  void Add(PhysicsWorld& world) { worlds_.emplace_back(world); }

  void BeginFrame() override {
    std::erase_if(worlds_, [](const auto& world) { return !world; });
    for (const auto& world : worlds_) world->simulation_->ShowSimulated();
  }

  // By index: a contact's handler may make another world.
  void AfterFixedUpdate() override {
    for (size_t i = 0; i < worlds_.size(); ++i) {
      PhysicsWorld* world = worlds_[i].Get();
      if (world && world->Running()) world->simulation_->Step(world->object(), world->gravity);
    }
  }

  double SecondsUntilDue() const override {
    if (Engine::Get<Clock>().scale == 0) return Engine::kNeverDue;
    for (const auto& world : worlds_) {
      if (world && world->Running() && world->simulation_->Moving()) return 0;
    }
    return Engine::kNeverDue;
  }

  void AfterLateUpdate() override {
    const float fraction = Engine::Get<Clock>().FixedStepFraction();
    for (const auto& world : worlds_) {
      if (world && world->Running()) world->simulation_->ShowBetweenSteps(fraction);
    }
  }

 private:
  std::vector<Ref<PhysicsWorld>> worlds_;
};

PhysicsWorld::PhysicsWorld(float units_per_metre, Vec2 gravity)
    : gravity(gravity), simulation_(std::make_unique<Simulation>(Units{units_per_metre})) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnCreate() { Engine::Get<PhysicsWorlds>().Add(*this); }

}  // namespace merivalo
