/*
 * Sorts results into one series for each plan, writes each series to a data file in a temporary
 * folder, and has gnuplot draw two plots from them, HP above and game seconds below. The folder is
 * removed whether or not the drawing worked. Success needs both a zero status from gnuplot and the
 * picture in its place.
 */
#include "app/sim/BattleChart.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <system_error>

namespace {

// The stage's place over all chapters (1-1 is 1, 5-50 is 250); 0 for a name that is not a stage.
int StageNumber(const std::string& name) {
    int c = 0, s = 0;
    // Both numbers must be read and be at least 1: "2-7" gives 57, while "2-" yields only one
    // number and so 0. Text after the second number is ignored.
    if (std::sscanf(name.c_str(), "%d-%d", &c, &s) != 2 || c < 1 || s < 1) return 0;
    return (c - 1) * 50 + s;
}

}  // namespace

bool BattleChart::Write(const std::vector<BattleRunner::Result>& results, const std::filesystem::path& file,
                        std::string& error) {
    // Asked of the shell before any file is written, so a missing gnuplot leaves nothing behind to
    // remove.
    if (std::system("command -v gnuplot >/dev/null 2>&1") != 0) {
        error =
            "gnuplot is not installed (Debian package gnuplot-nox; scripts/play and scripts/test install it)";
        return false;
    }
    // One data file per plan: stage number, HP left (0 when lost), game seconds.
    std::map<std::string, std::map<int, const BattleRunner::Result*>> byPlan;
    // A name that gives 0 is skipped. The inner map puts the stages in order whatever order they
    // came in, which the connected lines need; of two results for one stage under the same plan,
    // the later one stays.
    for (const BattleRunner::Result& r : results)
        if (const int n = StageNumber(r.stage))
            byPlan[r.plan + (r.progress == "none" ? " without progress" : "")][n] = &r;
    if (byPlan.empty()) {
        error = "no stage was played";
        return false;
    }
    // The calls that take `ec` report through it instead of throwing. The process id in the
    // folder's name keeps charts drawn at the same time apart.
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path(ec) / ("lanternfield-chart-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder, ec);
    std::string plotHp, plotTime;
    int k = 0;
    for (const auto& [plan, stages] : byPlan) {
        const std::filesystem::path data = folder / ("plan" + std::to_string(k++) + ".dat");
        // Closed at the end of each pass, so the data is on file before gnuplot reads it.
        std::ofstream out(data);
        for (const auto& [n, r] : stages)
            out << n << " " << (r->result == "win" ? r->hp : 0) << " " << r->gameSeconds << "\n";
        const std::string sep = plotHp.empty() ? "" : ", ";
        // Only the leading "none" is replaced and the rest kept: "none without progress" becomes
        // "nothing built without progress".
        const std::string title =
            plan.rfind("none", 0) == 0 ? "nothing built" + plan.substr(4) : "by plan " + plan;
        plotHp += sep + "'" + data.string() + "' using 1:2 with linespoints title '" + title + "'";
        plotTime += sep + "'" + data.string() + "' using 1:3 with linespoints title '" + title + "'";
    }
    const std::filesystem::path script = folder / "chart.gp";
    {
        // The inner block closes the script, and so flushes it, before gnuplot is started. The
        // tick places follow StageNumber: 2-1 lies at 51.
        std::ofstream gp(script);
        gp << "set terminal pngcairo size 1400,900 noenhanced\n"
           << "set output '" << file.string() << "'\n"
           << "set multiplot layout 2,1 title 'Base HP left and game seconds per stage (0: lost)'\n"
           << "set xrange [0.5:250.5]\nset xtics ('1-1' 1, '2-1' 51, '3-1' 101, '4-1' 151, '5-1' 201, '5-50' "
              "250)\n"
           << "set grid\nset key outside right\nset pointsize 0.5\n"
           << "set ylabel 'HP left'\nset yrange [-0.5:10.5]\nplot " << plotHp << "\n"
           << "set ylabel 'game seconds'\nset yrange [0:*]\nplot " << plotTime << "\n"
           << "unset multiplot\n";
    }
    // Error messages join the normal output, so the one pipe carries what gnuplot says about a
    // failure.
    const std::string command = "gnuplot '" + script.string() + "' 2>&1";
    std::string said;
    bool ok = false;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            said += buffer;
        // The output has been read to its end by now, so gnuplot cannot be stuck on a full pipe
        // while pclose waits for it.
        ok = ::pclose(pipe) == 0;
    }
    std::filesystem::remove_all(folder, ec);
    if (!ok || !std::filesystem::is_regular_file(file, ec)) {
        error = "gnuplot could not draw " + file.string() + (said.empty() ? "" : ": " + said);
        return false;
    }
    return true;
}
