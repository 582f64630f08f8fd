#pragma once

#include <string_view>

// The one line on standard error with which the program ends when it cannot
// start: "morvanetic: " and what it lacks. The entry routine then ends with
// status 1. Makes no allocation, so that it can say it ran out of memory.
void ReportStartFailure(std::string_view what);
