/*
 * Offers the card backs and table cloths, applies the chosen ones and remembers them in the
 * preferences. Creation hooks up the buttons and reads the stored names, and Start then sends
 * those names through the same setters as a click, which dress the table and scale the entries.
 * The names of the entry objects are the keys throughout, so they must match the names in Shirts
 * and BackGrounds.
 */
#include "games/klondike/card_backs.h"

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "games/common/cards/card_art.h"
#include "games/common/cards/felt.h"
#include "games/klondike/table_view.h"

namespace merivalo::klondike {
namespace {

constexpr float kChosenScale = 1.08f;

// Both defaults must be names from the lists below, or a first start would set neither a back nor
// a cloth.
const char kDefaultShirtName[] = "violet";
const char kDefaultBackGround[] = "green";

}  // namespace

const std::vector<BackChoice>& CardShirtManager::Shirts() {
  static const std::vector<BackChoice> kShirts = {
      {"violet", CardBack()}, {"coral", "klondike/back_coral"}, {"teal", "klondike/back_teal"}};
  return kShirts;
}

const std::vector<TableChoice>& CardShirtManager::BackGrounds() {
  static const std::vector<TableChoice> kBackGrounds = {
      {"green", kGreenCloth},
      {"blue", {Color::Hex(0x2469A8), Color::Hex(0x184A7E)}},
      {"wine", {Color::Hex(0x8C2E4E), Color::Hex(0x641C37)}}};
  return kBackGrounds;
}

void CardShirtManager::OnCreate() {
  Instance = this;
  for (Object* entry : shirts_.entries) {
    entry->Get<Button>()->OnClick.Add(this, [this, entry] { SetShirtForCards(entry->name); });
  }
  for (Object* entry : backgrounds_.entries) {
    entry->Get<Button>()->OnClick.Add(this, [this, entry] { SetBackGround(entry->name); });
  }
  GetSettings();
}

void CardShirtManager::GetSettings() {
  // A first start stores the default at once, so afterwards the key is there to be read.
  ShirtName = Prefs().GetString(CURRENT_SHIRT, kDefaultShirtName);
  if (!Prefs().HasKey(CURRENT_SHIRT)) Prefs().SaveString(CURRENT_SHIRT, ShirtName);
  BackGroundName = Prefs().GetString(CURRENT_BG, kDefaultBackGround);
  if (!Prefs().HasKey(CURRENT_BG)) Prefs().SaveString(CURRENT_BG, BackGroundName);
}

void CardShirtManager::Start() {
  SetShirtForCards(ShirtName);
  SetBackGround(BackGroundName);
}

void CardShirtManager::SetShirtForCards(const std::string& name) {
  for (const BackChoice& shirt : Shirts()) {
    if (shirt.name != name) continue;
    ShirtName = name;
    // Start passes in the name that was just read, so this test spares a needless write.
    if (Prefs().GetString(CURRENT_SHIRT) != name) Prefs().SaveString(CURRENT_SHIRT, name);
    table_.SetBack(shirt.picture);
    ActionWithAnimationForObjects(shirts_, name);
  }
}

void CardShirtManager::SetBackGround(const std::string& name) {
  for (const TableChoice& table : BackGrounds()) {
    if (table.name != name) continue;
    BackGroundName = name;
    if (Prefs().GetString(CURRENT_BG) != name) Prefs().SaveString(CURRENT_BG, name);
    table_.SetCloth(table.cloth);
    ActionWithAnimationForObjects(backgrounds_, name);
  }
}

void CardShirtManager::SetSettings() {
  ActionWithAnimationForObjects(shirts_, ShirtName);
  ActionWithAnimationForObjects(backgrounds_, BackGroundName);
}

void CardShirtManager::ActionWithAnimationForObjects(ChoiceRow& list, const std::string& name) {
  for (Object* entry : list.entries) {
    // The other entries go back to 1, so one pass both marks the new choice and clears the old
    // one.
    entry->Scaled(entry->name == name ? kChosenScale : 1);
  }
}

// The highlights follow their entries, which a layout places.
void CardShirtManager::LateUpdate() {
  for (auto [list, name] :
       {std::pair{&shirts_, &ShirtName}, std::pair{&backgrounds_, &BackGroundName}}) {
    for (Object* entry : list->entries) {
      if (entry->name != *name) continue;
      list->highlight->SetWorldPosition(entry->WorldPosition());
      // The highlight grows with the scaled picture and adds 8 in each direction: a picture 100
      // wide gives 100 * 1.08 + 8 = 116.
      list->highlight->Sized(entry->Find("Picture")->Size() * kChosenScale + Vec2{8, 8});
    }
  }
}

}  // namespace merivalo::klondike
