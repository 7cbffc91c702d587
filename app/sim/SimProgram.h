#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

// The battle runner `lanternfield-sim`: plays the stages asked for headless and prints one line per
// battle (a JSON object with --json), spread over jobs. Without --plan each stage is played twice, by its
// plan and with nothing built. Exit status: 0 when every battle ended as the balance rule says (won by the
// plan, lost without towers; with --balance, when every rule of the check holds), 1 otherwise, 2 for a
// refused command line or content folder, or a chart that could not be drawn.
class SimProgram {
  public:
    static int Main(int argc, char** argv);
    // The program on these arguments (after its name), printing to `out` and `err`.
    static int Run(const std::vector<std::string>& args, const std::string& programFolder, std::ostream& out,
                   std::ostream& err);

  private:
    // The balance check (--balance): every rule's battles, then the rules; 0 when all hold.
    static int Balance(const std::string& assetsDir, int jobs, const std::filesystem::path& dataDir,
                       std::ostream& out, std::ostream& err);
};
