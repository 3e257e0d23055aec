#pragma once
// Timed routines are part of the object model: see platform/object/routine.h.
#include "platform/object/routine.h"
