#pragma once
// How many threads Mesa's software rasteriser (llvmpipe) draws with, where a machine has
// no GPU. By default it runs one per core, so when the window system or the game takes a
// core for a moment, the worker on it holds up the whole frame; twice as many workers
// (each with half the tiles) let the other core take over the waiting tiles. Set before
// the first GL context; a value already in the environment is the player's and is kept.

namespace platform {

// The workers for `cores` cores the process may run on: twice as many, 2 to 16.
int softwareRasterThreadsFor(int cores);

// Puts LP_NUM_THREADS in the environment for the cores this process may run on, unless
// it is set already. Other drivers ignore it.
void adviseSoftwareRasterThreads();

}  // namespace platform
