// The battle runner: whole battles headless, for the balance check and the benchmarks.
#include "app/sim/SimProgram.h"

int main(int argc, char** argv) {
    return SimProgram::Main(argc, argv);
}
