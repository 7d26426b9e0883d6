#include "engine/ui/arranger.h"

#include "engine/core/engine.h"

namespace merivalo {
namespace {

// A pass settles at least one level of nesting. The bound stops two arrangers that size each other.
constexpr int kMaxPasses = 12;

struct Arrangers : Subsystem {
  std::vector<Ref<Arranger>> all;

  // After the frame's destruction, so that no gap is drawn.
  void EndFrame() override { Arranger::SettleAll(); }
};

}  // namespace

void Arranger::OnCreate() { Engine::Get<Arrangers>().all.emplace_back(this); }

void Arranger::SettleAll() {
  auto& all = Engine::Get<Arrangers>().all;
  std::erase_if(all, [](const auto& arranger) { return !arranger; });
  bool changed = true;
  for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
    changed = false;
    for (size_t i = 0; i < all.size(); ++i) {
      if (!all[i] || !all[i]->Running() || !all[i]->Stale()) continue;
      all[i]->Rebuild();
      changed = true;
    }
  }
}

}  // namespace merivalo
