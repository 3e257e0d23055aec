#pragma once
// Moved beside the other pictures the game shows: see platform/media/picture.h.
#include "platform/media/picture.h"
