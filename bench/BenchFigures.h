#pragma once

#include <map>
#include <string>

// Figures one benchmark leaves for another of the same run (seconds per step or frame, by name), so that
// a row can report how it compares with a row measured before it.
std::map<std::string, double>& BenchFigures();
