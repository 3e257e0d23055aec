/*
 * Declares the lower folder's function for the include check's sample project.
 */
#pragma once
int wolvesInDen();
