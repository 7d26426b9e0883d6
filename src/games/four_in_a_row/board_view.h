#pragma once

#include "games/four_in_a_row/disc_view.h"

namespace merivalo::four_in_a_row {

// The board: the frame, the discs in it, the one above it and, in crown rush, the crowns.
class Ctrl_Caja : public Component {
 public:
  // The frame, and the room above it for the hovering disc.
  static constexpr Vec2 kSize{344, 356};
  static constexpr float kHoverHeight = 54;

  Event<CtrlFicha&> OnLanded;

  const Board& State() const { return mPosicionesEstado; }
  Ctrl_FichaActual& Hovering() const { return *fichaAct; }

  // In the board's own space.
  static float ObtPosXColumna(int column);
  static Vec2 CenterOf(Cell cell);
  // The lower column wins a tie.
  int ObtColumnaCLickMasCercana(Vec2 world) const;
  // Sends the hovering disc to a column and marks where it would land. False if it was there.
  bool AimAt(int column);
  void HideAim();

  // Drops a disc from the hovering one's place. False when the column is full.
  bool CrearFichaColumna(int column, Player player, CtrlFicha::Tipo kind);
  // Puts an ordinary disc straight into its cell.
  CtrlFicha& Place(Cell cell, Player player);
  // Takes a disc off the board but not off the screen; those above it slip down. Null if none.
  CtrlFicha* TakeOut(Cell cell);
  void MoveDownOneRow(CtrlFicha& disc, float speed);
  void Break(CtrlFicha& disc);
  void Explode(CtrlFicha& bomb);

  // Dims all discs, then lights those of the fours one by one.
  Routine Marcar4Raya(std::vector<Cell> fours);

  void PlaceCrowns(int count);
  // False when the cell has none.
  bool RemoveCrown(Cell cell);

 private:
  void OnCreate() override;
  CtrlFicha& MakeDisc(Cell cell, Player player, CtrlFicha::Tipo kind);
  // The discs above `cell` slip down a row, over whatever it held.
  void MandarBajarFichasColumna1Altura(Cell cell);

  Board mPosicionesEstado;
  Cells<CtrlFicha*> mFichas;
  Cells<Object*> lCoronas;
  Object* behind_frame_ = nullptr;
  Object* before_frame_ = nullptr;
  Object* casillaSelect = nullptr;
  Ctrl_FichaActual* fichaAct = nullptr;
};

}  // namespace merivalo::four_in_a_row
