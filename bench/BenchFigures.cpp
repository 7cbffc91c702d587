/*
 * Holds the figures in a function-local static map, created on the first call and shared by later
 * callers.
 */
#include "bench/BenchFigures.h"

std::map<std::string, double>& BenchFigures() {
    static std::map<std::string, double> figures;
    return figures;
}
