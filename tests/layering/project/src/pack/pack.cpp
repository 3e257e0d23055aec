/*
 * Defines the pack size; its den include points down, the permitted direction.
 */
#include "pack/pack.h"
#include "den/den.h"

int packSize() { return 6; }
