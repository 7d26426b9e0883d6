#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "games/bingo/rules.h"

namespace merivalo {
class Image;
class Label;
class PopUpWindow;
}  // namespace merivalo

namespace merivalo::bingo {

class PrizeIcon;

// A row of the standings: its place, the crown of the first, who it is, the prizes, with a cover
// over each one not won, and the points and cards that they make.
class Ctrl_FInPosJugador : public Component {
 public:
  static constexpr float kHeight = 50;

  // The player's row, under the name that the player has stored.
  void IniciarUsuarioLocal(std::span<const ePremio> prizes);
  // A computer player's row, with its picture and no name.
  void IniciarBot(const BotGame& bot);
  // Moves the row to `place` among its siblings, from 0 for the first.
  void ActualizarPosicion(int place);

  const Standing& Row() const { return row_; }
  bool Covered(ePremio prize) const;
  bool CrownShown() const;
  const std::string& PlaceText() const;

 private:
  void OnCreate() override;
  void Fill(Standing row, Color picture);

  Standing row_;
  Label* txtPosicion = nullptr;
  Object* goCorona = nullptr;
  Image* imgUsuario = nullptr;
  Label* txtNombre = nullptr;
  std::array<Object*, kPrizes.size()> lTapas{};
  Label* txtPuntos = nullptr;
  Label* txtCartones = nullptr;
};

// The standings of a match: the pictures of the prizes that the player won, the cards and
// experience, and a row for every player.
class Ctrl_FinPartida : public Component {
 public:
  // Shows itself, and the picture of each prize that the player won.
  void Mostrar(int cards, int experience, std::span<const ePremio> won);
  // Fills the rows, the player's first, and puts them in their places: the most points first, the
  // player before an equal score.
  void Rellenar(std::span<const ePremio> player, std::span<const BotGame> bots);
  void Ocultar();

  const std::vector<Ctrl_FInPosJugador*>& Rows() const { return rows_; }
  bool PrizeShown(ePremio prize) const;
  PopUpWindow& Window() const { return *window_; }

 private:
  void OnCreate() override;

  PopUpWindow* window_ = nullptr;
  std::array<Object*, kPrizes.size()> lImgPremios{};
  Label* txtCartones = nullptr;
  Label* txtExperiencia = nullptr;
  Object* list_ = nullptr;
  std::vector<Ctrl_FInPosJugador*> rows_;
};

}  // namespace merivalo::bingo
