#include "games/common/solo_play.h"

#include "games/klondike/rules.h"

namespace merivalo {
namespace {

using namespace klondike;

// Every listed move, a tap on the stock, and drags of any card the table lets go of onto any
// pile, which the rules may refuse. No card is lost or doubled, and the piles stay in order.
class Solitaire : public SoloPlay {
 public:
  void NewMatch(Rng& rng) override {
    table_ = CardLogic();
    table_.CurrentRule = rng.Chance(0.5f) ? DeckRule::THREE_RULE : DeckRule::ONE_RULE;
    table_.Shuffle(false, rng);
  }

  int MoveCount() const override {
    return static_cast<int>(table_.GenerateHints().size()) + kStockTap + kDrags;
  }

  std::string Apply(int move, Rng& rng) override {
    const std::vector<HintElement> hints = table_.GenerateHints();
    const int hint = move - kStockTap - kDrags;
    if (hint >= 0) {
      if (table_.MoveCard(hints[hint].HintCard, hints[hint].ToPile) == MoveResult::Refused) {
        return "a listed move was refused";
      }
    } else if (move == 0) {
      table_.OnClickPack();
    } else {
      const std::vector<int> movable = table_.AvailableForMoveCards();
      if (!movable.empty()) table_.MoveCard(rng.Pick(movable), rng.Range(0, kPileCount));
    }
    return {};
  }

  bool Over() const override { return table_.CheckWinGame(); }
  std::string Broken() const override { return table_.Broken(); }

 private:
  static constexpr int kStockTap = 1;
  static constexpr int kDrags = 1;

  CardLogic table_;
};

}  // namespace

std::unique_ptr<SoloPlay> SolitairePlay() { return std::make_unique<Solitaire>(); }

}  // namespace merivalo
