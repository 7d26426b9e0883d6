#pragma once

namespace merivalo {

// Makes the persistent window that tells the player, once a run and from the menu on, that
// progress cannot be kept: the disk is full or the data folder refuses writes. The store keeps
// trying, and what it holds goes with the first save that succeeds.
void CreateSaveWarning();

}  // namespace merivalo
