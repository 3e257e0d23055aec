#pragma once
// Quitting the application from the game (a Quit button): the current engine journals
// "quit" and raises the flag its loop ends on. Whoever runs the loop then shuts the engine
// down, which tells every component the application is quitting, and closes the store.

namespace platform {

void quitApplication();

}  // namespace platform
