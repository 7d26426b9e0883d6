#pragma once

#include <string>

#include "games/spanish_cards/common/card.h"
#include "shell/frame/tutorial_page.h"

// What the tutorials of the card games are drawn with.
namespace merivalo::spanish_cards {

Object& AddExampleCard(Object& picture, Carta carta, Vec2 at, float scale = 0.6f);
// Singles out such a card.
void FrameExample(Object& card);
// A number or a sign on a gold pill.
void AddExampleBadge(Object& picture, std::string text, Vec2 at);

// The pages that Brisca and Tute share.
TutorialPage TrumpPage();
TutorialPage PointsPage();
TutorialPage SwapPage();

}  // namespace merivalo::spanish_cards
