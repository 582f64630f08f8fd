#pragma once

// The process's file descriptors, looked at before it opens any of its own.

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed, so that no socket or connection opened later takes its number and
// gets what is written to standard error. False when one stays closed.
bool OpenStandardDescriptors();

// How many more descriptors the process may open under its limit, counted
// up to `enough`.
int FreeDescriptors(int enough);
// The limit on descriptors, or -1 when there is none.
long DescriptorLimit();
