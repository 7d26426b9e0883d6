/*
 * Balls leave the drum in Bingo, and cards are judged against what has left it. Every prize check
 * comes down to ComprobarPosiciones over a list of cells, and the same shape functions supply the
 * cells to light up, so a shape is defined in one place. The prizes found are then scored into
 * rows of the standings. A drum must go through Iniciar before the first draw, since a new one
 * holds no balls.
 */
#include "games/bingo/rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace merivalo::bingo {

// Indexed by the enum's value, so the names must stay in the order of ePremio. They also form text
// codes, such as "p_line" in the prizes window.
std::string_view NameOf(ePremio prize) {
  static constexpr std::array<std::string_view, kPrizes.size()> kNames{
      "line", "column", "diagonal", "corners", "outline", "bingo"};
  return kNames[IndexOf(prize)];
}

// Both lists are emptied first, so a used drum can be started again. A max of 0 leaves nothing to
// draw, and SacarBola then returns -1 at once.
void Bingo::Iniciar(int max) {
  numMax = max;
  lBolasSalidas.clear();
  lBolasRestantes.clear();
  for (int ball = 1; ball <= numMax; ++ball) lBolasRestantes.push_back(ball);
}

int Bingo::SacarBola(Rng& rng) {
  if (lBolasRestantes.empty()) return -1;
  // Range leaves out its upper bound: with 75 balls left the index runs from 0 to 74.
  const int index = rng.Range(0, static_cast<int>(lBolasRestantes.size()));
  const int ball = lBolasRestantes[index];
  // Put at the front to keep the newest ball first.
  lBolasSalidas.insert(lBolasSalidas.begin(), ball);
  lBolasRestantes.erase(lBolasRestantes.begin() + index);
  return ball;
}

bool Bingo::BolaSalida(int numBola) const {
  return std::ranges::find(lBolasSalidas, numBola) != lBolasSalidas.end();
}

void Carton::IniciarAmericanoAleatorio(Rng& rng) {
  mNumeros = Grid<int>(kCard);
  for (int column = 0; column < kCard.columns; ++column) ColumanaAmericanaAleatoria(column, rng);
}

// Five numbers of the column's fifteen, in the order drawn; the middle column gives up its third.
void Carton::ColumanaAmericanaAleatoria(int iColumna, Rng& rng) {
  std::vector<int> left;
  // Column 2, for example, starts with 31 to 45. The columns' ranges do not overlap, so removing
  // each number as it is drawn is enough to keep the whole card free of repeats.
  for (int n = 1; n <= kBallsPerColumn; ++n) left.push_back(kBallsPerColumn * iColumna + n);
  for (int row = 0; row < kCard.rows; ++row) {
    const int index = rng.Range(0, static_cast<int>(left.size()));
    const int number = left[index];
    left.erase(left.begin() + index);
    // The free cell still uses up a draw, so the middle column loses one number and shows four.
    mNumeros[{iColumna, row}] = Cell{iColumna, row} == kFreeCell ? 0 : number;
  }
}

Carton Carton::FromRows(const std::array<std::array<int, 5>, 5>& rows) {
  Carton card;
  // A Cell is written column first while the array is indexed row first, hence the swap:
  // rows[0][2] lands in Cell{2, 0}.
  for (const Cell cell : kCard.Cells()) card.mNumeros[cell] = rows[cell.row][cell.column];
  return card;
}

bool Carton::Satisfied(const Bingo& drum, Cell cell) const {
  const int number = At(cell);
  // The 0 has to be tested apart, because the drum's balls start at 1 and it would never be found
  // there.
  return number == 0 || drum.BolaSalida(number);
}

// An empty list of cells counts as met, as all_of is true for no elements; callers must pass a
// real shape.
bool Carton::ComprobarPosiciones(const Bingo& drum, std::span<const Cell> cells) const {
  return std::ranges::all_of(cells, [&](Cell cell) { return Satisfied(drum, cell); });
}

std::vector<Cell> RowCells(int row) { return kCard.Line({0, row}, step::kRight, 5); }
std::vector<Cell> ColumnCells(int column) { return kCard.Line({column, 0}, step::kDown, 5); }
std::vector<Cell> RisingDiagonal() { return kCard.Line({0, 4}, step::kUpRight, 5); }
std::vector<Cell> FallingDiagonal() { return kCard.Line({0, 0}, step::kDownRight, 5); }
std::vector<Cell> Corners() { return {{0, 0}, {0, 4}, {4, 0}, {4, 4}}; }

// Down the left side, along the bottom, up the right side and back along the top.
std::vector<Cell> Outline() {
  // The later loops skip the corners already added, so no cell appears twice: 5 + 4 + 4 + 3 = 16
  // cells.
  std::vector<Cell> cells = ColumnCells(0);
  for (int column = 1; column < 5; ++column) cells.push_back({column, 4});
  for (int row = 3; row >= 0; --row) cells.push_back({4, row});
  for (int column = 3; column >= 1; --column) cells.push_back({column, 0});
  return cells;
}

bool Carton::ComprobarFila(const Bingo& drum, int iFila) const {
  return ComprobarPosiciones(drum, RowCells(iFila));
}
bool Carton::ComprobarColumna(const Bingo& drum, int iColumna) const {
  return ComprobarPosiciones(drum, ColumnCells(iColumna));
}
bool Carton::ComprobarDiagonalIzqDerDescendente(const Bingo& drum) const {
  return ComprobarPosiciones(drum, FallingDiagonal());
}
bool Carton::ComprobarDiagonalIzqDerAscendente(const Bingo& drum) const {
  return ComprobarPosiciones(drum, RisingDiagonal());
}
bool Carton::ComprobarEsquinas(const Bingo& drum) const {
  return ComprobarPosiciones(drum, Corners());
}
bool Carton::ComprobarContorno(const Bingo& drum) const {
  return ComprobarPosiciones(drum, Outline());
}
bool Carton::ComprobarBingo(const Bingo& drum) const {
  return ComprobarPosiciones(drum, kCard.Cells());
}

bool Carton::SeCumplePremio(const Bingo& drum, ePremio prize) const {
  // Tries indices 0 to 4 and stops at the first row or column that is complete.
  const auto any_of_five = [](auto check) {
    for (int i = 0; i < 5; ++i) {
      if (check(i)) return true;
    }
    return false;
  };
  switch (prize) {
    case ePremio::line:
      return any_of_five([&](int row) { return ComprobarFila(drum, row); });
    case ePremio::column:
      return any_of_five([&](int column) { return ComprobarColumna(drum, column); });
    case ePremio::diagonal:
      return ComprobarDiagonalIzqDerAscendente(drum) || ComprobarDiagonalIzqDerDescendente(drum);
    case ePremio::corners:
      return ComprobarEsquinas(drum);
    case ePremio::outline:
      return ComprobarContorno(drum);
    case ePremio::bingo:
      return ComprobarBingo(drum);
  }
  return false;
}

std::vector<ePremio> Carton::CalcularPremios(const Bingo& drum,
                                             std::span<const ePremio> available) const {
  std::vector<ePremio> met;
  for (const ePremio prize : available) {
    if (SeCumplePremio(drum, prize)) met.push_back(prize);
  }
  return met;
}

// Only lines, columns and diagonals are checked against the drum here. The other three shapes come
// back whether met or not, so call this for a prize that SeCumplePremio has confirmed.
std::vector<Cell> Carton::ObtListaCasillasPremio(const Bingo& drum, ePremio prize) const {
  std::vector<Cell> cells;
  const auto add = [&cells](const std::vector<Cell>& more) {
    cells.insert(cells.end(), more.begin(), more.end());
  };
  switch (prize) {
    case ePremio::line:
      for (int row = 0; row < 5; ++row) {
        // Every complete row is added: two of them give 10 cells.
        if (ComprobarFila(drum, row)) add(RowCells(row));
      }
      break;
    case ePremio::column:
      for (int column = 0; column < 5; ++column) {
        if (ComprobarColumna(drum, column)) add(ColumnCells(column));
      }
      break;
    case ePremio::diagonal:
      // With both diagonals complete, the rising one alone is returned.
      if (ComprobarDiagonalIzqDerAscendente(drum)) {
        add(RisingDiagonal());
      } else if (ComprobarDiagonalIzqDerDescendente(drum)) {
        add(FallingDiagonal());
      }
      break;
    case ePremio::corners:
      add(Corners());
      break;
    case ePremio::outline:
      add(Outline());
      break;
    case ePremio::bingo:
      add(kCard.Cells());
      break;
  }
  return cells;
}

std::vector<Cell> WrongMarks(const Carton& card, const MarkGrid& marks, const Bingo& drum) {
  std::vector<Cell> wrong;
  for (const Cell cell : kCard.Cells()) {
    if (card.At(cell) == 0) continue;
    // The inequality catches both kinds of mistake: a marked number that is still in the drum, and
    // a drawn number left unmarked.
    if ((marks[cell] != 0) != drum.BolaSalida(card.At(cell))) wrong.push_back(cell);
  }
  return wrong;
}

std::vector<ePremio> PrizesOf(std::span<const Carton> cards, const Bingo& drum,
                              std::span<const ePremio> available) {
  std::vector<ePremio> met;
  for (const ePremio prize : available) {
    // Stopping at the first card that meets the prize is what keeps it from being listed twice.
    // Different cards may supply different prizes.
    if (std::ranges::any_of(cards,
                            [&](const Carton& card) { return card.SeCumplePremio(drum, prize); })) {
      met.push_back(prize);
    }
  }
  return met;
}

std::vector<ePremio> BotGame::CalcularPremios(const Bingo& drum, std::span<const ePremio> available,
                                              Rng& rng) const {
  // An empty result can mean that the bot did not look or that it found nothing. The bot's own
  // lPremios is not changed here; recording a win is left to the caller.
  if (rng.Range(0, 100) > pComprobar) return {};
  return PrizesOf(lCartones, drum, available);
}

Totals CalcularPuntos(std::span<const ePremio> prizes) {
  Totals totals;
  for (const ePremio prize : prizes) {
    // A line, the corners and a bingo make 1 + 1 + 100 = 102 points and 1 + 2 + 5 = 8 cards. A
    // prize listed twice would count twice.
    totals.points += prize == ePremio::bingo ? 100 : 1;
    totals.cards += aPremiosCartones[IndexOf(prize)];
  }
  return totals;
}

Standing IniciarUsuarioLocal(std::string name, std::span<const ePremio> prizes) {
  Standing row{.name = std::move(name), .totals = CalcularPuntos(prizes)};
  for (const ePremio prize : prizes) row.won[IndexOf(prize)] = true;
  return row;
}

Standing IniciarBot(const BotGame& bot) { return IniciarUsuarioLocal({}, bot.lPremios); }

std::vector<Standing> Places(std::vector<Standing> rows) {
  // Equal points keep their incoming order, so the player must be the first row passed in to win
  // ties. Cards do not break a tie.
  std::ranges::stable_sort(rows, std::greater{},
                           [](const Standing& row) { return row.totals.points; });
  return rows;
}

float NextSpeed(float current) {
  // Exact comparison works because 0.5, 1, 1.5 and 2 have exact float values. 2 wraps round to
  // 0.5, and an unlisted 0.7 also gives 0.5.
  const auto found = std::ranges::find(lVelocidadesDisponibles, current);
  if (found == lVelocidadesDisponibles.end()) return lVelocidadesDisponibles.front();
  const auto next = std::next(found);
  return next == lVelocidadesDisponibles.end() ? lVelocidadesDisponibles.front() : *next;
}

float UsableSpeed(float stored) {
  // NaN must be caught here, since it fails every comparison and would pass through the clamp.
  if (!std::isfinite(stored) || stored <= 0) return kDefaultSpeed;
  // The list must stay in rising order for its ends to serve as limits. 0.2 becomes 0.5 and 9
  // becomes 2, while 0.7 is kept although it is not in the list.
  return std::clamp(stored, lVelocidadesDisponibles.front(), lVelocidadesDisponibles.back());
}

// The g format drops a trailing ".0" from whole speeds.
std::string SpeedText(float speed) { return fmt::format("{:g}x", speed); }

}  // namespace merivalo::bingo
