#pragma once
// A fixture for the include check: a file of the level folder that reaches up into the
// front end, which the build must refuse.

#include "core/util.h"
#include "frontend/menu.h"
#include "platform/log/log.h"
