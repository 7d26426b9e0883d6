/*
 * Chooses the computer's play from copies of its hand and of the table. Choose has IntentoSumar15
 * make a handful of random walks over the table, each of which may find a take, and
 * ObtMejorPosibilidad then picks the one worth most. If the walks find nothing, a random card of
 * the hand is laid. All the chance comes from the caller's generator, which must outlive this
 * object.
 */
#include "games/spanish_cards/escoba/opponent.h"

#include "engine/core/log.h"
#include "games/spanish_cards/escoba/rules.h"

namespace merivalo::spanish_cards::escoba {
namespace {

using namespace UtilidadesEscoba;

constexpr int kTries = 5;

// What a take is worth, besides 1 for each card.
constexpr int kCoinWorth = 3;
constexpr int kSevenWorth = 10;
constexpr int kGuindisWorth = 100;
constexpr int kEscobaWorth = 100;

// The parts add up: the seven of coins is worth 1 + 3 + 10 + 100 = 114, another seven 11, another
// coin 4.
int WorthOf(Carta carta) {
  return 1 + (IsCoin(carta) ? kCoinWorth : 0) + (IsSeven(carta) ? kSevenWorth : 0) +
         (carta == kGuindis ? kGuindisWorth : 0);
}

int RiskOfLaying(Carta carta) {
  if (carta == kGuindis) return 31;
  if (IsSeven(carta)) return 10;
  return IsCoin(carta) ? 1 : 0;
}

}  // namespace

Ctrl_IaEscoba::CartasPara15 Ctrl_IaEscoba::Choose() {
  const Takes takes = CalcularPosiblesSumasRandom(kTries);
  // ObtMejorPosibilidad needs at least one take, so an empty list has to be dealt with here.
  if (takes.empty()) {
    Log(">> conbimaciones NOOO encontrdas 0");
    return {{}, CalcularMejorCartaTirar()};
  }
  Log(">> conbimaciones encontrdas {}", takes.size());
  return ObtMejorPosibilidad(takes);
}

Ctrl_IaEscoba::Takes Ctrl_IaEscoba::CalcularPosiblesSumasRandom(int numVeces) {
  Takes takes;
  for (int tried = 0; tried < numVeces; ++tried) IntentoSumar15(takes);
  return takes;
}

void Ctrl_IaEscoba::IntentoSumar15(Takes& lPosibilidadesAct) {
  Cards left = table_;
  Cards drawn;
  while (!left.empty() && SumOf(drawn) < kTakeSum) {
    drawn.push_back(rng_.Pick(left));
    std::erase(left, drawn.back());
    // Looks for a completing card after every draw. With 4 drawn it seeks 11, which no card
    // counts; with a 6 added it seeks 5, and a five in the hand ends the walk. Once the drawn
    // cards reach 15 nothing can match, and the walk ends without a take.
    if (const auto completing = CartaParaSumar(kTakeSum - SumOf(drawn))) {
      return lPosibilidadesAct.push_back({drawn, *completing});
    }
  }
}

Ctrl_IaEscoba::Takes Ctrl_IaEscoba::CalcularPosiblesSumas() const {
  Takes takes;
  for (const Carta carta : table_) {
    if (const auto completing = CartaParaSumar(kTakeSum - ObtValorSuma(carta))) {
      takes.push_back({{carta}, *completing});
    }
  }
  return takes;
}

std::optional<Carta> Ctrl_IaEscoba::CartaParaSumar(int iNumero) const {
  const auto found = std::ranges::find(hand_, iNumero, ObtValorSuma);
  return found == hand_.end() ? std::nullopt : std::optional(*found);
}

int Ctrl_IaEscoba::ValorarCartasPara15(const CartasPara15& cartas15) const {
  int worth = WorthOf(cartas15.cartaMano);
  for (const Carta carta : cartas15.lCartasCentro) worth += WorthOf(carta);
  // The taken cards come from the table, so equal sizes mean that the table is swept.
  return worth + (cartas15.lCartasCentro.size() == table_.size() ? kEscobaWorth : 0);
}

Ctrl_IaEscoba::CartasPara15 Ctrl_IaEscoba::ObtMejorPosibilidad(
    const Takes& lPosibilidades15) const {
  return *std::ranges::max_element(
      lPosibilidades15, {}, [this](const CartasPara15& take) { return ValorarCartasPara15(take); });
}

int Ctrl_IaEscoba::CalcularHeuristicoTirarCarta(Carta carta) const {
  const bool leaves_no_escoba = ObtValorSuma(carta) + SumOf(table_) >= kTakeSum;
  return (leaves_no_escoba ? 15 : 0) - RiskOfLaying(carta);
}

}  // namespace merivalo::spanish_cards::escoba
