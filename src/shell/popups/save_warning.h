#pragma once

namespace merivalo {

// Makes the persistent windows that tell the player, once a run and from the menu on, what became
// of the stored progress: that the store was damaged, set aside and begun afresh; and that progress
// cannot be kept, as the disk is full or the data folder refuses writes. The store keeps trying,
// and what it holds goes with the first save that succeeds.
void CreateSaveWarning();

}  // namespace merivalo
