#include "den/den.h"
#include "pack/pack.h"  // reaches up: the build must refuse it

int wolvesInDen() { return packSize(); }
