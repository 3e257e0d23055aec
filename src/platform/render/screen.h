#pragma once
// Moved to the UI, whose layout it serves: see platform/ui/screen.h.
#include "platform/ui/screen.h"
