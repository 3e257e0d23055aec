/*
 * Declares the pack size, which den.cpp reaches up to use.
 */
#pragma once
int packSize();
