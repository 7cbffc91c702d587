// The desktop program: the game in a 540 x 960 window, or headless for a fixed number of frames.
#include "app/DesktopProgram.h"

int main(int argc, char** argv) {
    return DesktopProgram::Main(argc, argv);
}
