#pragma once
// Moved to the UI, whose layout it serves: see platform/ui/widget_order.h.
#include "platform/ui/widget_order.h"
