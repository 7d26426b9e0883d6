/*
 * Gathers the constants that give the game its look and sound, with lookups from a block colour to
 * its picture and tint. The tables are found by position, so their order is part of their meaning.
 * The variables are inline, so the files that include them share one copy.
 */
#pragma once

#include <array>

#include "engine/audio/clip.h"
#include "engine/render/sprite.h"
#include "games/block_puzzle/pieces.h"
#include "shell/kit/theme.h"

// The game's pictures, colours and sounds.
namespace merivalo::block_puzzle {

// The tint also colours the glass that PieceView paints behind shrunken blocks.
struct Block {
  Sprite sprite_;
  // Of the crumbs that it bursts into.
  Color tint;
};

// By BlockColor.
inline const std::array<Block, 7> blocks{{{"block_puzzle/red", theme::kCoral},
                                          {"block_puzzle/yellow", theme::kGold},
                                          {"block_puzzle/pink", Color::Hex(0xFF86CB)},
                                          {"block_puzzle/blue", Color::Hex(0x4F8DFF)},
                                          {"block_puzzle/cyan", Color::Hex(0x38D9E8)},
                                          {"block_puzzle/purple", theme::kViolet},
                                          {"block_puzzle/green", theme::kGreen}}};

// The enumerator's value is the index, so `blocks` must keep the order of BlockColor: PURPLE is 5
// and finds the violet entry. The access is unchecked, so a new colour needs its entry here too.
inline const Block& BlockOf(BlockColor color) { return blocks[static_cast<size_t>(color)]; }
inline Sprite GetBlockSprite(BlockColor color) { return BlockOf(color).sprite_; }

// Also stands in for the coloured picture when a PieceView is hollow.
inline const Sprite emptyBlockSprite = "block_puzzle/empty";
inline const Sprite kStoneSprite = "block_puzzle/stone";
inline const Sprite kLightningSprite = "block_puzzle/lightning";

inline constexpr Color kBoardColor = Color::Hex(0x161C52);

// In ScoreTextEffect the bar colour paints both the bars and the sparks, and the other two the
// text.
struct LineEffectColor {
  Color barColor_;
  Color fontColor_;
  Color outlineColor_;
};

// By the number of lines cleared at once, from 1.
inline constexpr std::array<LineEffectColor, 6> lineEffectColors_{{
    {theme::kMist, kWhite, theme::kInk},
    {theme::kSky, kWhite, Color::Hex(0x1565C0)},
    {theme::kGreen, Color::Hex(0xE6FFF0), Color::Hex(0x0E7A45)},
    {theme::kViolet, Color::Hex(0xF4EEFF), Color::Hex(0x5B35D5)},
    {theme::kCoral, Color::Hex(0xFFF0EC), Color::Hex(0xC22C3E)},
    {theme::kGold, Color::Hex(0xFFF3B8), Color::Hex(0xB85C00)},
}};

inline const Clip kPickClip = "block_puzzle/pick";
inline const Clip kReturnClip = "block_puzzle/return";
inline const Clip kSweepClip = "block_puzzle/sweep";
inline const Clip placePieceClip_ = "block_puzzle/place";
inline const Clip scoreClip_ = "block_puzzle/score";
inline const Clip newRecordClip_ = "block_puzzle/record";
inline const Clip recordClip_ = "shell/win";
// NoMoreMoves plays this as its card slides in, for a lightning as well as for a lack of moves.
inline const Clip stoneCLip_ = "block_puzzle/stone";
inline const Clip despetrificarClip_ = "block_puzzle/unstone";
inline const Clip thunderClip_ = "block_puzzle/thunder";
inline const Clip thunderGameOverClip_ = "block_puzzle/storm";
inline const Clip elctExplosionClip_ = "block_puzzle/explosion";
inline const Clip mainMenuMusic_ = "shell/menu_music";
// Five clips stand against six entries in lineEffectColors_, so an index must be clamped to this
// array's own size.
inline const std::array<Clip, 5> lineSoundClips_{"block_puzzle/line1", "block_puzzle/line2",
                                                 "block_puzzle/line3", "block_puzzle/line4",
                                                 "block_puzzle/line5"};

}  // namespace merivalo::block_puzzle
