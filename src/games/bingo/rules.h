#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/grid.h"
#include "engine/core/random.h"

// 75-ball bingo: the drum, the 5 x 5 cards and the six prizes, as plain values.
namespace merivalo::bingo {

inline constexpr int kBalls = 75;
inline constexpr int kBallsPerColumn = 15;
inline constexpr GridShape kCard{5, 5};
// The free cell in the middle of a card holds 0, and counts as drawn.
inline constexpr Cell kFreeCell{2, 2};

// The prizes, in the order in which they are offered and scored. The names make the text codes.
enum class ePremio { line, column, diagonal, corners, outline, bingo };
inline constexpr std::array kPrizes{ePremio::line,    ePremio::column,  ePremio::diagonal,
                                    ePremio::corners, ePremio::outline, ePremio::bingo};
std::string_view NameOf(ePremio prize);
constexpr int IndexOf(ePremio prize) { return static_cast<int>(prize); }

// Cards won per prize, and the extra cards of every prize claimed before the first pop-up.
inline constexpr std::array<int, kPrizes.size()> aPremiosCartones{1, 1, 2, 2, 3, 5};
inline constexpr std::array<int, kPrizes.size()> aPremiosExperiencia{10, 10, 15, 15, 25, 50};
inline constexpr int catonesExtra1 = 3;

// The drum: the balls drawn, newest first, and those still in it.
class Bingo {
 public:
  void Iniciar(int numMax = kBalls);
  // A random ball out of the drum; -1 when it is empty.
  int SacarBola(Rng& rng);
  bool BolaSalida(int numBola) const;

  int numMax = kBalls;
  std::vector<int> lBolasSalidas;
  std::vector<int> lBolasRestantes;
};

// One card, [row, column] with row 0 at the top. Column c holds five numbers from 15c + 1 to
// 15c + 15; the middle cell holds 0.
class Carton {
 public:
  Carton() : mNumeros(kCard) {}
  void IniciarAmericanoAleatorio(Rng& rng);
  // For tests and pictures: the rows from the top.
  static Carton FromRows(const std::array<std::array<int, 5>, 5>& rows);

  int At(Cell cell) const { return mNumeros[cell]; }
  bool Satisfied(const Bingo& drum, Cell cell) const;

  bool ComprobarFila(const Bingo& drum, int iFila) const;
  bool ComprobarColumna(const Bingo& drum, int iColumna) const;
  bool ComprobarDiagonalIzqDerDescendente(const Bingo& drum) const;
  bool ComprobarDiagonalIzqDerAscendente(const Bingo& drum) const;
  bool ComprobarEsquinas(const Bingo& drum) const;
  bool ComprobarContorno(const Bingo& drum) const;
  bool ComprobarBingo(const Bingo& drum) const;
  bool ComprobarPosiciones(const Bingo& drum, std::span<const Cell> cells) const;

  bool SeCumplePremio(const Bingo& drum, ePremio prize) const;
  // The prizes of `available` that the card meets, in the order given.
  std::vector<ePremio> CalcularPremios(const Bingo& drum, std::span<const ePremio> available) const;
  // The cells to light up for a prize that the card meets.
  std::vector<Cell> ObtListaCasillasPremio(const Bingo& drum, ePremio prize) const;

  Grid<int> mNumeros;

 private:
  void ColumanaAmericanaAleatoria(int iColumna, Rng& rng);
};

// The cells of each shape, in the order in which they are checked.
std::vector<Cell> RowCells(int row);
std::vector<Cell> ColumnCells(int column);
std::vector<Cell> RisingDiagonal();
std::vector<Cell> FallingDiagonal();
std::vector<Cell> Corners();
std::vector<Cell> Outline();

// The player's marks: a cell's mark that differs from whether its number has been drawn. The free
// cell never counts.
using MarkGrid = Grid<char>;
std::vector<Cell> WrongMarks(const Carton& card, const MarkGrid& marks, const Bingo& drum);

// The prizes, among `available`, that any of `cards` meets, without repeats and in the order of
// `available`.
std::vector<ePremio> PrizesOf(std::span<const Carton> cards, const Bingo& drum,
                              std::span<const ePremio> available);

// A computer player: it looks at its cards at a ball when a draw from 0 to 99 is `pComprobar` or
// less, so 6 times in 100.
struct BotGame {
  std::string _name;
  int _profile = 0;
  std::vector<Carton> lCartones;
  int nivel = 1;
  int pComprobar = 5;
  std::vector<ePremio> lPremios;

  std::vector<ePremio> CalcularPremios(const Bingo& drum, std::span<const ePremio> available,
                                       Rng& rng) const;
};

// The cards and points of a row of the standings: 100 points for a bingo, 1 for any other prize.
struct Totals {
  int points = 0;
  int cards = 0;
};
Totals CalcularPuntos(std::span<const ePremio> prizes);

// A row of the standings: the prizes won, and the totals they make. The player's row has the name
// that the player has stored; a computer player's has none.
struct Standing {
  std::string name;
  std::array<bool, kPrizes.size()> won{};
  Totals totals;
};
Standing IniciarUsuarioLocal(std::string name, std::span<const ePremio> prizes);
Standing IniciarBot(const BotGame& bot);
// The rows from the first place down: the most points first, the player before an equal score.
std::vector<Standing> Places(std::vector<Standing> rows);

// The cards that a prize brings the player, with the extra ones before the first pop-up.
constexpr int CardsFor(ePremio prize, bool primerPremio) {
  return aPremiosCartones[IndexOf(prize)] + (primerPremio ? catonesExtra1 : 0);
}

// After the n-th wrong claim the button stays locked 4 + 3n seconds: the notice's 3 + 1 and a
// countdown of 3n.
inline constexpr float kNoticeSeconds = 3;
inline constexpr float kNoticeOutSeconds = 1;
constexpr int CountdownOf(int wrong_claims) { return 3 * wrong_claims; }
constexpr float LockoutSeconds(int wrong_claims) {
  return kNoticeSeconds + kNoticeOutSeconds + static_cast<float>(CountdownOf(wrong_claims));
}

// The caller's speeds; a ball comes every 7 / speed seconds.
inline constexpr std::array lVelocidadesDisponibles{0.5f, 1.f, 1.5f, 2.f};
inline constexpr float kDefaultSpeed = 1;
// The speed after `current`, round the list; the first one for a speed that is not in it.
float NextSpeed(float current);
// The speed panel's own round of the speeds, which begins at 1 whatever speed is stored.
struct SpeedPanel {
  int index = 1;
  float Next() {
    index = (index + 1) % static_cast<int>(lVelocidadesDisponibles.size());
    return lVelocidadesDisponibles[index];
  }
};
// A stored speed may be anything: one that the caller could not keep to is the default.
float UsableSpeed(float stored);
// "1x", "1.5x".
std::string SpeedText(float speed);

// The column of a number: 0 for 1 to 15, up to 4 for 61 to 75.
constexpr int ColumnOf(int number) { return (number - 1) / kBallsPerColumn; }

}  // namespace merivalo::bingo
