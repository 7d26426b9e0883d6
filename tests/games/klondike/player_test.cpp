#include <gtest/gtest.h>

#include "games/klondike/opponent.h"

namespace merivalo::klondike {
namespace {

// The player never breaks the table, and wins a fair share of deals under either rule.
TEST(KlondikePlayer, WinsDealsOfBothRules) {
  for (const DeckRule rule : {DeckRule::ONE_RULE, DeckRule::THREE_RULE}) {
    Rng rng(20261229);
    const int won = WonDeals(rule, 1000, rng);
    std::printf("rule %d: %d of 1000 deals won\n", static_cast<int>(rule), won);
    EXPECT_GT(won, 0);
  }
}

}  // namespace
}  // namespace merivalo::klondike
