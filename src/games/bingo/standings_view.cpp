/*
 * Shows the result of a game: the player's prizes, cards and experience, and below them a ranked
 * row for the player and for each bot. OnCreate builds every part once; later calls only change
 * texts, colours and what is visible. Rellenar fills and ranks the rows, while Mostrar sets the
 * player's summary and opens the window. Scores come from the rules, so no points are counted
 * here.
 */
#include "games/bingo/standings_view.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/prefs/prefs.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "engine/ui/layout.h"
#include "games/bingo/controller.h"
#include "games/bingo/prize_view.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab.h"
#include "shell/kit/text.h"
#include "shell/texts/translate.h"

namespace merivalo::bingo {
namespace {

constexpr float kPlaceSide = 28;
constexpr float kPictureSide = 22;
constexpr float kIconSide = 17;
constexpr float kIconPitch = kIconSide + 2;
constexpr float kPointsWidth = 40;
constexpr float kGap = 4;
// Six icons at a pitch of 19, less the gap after the last: 6 * 19 - 2 = 112.
constexpr float kIconsWidth = kPrizes.size() * kIconPitch - 2;
constexpr float kPrizePictureSide = 36;
constexpr float kRowGap = 4;

// The six prizes in a row, each with something over it that the caller keeps.
template <class Over>
void AddPrizeRow(Object& row, float side, float pitch, Color fill, Over over) {
  for (const ePremio prize : kPrizes) {
    const int i = IndexOf(prize);
    Object& place = row.Child(std::string(NameOf(prize)))
                        .Anchor(anchor::kLeft)
                        .At(i * pitch, 0)
                        .Sized(side, side);
    place.Add<PrizeIcon>(prize, fill);
    over(i, place);
  }
}

}  // namespace

void Ctrl_FInPosJugador::OnCreate() {
  object().Sized(0, kHeight);
  object().Add<Slab>(theme::kPaleLilac, 14.f, 0.f);
  Object& place =
      object().Child("Place").Anchor(anchor::kLeft).At(8, 0).Sized(kPlaceSide, kPlaceSide);
  place.Add<Shape>(theme::kIndigo, kPlaceSide / 2);
  txtPosicion = &place.Child("Number").Stretch().Add<Label>("", theme::Bold(15));
  goCorona = &place.Child("Crown").Anchor(anchor::kTop).At(0, 12).Sized(24, 24).Rotated(-12);
  goCorona->Add<Image>("kit/crown");
  // Hidden until ActualizarPosicion gives this row the first place.
  goCorona->SetActive(false);
  // A running left edge: 8 + 28 + 4 = 40 for the picture, then 40 + 22 + 4 = 66 for the name and
  // the prizes.
  float left = 8 + kPlaceSide + kGap;
  imgUsuario = &object()
                    .Child("Picture")
                    .Anchor(anchor::kLeft)
                    .At(left, 0)
                    .Sized(kPictureSide, kPictureSide)
                    .Add<Image>("bingo/avatar");
  left += kPictureSide + kGap;
  // The name above, the prizes below it.
  const float right = 8 + kPointsWidth + kGap;
  // The name takes the upper half of the row and stops 52 units from the right edge, clear of the
  // points.
  txtNombre = &object()
                   .Child("Name")
                   .Span({0, 0.5f}, {1, 1}, {.top = 3, .right = right, .left = left})
                   .Add<Label>("", theme::Bold(14, theme::kInk, Align::Left));
  Object& prizes = object()
                       .Child("Prizes")
                       .Anchor(anchor::kLeft)
                       .At(left, -kIconSide / 2 - 2)
                       .Sized(kIconsWidth, kIconSide);
  AddPrizeRow(prizes, kIconSide, kIconPitch, theme::kIndigo, [this](int i, Object& icon) {
    // The negative insets let the cover reach one unit past the icon on each side. In the row's
    // own colour and nearly opaque, it fades a prize that was not won.
    lTapas[i] = &icon.Child("Cover").Stretch({-1, -1, -1, -1});
    lTapas[i]->Add<Shape>(theme::kPaleLilac.WithAlpha(0.8f), 3.f);
  });
  Object& totals =
      object().Child("Totals").Anchor(anchor::kRight).At(-8, 0).Sized(kPointsWidth, 40);
  txtPuntos = &totals.Child("Points").DockTop(24).Add<Label>("", theme::Bold(18, theme::kInk));
  txtCartones =
      &totals.Child("Cards").DockBottom(16).Add<Label>("", theme::Plain(12, theme::kIndigo));
}

void Ctrl_FInPosJugador::Fill(Standing row, Color picture) {
  // The row is kept because the ranking reads its points later; after the move, only row_ may be
  // used.
  row_ = std::move(row);
  txtNombre->SetText(row_.name);
  imgUsuario->color = picture;
  // A cover is the reverse of a win: shown when the prize is missing.
  for (int i = 0; i < static_cast<int>(kPrizes.size()); ++i) lTapas[i]->SetActive(!row_.won[i]);
  txtPuntos->SetNumber(row_.totals.points);
  txtCartones->SetText(fmt::format("+{}", row_.totals.cards));
}

void Ctrl_FInPosJugador::IniciarUsuarioLocal(std::span<const ePremio> prizes) {
  // The namespace is needed, since the member of the same name would otherwise hide the function
  // from the rules. A player with no stored name gets kNoName.
  Fill(bingo::IniciarUsuarioLocal(
           SecurePrefs().GetString(Ctrl_Bingo::kNameKey, Ctrl_Bingo::kNoName), prizes),
       kProfiles[0]);
}

void Ctrl_FInPosJugador::IniciarBot(const BotGame& bot) {
  // The clamp keeps the index between 0 and 3 whatever profile the bot carries. Its name stays
  // empty, as the rules give none to bots.
  Fill(bingo::IniciarBot(bot), kProfiles[std::clamp(bot._profile, 0, 3)]);
}

void Ctrl_FInPosJugador::ActualizarPosicion(int place) {
  // Places count from 0 here and from 1 on screen: place 0 shows "1" and the crown.
  object().SetSiblingIndex(place);
  txtPosicion->SetNumber(place + 1);
  goCorona->SetActive(place == 0);
}

// Meaningful after a Fill, when it tells that the prize was not won.
bool Ctrl_FInPosJugador::Covered(ePremio prize) const {
  return lTapas[IndexOf(prize)]->ActiveSelf();
}

bool Ctrl_FInPosJugador::CrownShown() const { return goCorona->ActiveSelf(); }

const std::string& Ctrl_FInPosJugador::PlaceText() const { return txtPosicion->Text(); }

void Ctrl_FinPartida::OnCreate() {
  // One row for each bot and one for the player, each with a gap below it.
  const float rows_height = (Ctrl_Bingo::numBots + 1) * (Ctrl_FInPosJugador::kHeight + kRowGap);
  window_ = &object().Add<PopUpWindow>(
      WindowLook{.size = {theme::kWindowWidth,
                          PopUpWindow::kTitleHeight + kPrizePictureSide + 34 + rows_height + 12},
                 .title = "bingo_standings"});
  window_->AddCloseButton({this, &Ctrl_FinPartida::Ocultar});
  Object& body = window_->Card().Child("Body").Stretch(
      {.top = PopUpWindow::kTitleHeight, .right = 14, .bottom = 14, .left = 14});

  // The prizes that the player won, in their colours; the others stay faint outlines.
  const float pitch = kPrizePictureSide + 8;
  Object& won = body.Child("Won")
                    .Anchor(anchor::kTop)
                    .At(0, 0)
                    .Sized(kPrizes.size() * pitch - 8, kPrizePictureSide);
  // Two icons lie on each other: the faint one stays, and the gold one above it is switched on or
  // off by Mostrar.
  AddPrizeRow(won, kPrizePictureSide, pitch, theme::kLilac, [this](int i, Object& place) {
    lImgPremios[i] = &place.Child("Picture").Stretch();
    lImgPremios[i]->Add<PrizeIcon>(kPrizes[i], theme::kGold);
  });

  // Starts at 40 and ends at 66, 4 units above the list.
  Object& totals = body.Child("Totals").DockTop(26, {.top = kPrizePictureSide + 4});
  txtCartones = &totals.Child("Cards")
                     .Span({0, 0}, {0.5f, 1}, {.right = 4})
                     .Add<Label>("", theme::Bold(15, theme::kIndigo));
  txtExperiencia = &totals.Child("Experience")
                        .Span({0.5f, 0}, {1, 1}, {.left = 4})
                        .Add<Label>("", theme::Bold(15, theme::kIndigo));

  list_ = &body.Child("Rows").Stretch({.top = kPrizePictureSide + 34});
  list_->Add<VerticalLayout>(
      LayoutOptions{.spacing = kRowGap, .align = anchor::kTop, .expand_width = true});
  // The bound is inclusive to make room for the player, whose row is the first in rows_.
  for (int i = 0; i <= Ctrl_Bingo::numBots; ++i) {
    rows_.push_back(&list_->Child("Row").Add<Ctrl_FInPosJugador>());
  }
}

void Ctrl_FinPartida::Mostrar(int cards, int experience, std::span<const ePremio> won) {
  for (int i = 0; i < static_cast<int>(kPrizes.size()); ++i) {
    // Set both ways, so a picture left from an earlier game is hidden again.
    lImgPremios[i]->SetActive(std::ranges::find(won, kPrizes[i]) != won.end());
  }
  txtCartones->SetText(fmt::format("{}: {}", Translate("bingo_cards"), cards));
  txtExperiencia->SetText(fmt::format("{}: {}", Translate("bingo_experience"), experience));
  window_->Show();
}

// The player always goes into rows_[0], and bot i into rows_[i + 1]. Bots beyond the number of
// rows are left out.
void Ctrl_FinPartida::Rellenar(std::span<const ePremio> player, std::span<const BotGame> bots) {
  rows_[0]->IniciarUsuarioLocal(player);
  for (std::size_t i = 0; i < bots.size() && i + 1 < rows_.size(); ++i) {
    rows_[i + 1]->IniciarBot(bots[i]);
  }
  // A copy is sorted, so rows_ keeps the player in front and the next game can be filled in the
  // same way.
  std::vector<Ctrl_FInPosJugador*> places = rows_;
  // The stable sort puts the player before a bot with the same points: 2, 101 and 2 rank as the
  // first bot, the player, then the second bot.
  std::ranges::stable_sort(places, std::greater{},
                           [](const Ctrl_FInPosJugador* row) { return row->Row().totals.points; });
  for (int place = 0; place < static_cast<int>(places.size()); ++place) {
    // Going from first place down sets each row behind those already placed.
    places[place]->ActualizarPosicion(place);
  }
}

void Ctrl_FinPartida::Ocultar() { window_->Hide(); }

// Tells whether the gold picture is switched on, which does not depend on the window being open.
bool Ctrl_FinPartida::PrizeShown(ePremio prize) const {
  return lImgPremios[IndexOf(prize)]->ActiveSelf();
}

}  // namespace merivalo::bingo
