/*
 * Builds the boneyard, the end-of-round and end-of-game windows, the options and the how-to-play
 * pages, and passes their taps on to the game. OnCreate makes a window's parts; later calls mostly
 * change texts, colours, sizes and which parts are active, visible or touchable. Touch and alpha
 * of a CanvasGroup are set separately, so a window can be seen while it takes no taps. Page
 * pictures are drawn at the start, and a step activates one of them. The options window fades
 * between its menu, the sets and the pages with CR_Swap.
 */
#include "games/dominoes/windows.h"

#include "engine/core/time.h"
#include "engine/input/pointer_area.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "games/dominoes/controller.h"
#include "games/dominoes/table_view.h"
#include "games/dominoes/themes.h"
#include "games/dominoes/tile_view.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/frame/ads.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/slab.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"
#include "shell/texts/translate.h"

namespace merivalo::dominoes {
namespace {

constexpr float kTitleHeight = 40;
constexpr float kAdRowHeight = 64;
constexpr float kGridWidth = 760;
constexpr float kGridShare = 0.9f;
constexpr float kPageSeconds = 0.2f;
constexpr float kDimmedButton = 0.15f;

void SetControls(CanvasGroup& group, bool on) { group.SetTouchable(on); }

Label& AddNumber(Object& parent, const char* name, float size, Color color) {
  return parent.Child(name).Add<Label>("", theme::Bold(size, color));
}

}  // namespace

// Turns each br tag into an empty line, that is, two line breaks. The match is exact and needs all
// four characters; near the end of the text compare sees fewer and fails, so a cut-off tag is
// copied as it stands. Other tags pass through unchanged.
std::string PageText(const std::string& text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    if (text.compare(at, 4, "<br>") == 0) {
      out += "\n\n";
      at += 4;
    } else {
      out += text[at++];
    }
  }
  return out;
}

void DO_RemainingPiece::OnCreate() {
  object().Sized(kTileSize);
  group_ = &object().Add<CanvasGroup>();
  noPieceObj = &object().Child("NoPiece").Stretch({6, 6, 6, 6});
  noPieceObj->Add<Shape>(kBlack.WithAlpha(0.22f), 18.f);
  noPieceObj->SetActive(false);
  pieceImage = &object().Child("Back").Add<TileBack>(false);
  object().Add<PointerArea>().OnTap.Add(this, [this](const PointerEvent&) { SelectPiece(); });
}

DO_RemainingPiece& DO_RemainingPiece::Initialize(Tile values, DO_Game* game) {
  values_ = values;
  game_ = game;
  SetTheme(CurrentTheme());
  return *this;
}

void DO_RemainingPiece::SelectPiece() {
  if (alreadyUsed || !game_) return;
  // Marked as used before the game hears of it, so a second tap that arrives while the game
  // handles the first is dropped by the test above.
  TakeOut();
  game_->PlayerTakeNewPiece(*this);
}

void DO_RemainingPiece::TakeOut() {
  group_->SetTouchable(false);
  alreadyUsed = true;
  noPieceObj->SetActive(true);
  pieceImage->Picture().color = kWhite.WithAlpha(0);
}

void DO_RemainingPiece::SetTheme(int index) {
  // Painting a used tile would give its back an opaque colour again and cover the empty place with
  // a tile that is gone.
  if (!alreadyUsed) pieceImage->SetTheme(index);
}

void DO_RemainingPiecesWindow::OnCreate() {
  object().draw_order = theme::layer::kWindow - 10;
  CG = &object().Add<CanvasGroup>(0.f);
  CG->SetTouchable(false);
  panel_ = &object().Child("Panel").Stretch();
  panel_->Add<Slab>(theme::kPanel, 22.f);
  titleText =
      &panel_->Child("Title").DockTop(kTitleHeight, {6, 12, 0, 12}).Add<Label>("", theme::Bold(20));
  ad_row_ = &panel_->Child("AdRow").DockBottom(kAdRowHeight, {0, 12, 12, 12});
  orPick = &ad_row_->Child("OrPick").Span({0, 0}, {0.5f, 1}, {.right = 6});
  AddText(*orPick, "DO_orPick", theme::Paragraph(14, theme::kMist));
  Object& button = ad_row_->Child("Reshuffle").Span({0.5f, 0}, {1, 1}, {.top = 4, .left = 6});
  ad_button_ = &button.Add<SlabButton>(
      ButtonLook{
          .face = theme::kSky, .text = "DO_reshuffle", .icon = "icons/shuffle", .text_size = 16},
      Action{this, [] {
               if (DO_Game::Instance) DO_Game::Instance->RewardedClick();
             }});
  adButton = &button.Add<CanvasGroup>();
  adTag = &AddAdMark(button);
  grid_ = &panel_->Child("Grid");
}

// Lays the window out anew each frame, since both the size of the table area and the readiness of
// an ad can change while it is open. table_area_ must be set by then. At a width of 360 the grid
// scale is 360 * 0.9 / 760 = 0.426 and the grid is 175 high; the window is then about 239 high
// without the offer (46 + 175 + 18) and 275 with it (12 + 175 + 88).
void DO_RemainingPiecesWindow::Update() {
  const float width = table_area_->Size().x;
  const float grid_scale = width * kGridShare / kGridWidth;
  const float grid_height = 410 * grid_scale;
  const bool offer = ads::RewardedReady();
  titleText->object().SetActive(!offer);
  orPick->SetActive(offer);
  adButton->alpha = offer ? 1 : 0;
  adButton->SetTouchable(offer);
  if (offer) adTag->SetActive(!RewardedAid(rewarded_key_, RewardedAid::Flag::Left).Free());
  // With the offer, its line stands in for the title, below the tiles.
  const float grid_top = offer ? 12 : kTitleHeight + 6;
  const float below = offer ? kAdRowHeight + 24 : 18;
  object().Sized(width, grid_top + grid_height + below);
  object().SetWorldPosition(table_area_->WorldPosition());
  // The offset runs down from the top edge to the middle of the grid, hence half its height on top
  // of grid_top.
  grid_->Anchor(anchor::kTop).At(0, -grid_top - grid_height / 2);
  grid_->scale = {grid_scale, grid_scale};
  ad_row_->SetActive(offer);
}

void DO_RemainingPiecesWindow::SetTitleText(bool forIA) {
  titleText->SetText(Translate(forIA ? "DO_IApick" : "DO_pickOne"));
}

void DO_RemainingPiecesWindow::EnableControls() { SetControls(*CG, true); }

void DO_RemainingPiecesWindow::DisableControls() { SetControls(*CG, false); }

void DO_RemainingPiecesWindow::SetTheme(int index) {
  panel_->Get<Slab>()->face = Themes()[index].pieceBackgroundColor;
}

void DO_EndRoundWindow::OnCreate() {
  object().Stretch().draw_order = theme::layer::kWindow - 5;
  CG = &object().Add<CanvasGroup>(0.f);
  CG->SetTouchable(false);
  object().Add<Shape>(theme::kScrim.WithAlpha(0.35f));
  windowRT = &object().Child("Window").Pin(anchor::kCenter).At(0, -20).Sized(300, 232);
  windowRT->Add<Slab>(theme::kCream, theme::kCardRadius);
  Object& sides = windowRT->Child("Sides").Stretch({18, 16, 84, 16});
  // Side 0 is the computer in the left half and side 1 the player in the right one; the same index
  // picks the members that SetTexts fills.
  for (int side = 0; side < 2; ++side) {
    Object& column = sides.Child(side == 0 ? "Computer" : "You")
                         .Span({side * 0.5f, 0}, {side * 0.5f + 0.5f, 1}, {.right = 4, .left = 4});
    column.Add<Shape>(theme::kPaleLilac, 16.f);
    AddText(column.Child("Name").DockTop(22, {30, 6, 0, 6}), side == 0 ? "kit_computer" : "kit_you",
            theme::Plain(14, theme::kIndigo));
    Object& crown = column.Child("Crown").Anchor(anchor::kTop).At(0, 14).Sized(40, 40);
    crown.Add<Image>("kit/crown");
    Label& points = AddNumber(column, "RoundPoints", 36, theme::kInk);
    points.object().Stretch({52, 6, 30, 6});
    Label& total = AddNumber(column, "Total", 15, theme::kIndigo);
    total.object().DockBottom(24, {0, 6, 6, 6});
    total.style = theme::Plain(15, theme::kIndigo);
    (side == 0 ? opponentRoundScore : playerRoundScore) = &points;
    (side == 0 ? opponentTotalScore : playerTotalScore) = &total;
    (side == 0 ? opponentCrown : playerCrown) = &crown;
  }
  windowRT->Child("Continue")
      .DockBottom(theme::kButtonHeight, {0, 40, 18, 40})
      .Add<SlabButton>(ButtonLook{.text = "kit_continue", .icon = "icons/play"}, on_continue_);
}

// The crowns compare only the points of this round, not the totals. With 0 for the computer and 15
// for the player the player's side has one; with equal points neither side does. The computer's
// figure comes first in each pair of arguments.
void DO_EndRoundWindow::SetTexts(int opRoundScore, int playRoundScore, int opTotal, int myTotal) {
  opponentRoundScore->SetNumber(opRoundScore);
  playerRoundScore->SetNumber(playRoundScore);
  opponentTotalScore->SetText(Translate("DO_total") + ": " + std::to_string(opTotal));
  playerTotalScore->SetText(Translate("DO_total") + ": " + std::to_string(myTotal));
  opponentCrown->SetActive(playRoundScore < opRoundScore);
  playerCrown->SetActive(opRoundScore < playRoundScore);
}

bool DO_EndRoundWindow::PlayerCrownShown() const { return playerCrown->ActiveSelf(); }

bool DO_EndRoundWindow::OpponentCrownShown() const { return opponentCrown->ActiveSelf(); }

void DO_EndRoundWindow::EnableControls() { SetControls(*CG, true); }

void DO_EndRoundWindow::DisableControls() { SetControls(*CG, false); }

// Builds the picture, the text and the controls, and draws every page of both lists at once, so
// that turning a page only switches objects. The lists must be filled before this runs, because
// the pictures are made here and not later. No page is chosen yet: Initialize or StartTutorial
// does that.
void DO_HowToPlayGame::OnCreate() {
  CG = &object().Add<CanvasGroup>();
  Object& info = object().Child("Info").Stretch({0, 0, theme::kSmallButton, 0});
  tutorialInfoCG = &info.Add<CanvasGroup>();
  imageContainer = &info.Child("Pictures").DockTop(TutorialPage::kPictureSize.y, {0, 0, 0, 0});
  imageContainer->Add<Slab>(theme::kPanel, 18.f, 0.f);
  descText = &info.Child("Text")
                  .Stretch({TutorialPage::kPictureSize.y + 8, 0, 12, 0})
                  .Add<Label>("", theme::Paragraph(15, theme::kInk));
  controls_ = &object().Child("Controls").DockBottom(theme::kSmallButton, {});
  pageText = &controls_->Child("Page")
                  .Stretch({0, 60, 0, 60})
                  .Add<Label>("", theme::Bold(16, theme::kIndigo));
  buttons_[0] = &controls_->Child("Previous").Anchor(anchor::kLeft).Sized(56, theme::kSmallButton);
  buttons_[0]->Add<SlabButton>(ButtonLook{.face = theme::kLilac, .icon = "icons/left"},
                               Action{this, &DO_HowToPlayGame::PressPrevious});
  buttons_[1] = &controls_->Child("NextPage").Anchor(anchor::kRight).Sized(56, theme::kSmallButton);
  buttons_[1]->Add<SlabButton>(ButtonLook{.face = theme::kLilac, .icon = "icons/right"},
                               Action{this, &DO_HowToPlayGame::PressNext});
  for (Object* button : buttons_) button->Add<CanvasGroup>();
  const auto draw = [this](const std::vector<TutorialPage>& pages, std::vector<Object*>& pictures) {
    for (const TutorialPage& page : pages) {
      Object& picture = imageContainer->Child("Page").Sized(TutorialPage::kPictureSize);
      page.draw(picture);
      pictures.push_back(&picture);
    }
  };
  draw(classicTutorial, classic_pictures_);
  draw(blockTutorial, block_pictures_);
}

void DO_HowToPlayGame::Initialize(DO_GameMode mode) {
  mode_ = mode;
  SetTheme();
  StartTutorial();
}

void DO_HowToPlayGame::SetTheme() {
  imageContainer->Get<Slab>()->face = Themes()[CurrentTheme()].pieceBackgroundColor;
}

// Starts at the first page of the list for mode_, so mode_ must be set before. With an empty list
// no picture is active and both arrows are off.
void DO_HowToPlayGame::StartTutorial() {
  currentTutorial = mode_ == DO_GameMode::BLOCKED ? &blockTutorial : &classicTutorial;
  currentStep = 0;
  totalSteps = static_cast<int>(currentTutorial->size());
  SetCurrentStep();
}

// Steps count from 0 and text keys from 1: step 0 of the classic game reads DO_tuto_Classic_1.
std::string DO_HowToPlayGame::PageKey() const {
  return (mode_ == DO_GameMode::BLOCKED ? "DO_tuto_Block_" : "DO_tuto_Classic_") +
         std::to_string(currentStep + 1);
}

// Brings picture, text, arrows and page number in line with currentStep; whatever changes the step
// must call it. On the first of four pages it shows 1/4 with the left arrow dimmed and off, on the
// last 4/4 with the right one so.
void DO_HowToPlayGame::SetCurrentStep() {
  const std::vector<Object*>& current =
      currentTutorial == &blockTutorial ? block_pictures_ : classic_pictures_;
  // The pictures of both games share the container, so this also hides a page left from the other
  // mode. Any other child added there would be hidden too. The bound is tested before the index,
  // so a step past the pictures hides them all.
  for (Object* picture : imageContainer->Children()) {
    picture->SetActive(currentStep < static_cast<int>(current.size()) &&
                       picture == current[currentStep]);
  }
  descText->SetText(PageText(Translate(PageKey())));
  const bool enabled[] = {currentStep > 0, currentStep < totalSteps - 1};
  for (int i = 0; i < 2; ++i) {
    CanvasGroup& group = *buttons_[i]->Get<CanvasGroup>();
    group.SetTouchable(enabled[i]);
    group.alpha = enabled[i] ? 1 : kDimmedButton;
  }
  tutorialInfoCG->alpha = 1;
  pageText->SetText(std::to_string(currentStep + 1) + "/" + std::to_string(totalSteps));
}

const std::string& DO_HowToPlayGame::Description() const { return descText->Text(); }

void DO_HowToPlayGame::PressNext() {
  if (currentStep >= totalSteps - 1) return;
  ++currentStep;
  SetCurrentStep();
}

void DO_HowToPlayGame::PressPrevious() {
  if (currentStep <= 0) return;
  --currentStep;
  SetCurrentStep();
}

// Adds a choice of game over the pages. The base part is built first, because Initialize hides
// parts that it makes.
void DO_HowToPlayMenu::OnCreate() {
  DO_HowToPlayGame::OnCreate();
  initMenuObj = &object().Child("Modes").Stretch();
  AddText(initMenuObj->Child("Question").DockTop(48, {40, 0, 0, 0}), "DO_chooseMode",
          theme::Paragraph(17, theme::kInk));
  const struct {
    const char* name;
    const char* text;
    Color face;
    void (DO_HowToPlayMenu::*press)();
  } modes[] = {{"Classic", "DO_modeClassic", theme::kGreen, &DO_HowToPlayMenu::PressClassic},
               {"Blocked", "DO_modeBlocked", theme::kSky, &DO_HowToPlayMenu::PressBlocked}};
  float top = 112;
  for (const auto& mode : modes) {
    initMenuObj->Child(mode.name)
        .DockTop(theme::kButtonHeight, {top, 20, 0, 20})
        .Add<SlabButton>(ButtonLook{.face = mode.face, .text = mode.text},
                         Action{this, mode.press});
    top += theme::kButtonHeight + 16;
  }
  Initialize();
}

// Returns to the choice of game. The picture and text are only made transparent and untouchable,
// while the arrows and the page number are deactivated; StartTutorial undoes both.
void DO_HowToPlayMenu::Initialize() {
  SetTheme();
  tutorialInfoCG->alpha = 0;
  tutorialInfoCG->SetTouchable(false);
  for (Object* button : buttons_) button->SetActive(false);
  pageText->object().SetActive(false);
  initMenuObj->SetActive(true);
}

void DO_HowToPlayMenu::PressClassic() { StartTutorial(DO_GameMode::CLASSIC); }

void DO_HowToPlayMenu::PressBlocked() { StartTutorial(DO_GameMode::BLOCKED); }

// The reverse of Initialize. The mode is stored before the base method runs, which reads it to
// choose the pages. That method also restores the alpha by way of SetCurrentStep, so only touch is
// given back here.
void DO_HowToPlayMenu::StartTutorial(DO_GameMode mode) {
  mode_ = mode;
  for (Object* button : buttons_) button->SetActive(true);
  pageText->object().SetActive(true);
  tutorialInfoCG->SetTouchable(true);
  initMenuObj->SetActive(false);
  DO_HowToPlayGame::StartTutorial();
}

bool DO_HowToPlayMenu::ChoosingMode() const { return initMenuObj->ActiveSelf(); }

std::string DO_HowToPlayMenu::PageKey() const {
  return std::string("DO_tuto_") + (mode_ == DO_GameMode::BLOCKED ? "DO_Block_" : "DO_Classic_") +
         std::to_string(CurrentStep() + 1);
}

DO_EndGameWindow::DO_EndGameWindow()
    : PopUpWindow({.size = {theme::kWindowWidth, 300}, .title = ""}) {}

// Builds the two outcomes in the same place and leaves the losing one hidden until SetTexts
// chooses. The body keeps the height of a button and 12 more free at the bottom for the row with
// the restart button.
void DO_EndGameWindow::OnCreate() {
  PopUpWindow::OnCreate();
  Object& body = Card().Child("Body").Stretch(
      {kPadding, kPadding, kPadding + theme::kButtonHeight + 12, kPadding});
  winObjects = &body.Child("Win").Stretch();
  AddText(winObjects->Child("Title").DockTop(40), "kit_you_win", theme::Bold(28, theme::kInk));
  winObjects->Child("Crown").Anchor(anchor::kTop).At(0, -46).Sized(72, 72).Add<Image>("kit/crown");
  winYourScore =
      &winObjects->Child("Score").DockBottom(36).Add<Label>("", theme::Bold(22, theme::kIndigo));
  loseObjects = &body.Child("Lose").Stretch();
  AddText(loseObjects->Child("Title").DockTop(40), "kit_you_lose", theme::Bold(28, theme::kInk));
  loseScore = &loseObjects->Child("Scores")
                   .Stretch({48, 0, 0, 0})
                   .Add<Label>("", theme::Paragraph(20, theme::kIndigo));
  loseObjects->SetActive(false);
  AddBottomRow("Buttons").Add<SlabButton>(ButtonLook{.text = "DO_restart", .icon = "icons/replay"},
                                          Action{this, [] {
                                                   if (DO_Game::Instance)
                                                     DO_Game::Instance->PressRestartButton();
                                                 }});
  AddCloseButton({this, [this] { Hide(); }});
}

// Fills both outcomes and shows one. A win needs strictly more points: 100 to 85 wins, 100 to 100
// counts as lost. The player's total comes first, unlike in the round window. Each call also
// reports a finished game, so call it once per game and not to refresh the texts.
void DO_EndGameWindow::SetTexts(int myTotal, int opponentTotal) {
  const bool won = opponentTotal < myTotal;
  winYourScore->SetText(Translate("DO_myScore") + ": " + std::to_string(myTotal));
  loseScore->SetText(Translate("kit_computer") + " · " + Translate("DO_rivalScore") + ": " +
                     std::to_string(opponentTotal) + "\n" + Translate("kit_you") + " · " +
                     Translate("DO_myScore") + ": " + std::to_string(myTotal));
  winObjects->SetActive(won);
  loseObjects->SetActive(!won);
  ReportEndGame(won ? game_result::kWin : game_result::kLose);
}

void DO_EndGameWindow::EnableControls() { SetControls(Group(), true); }

void DO_EndGameWindow::DisableControls() { SetControls(Group(), false); }

bool DO_EndGameWindow::WinShown() const { return winObjects->ActiveSelf(); }

const std::string& DO_EndGameWindow::WinText() const { return winYourScore->Text(); }

const std::string& DO_EndGameWindow::LoseText() const { return loseScore->Text(); }

DO_PopUp::DO_PopUp() : PopUpWindow({.size = {theme::kWindowWidth, 296}, .title = ""}) {}

void DO_PopUp::OnCreate() {
  PopUpWindow::OnCreate();
  canvasGroup_ = &Group();
  Object& body = Card().Child("Body").Stretch({kPadding, kPadding, kPadding, kPadding});
  WinElements = &body.Child("Win").Stretch();
  AddText(WinElements->Child("Title").DockTop(40), "DO_wellDone", theme::Bold(28, theme::kInk));
  Object& clock = WinElements->Child("Time").Anchor(anchor::kTop).At(0, -70).Sized(200, 44);
  clock.Child("Icon")
      .Anchor(anchor::kLeft)
      .At(20, 0)
      .Sized(32, 32)
      .Add<Image>("icons/clock", theme::kIndigo);
  timeText = &clock.Child("Text")
                  .Stretch({.left = 60})
                  .Add<Label>("", theme::Bold(28, theme::kInk, Align::Left));
  newRecordGO = &WinElements->Child("NewRecord").Anchor(anchor::kTop).At(0, -132).Sized(220, 40);
  newRecordGO->Add<Slab>(theme::kGold, 20.f, 3.f);
  AddText(newRecordGO->Child("Text").Stretch({.right = 10, .left = 10}), "end_new_record",
          theme::Bold(17, theme::kInk));
  HelpElements = &body.Child("Help").Stretch();
  HelpElements->Child("Icon")
      .Anchor(anchor::kTop)
      .At(0, -4)
      .Sized(48, 48)
      .Add<Image>("icons/help", theme::kSky);
  AddText(HelpElements->Child("Text").Stretch({60, 0, theme::kButtonHeight + 8, 0}), "DO_helpText",
          theme::Paragraph(17, theme::kInk));
  HelpElements->SetActive(false);
  AddBottomRow("Buttons").Add<SlabButton>(ButtonLook{.text = "kit_ok"},
                                          Action{this, [this] { Hide(); }});
}

// Both contents are settled before Show, so the window does not open on the one from last time.
void DO_PopUp::SetWinWindow(const std::string& time, bool isNewRecord) {
  HelpElements->SetActive(false);
  timeText->SetText(time);
  newRecordGO->SetActive(isNewRecord);
  WinElements->SetActive(true);
  Show();
}

void DO_PopUp::SetHelpWindow() {
  WinElements->SetActive(false);
  HelpElements->SetActive(true);
  Show();
}

void DO_PopUp::EnableControls(bool enable) { SetControls(*canvasGroup_, enable); }

bool DO_PopUp::WinShown() const { return WinElements->ActiveSelf(); }

bool DO_PopUp::HelpShown() const { return HelpElements->ActiveSelf(); }

bool DO_PopUp::NewRecordShown() const { return newRecordGO->ActiveSelf(); }

const std::string& DO_PopUp::TimeText() const { return timeText->Text(); }

DO_OptionsWindow::DO_OptionsWindow(std::vector<TutorialPage> pages, DO_GameMode mode,
                                   Action on_restart, std::function<void(int)> on_theme)
    : PopUpWindow({.size = {theme::kWindowWidth, 400}, .title = "DO_options"}),
      pages_(std::move(pages)),
      mode_(mode),
      on_restart_(std::move(on_restart)),
      on_theme_(std::move(on_theme)) {}

// Builds three views in the same body: the menu, the sets and the how-to-play pages. They hide
// differently: the sets stay active with alpha 0 and no touch, while the pages are deactivated,
// and the tests for which view is open rely on that.
void DO_OptionsWindow::OnCreate() {
  PopUpWindow::OnCreate();
  // From the pages or the sets it leads back to the options first.
  AddCloseButton({this, [this] {
                    // The pages are known by being active and the sets by their alpha. Only with
                    // neither open does the cross reach the game, which is looked up at the tap.
                    if (howToPlayWindow->object().Active() || themesMenuCG->alpha > 0) {
                      PressBackButton();
                    } else if (DO_Game::Instance) {
                      DO_Game::Instance->PressCloseOptionsButton();
                    }
                  }});
  Object& body = Card().Child("Body").Stretch({kTitleHeight, kPadding, kPadding, kPadding});

  Object& menu = body.Child("Menu").Stretch();
  optionsMenuCG = &menu.Add<CanvasGroup>();
  const struct {
    const char* name;
    const char* text;
    Sprite icon;
    Color face;
    Action action;
  } rows[] = {
      {"HowToPlay",
       "DO_howToPlay",
       "icons/help",
       theme::kSky,
       {this, &DO_OptionsWindow::PressHowToPlayButton}},
      {"Themes",
       "DO_themes",
       "dominoes/tile_icon",
       theme::kViolet,
       {this, &DO_OptionsWindow::PressChangeThemeButton}},
      {"Restart", "DO_restart", "icons/replay", theme::kGold, on_restart_},
  };
  float top = 12;
  for (const auto& row : rows) {
    menu.Child(row.name)
        .DockTop(theme::kButtonHeight, {top, 0, 0, 0})
        .Add<SlabButton>(ButtonLook{.face = row.face, .text = row.text, .icon = row.icon},
                         row.action);
    top += theme::kButtonHeight + 16;
  }

  Object& themes = body.Child("ThemesMenu").Stretch();
  themesMenuCG = &themes.Add<CanvasGroup>(0.f);
  themesMenuCG->SetTouchable(false);
  themeButtonsContainer = &themes.Child("Sets").Stretch({0, 0, theme::kButtonHeight + 12, 0});
  const int count = static_cast<int>(Themes().size());
  for (int index = 0; index < count; ++index) {
    // Four columns by two rows, counted from the top left, with the division made in whole
    // numbers. Set 5 has column 1 and row 1, so its centre is at 0.375 across and 0.25 up. Eight
    // sets fill the grid; a ninth would get row 2 and a height of -0.25, outside it.
    const float column = index % 4, row = index / 4;
    Object& button = themeButtonsContainer->Child("Set")
                         .Pin({(column + 0.5f) / 4, 1 - (row + 0.5f) / 2})
                         .Sized(60, 100);
    button.Add<SlabButton>(ButtonLook{.face = Themes()[index].background.top},
                           Action{this, [this, index] {
                                    // MarkChosen reads CurrentTheme, so the callback must have
                                    // stored the new theme by the time it returns, or the frame
                                    // stays on the old set.
                                    if (on_theme_) on_theme_(index);
                                    MarkChosen();
                                  }});
    Object& chosen = button.Child("Chosen").Stretch({-5, -5, -5, -5});
    chosen.Add<Shape>(theme::kGold, theme::kButtonRadius + 5).stroke = 4;
    chosen_.push_back(&chosen);
    Object& tile = button.Get<SlabButton>()->Face().Child("Tile").Scaled(0.36f);
    // Set 5 shows the tile 5-1. The two values are 3 apart modulo 7, so no sample is a double.
    // SetTheme paints over the current theme that the face took on creation, which gives each
    // sample the look of its own set.
    tile.Add<TileFace>(Tile{index % 7, (index + 3) % 7}).SetTheme(index);
  }
  themes.Child("Back")
      .DockBottom(theme::kButtonHeight, {0, 40, 0, 40})
      .Add<SlabButton>(ButtonLook{.face = theme::kLilac, .icon = "icons/left"},
                       Action{this, &DO_OptionsWindow::PressBackButton});

  Object& how = body.Child("HowToPlayPages").Stretch();
  howToPlayWindow = &how.Add<DO_HowToPlayGame>(pages_);
  how.SetActive(false);
}

void DO_OptionsWindow::MarkChosen() {
  for (int index = 0; index < static_cast<int>(chosen_.size()); ++index) {
    chosen_[index]->SetActive(index == CurrentTheme());
  }
}

void DO_OptionsWindow::Initialize() {
  MarkChosen();
  howToPlayWindow->object().SetActive(false);
  optionsMenuCG->SetShown(true);
  themesMenuCG->SetShown(false);
}

// The pages are activated and put on their first page before the fade, so that the right page
// comes in. The mode is the one given to the window.
void DO_OptionsWindow::PressHowToPlayButton() {
  optionsMenuCG->SetTouchable(false);
  howToPlayWindow->object().SetActive(true);
  howToPlayWindow->Initialize(mode_);
  StartRoutine(CR_Swap(&howToPlayWindow->Group(), optionsMenuCG));
}

void DO_OptionsWindow::PressCloseHowToPlayButton() {
  StartRoutine(CR_Swap(optionsMenuCG, &howToPlayWindow->Group()));
}

void DO_OptionsWindow::PressChangeThemeButton() {
  StartRoutine(CR_Swap(themesMenuCG, optionsMenuCG));
}

// The pages are asked first; if they are not active, the sets are taken to be the open view.
// Called from the menu itself, it would fade the menu in anew.
void DO_OptionsWindow::PressBackButton() {
  if (howToPlayWindow->object().Active()) return PressCloseHowToPlayButton();
  StartRoutine(CR_Swap(optionsMenuCG, themesMenuCG));
}

// The frames in chosen_ are children of the buttons, so the list is emptied with them; otherwise
// MarkChosen would reach destroyed objects.
void DO_OptionsWindow::DeleteButtons() {
  themeButtonsContainer->DestroyChildren();
  chosen_.clear();
}

// Over 0.2 s `in` comes and `out` goes; neither takes input meanwhile.
Routine DO_OptionsWindow::CR_Swap(CanvasGroup* in, CanvasGroup* out) {
  in->SetTouchable(false);
  out->SetTouchable(false);
  const float start = Time::RealNow();
  for (;;) {
    // The clamp makes the last step land on exactly 1 even after a long frame, and the test
    // follows the two alphas so that they end at 1 and 0. At 0.05 s they are 0.25 and 0.75.
    const float t = std::clamp((Time::RealNow() - start) / kPageSeconds, 0.f, 1.f);
    in->alpha = t;
    out->alpha = 1 - t;
    if (t >= 1) break;
    co_await NextFrame();
  }
  in->SetTouchable(true);
  // Turned off only after the fade, or the pages would vanish at once. PressBackButton and the
  // cross tell by this that the pages are closed.
  if (out == &howToPlayWindow->Group()) howToPlayWindow->object().SetActive(false);
}

}  // namespace merivalo::dominoes
