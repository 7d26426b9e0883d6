/*
 * Fits the board, the tray and the drag threshold to the device. The two resizers measure again on
 * each update, so they follow a change of their parent's size.
 */
#include "games/block_puzzle/resizers.h"

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "games/block_puzzle/game_manager.h"
#include "games/block_puzzle/rules.h"

namespace merivalo::block_puzzle {
namespace {

constexpr float kTrayMargin = 10;

}  // namespace

void BoardResizer::Resize() {
  const Vec2 room = object().Parent()->Size();
  const float side = std::min(room.x, room.y);
  // In a room of 400 by 600 the side is 400; an offset of 0.05 takes 20 from both ends and leaves
  // 360 for the squares.
  blockSize = side * (1 - 2 * squareOffset) / kSide;
  object().At(0, 0).Sized(side, side);
}

void PiecesAreaResizer::Resize() {
  // A parent 500 wide and a board 400 wide leave 50 on either side.
  const float spare = object().Parent()->Size().x - boardRT_.Size().x;
  object().Stretch(Insets::Sides(spare / 2, kTrayMargin));
}

void AdaptingEventSystemDragThreshold::OnCreate() {
  // Kept in dp, so that OnDestroy restores it at the pixel scale of that moment.
  previous_dp_ = Input::DragThreshold() / Camera::PixelsPerDp();
  if (runOnAwake) UpdatePixelDrag(Device::Dpi());
}

void AdaptingEventSystemDragThreshold::OnDestroy() {
  Input::SetDragThreshold(previous_dp_ * Camera::PixelsPerDp());
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi) {
  if (!GameManager::Instance) {
    return Log(
        "Trying to set pixel drag for adapting to screen dpi, but there is no event system "
        "assigned to the script");
  }
  // At 200 dpi the threshold is 8 * 200 / 100 = 16 pixels.
  const int pixels = RoundToEven(referencePixelDrag * screenDpi / referenceDPI);
  Input::SetDragThreshold(static_cast<float>(pixels));
}

}  // namespace merivalo::block_puzzle
