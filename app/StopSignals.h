#pragma once

// SIGINT and SIGTERM as a request to stop: the run finishes the frame under way and ends as a closed
// window ends it, so the output, the log and the save file are left whole. The first signal only sets a
// flag the runs read after each frame; the handlers of both then give way to the default, so a second
// signal, SIGINT or SIGTERM, ends a program that no longer answers.
class StopSignals {
  public:
    // Installs the handlers and clears any request left from before.
    static void Install();
    // Puts the default handlers back.
    static void Uninstall();
    // The signal that asked the run to stop, or 0.
    static int Requested();
    // The signal's name, for the line that says why the run stopped.
    static const char* Name(int signal);
};
