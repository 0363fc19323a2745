// Runs every benchmark several times, interleaved, and ends with one line per
// figure: the median time of a piece of work over the median of its floor,
// both measured in this run, since only ratios hold on a shared machine.

#include "BenchInputs.h"
#include "ScratchFiles.h"
#include "WholeFile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

struct Figure {
    const char* name;
    const char* work;  // benchmark/argument
    const char* floor; // the same, for what the work is held to
};

constexpr Figure kFigures[] = {
    {"read-listitems-1e6", "BM_ReadListItems/1000000", "BM_CpListItems/1000000"},
    {"build-1e6", "BM_BuildPage/1000000", "BM_CopyPageBytes/1000000"},
    {"finish-write-5e4", "BM_BuildAndWritePage/50000", "BM_WritePage/50000"},
    {"finish-write-1e6", "BM_BuildAndWritePage/1000000", "BM_WritePage/1000000"},
    {"list-up-1e5", "BM_ImageListUp/100000", "BM_BareTreeSwap/100000"},
    {"list-add-1e4", "BM_ImageListAdd/10000", "BM_BareTreeInsert/10000"},
    {"kinetara-page-1e4", "BM_PageProgram/10000", "BM_CpPage/10000"},
    {"kinetara-page-49900", "BM_PageProgram/49900", "BM_CpPage/49900"},
    {"web-copies-vips", "BM_WebCopies", "BM_VipsThumbnail"},
    {"web-copies-imagemagick", "BM_WebCopies", "BM_ImageMagick"},
    {"thumbnails-24mp-128", "BM_Thumbnails/128", "BM_ScaledDecode/128"},
    {"thumbnails-24mp-256", "BM_Thumbnails/256", "BM_ScaledDecode/256"},
};

// Shows the aggregates only, and keeps every repetition's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Without colour codes, which would run into the ratio lines after the table.
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> aggregates;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate)
                aggregates.push_back(run);
            else if (!run.error_occurred)
                m_times[run.run_name.function_name +
                        (run.run_name.args.empty() ? "" : '/' + run.run_name.args)]
                    .push_back(run.GetAdjustedRealTime() /
                               benchmark::GetTimeUnitMultiplier(run.time_unit));
        }
        ConsoleReporter::ReportRuns(aggregates);
    }

    // Seconds; 0 when the benchmark did not run.
    double Median(const std::string& name) const {
        const auto found = m_times.find(name);
        if (found == m_times.end())
            return 0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const size_t middle = times.size() / 2;
        return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }

  private:
    std::map<std::string, std::vector<double>> m_times;
};

double MiB(double bytes) {
    return bytes / (1024 * 1024);
}

double PeakResidentBytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

double ResidentBytes() {
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%*s %ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return static_cast<double>(pages) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// Finish's file work on a million images, the image limit aside: how far the
// peak memory rises above what the process held before, beside the sizes of
// the page and the list file. Run before any benchmark raises the peak.
void ReportFinishMemory() {
    constexpr qsizetype kImages = 1'000'000;
    const QTemporaryDir dir;
    const QString listPath = ScratchFilePath(dir.path(), kListItemsFile);
    QFile list(listPath);
    if (!list.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "memory: cannot write %s\n", qPrintable(listPath));
        return;
    }
    // Written a line at a time, so that the list is not in memory beforehand.
    for (qsizetype index = 0; index < kImages; ++index)
        list.write(ImageText(index) + "\r\n");
    list.close();

    const double before = std::max(ResidentBytes(), PeakResidentBytes());
    qsizetype pageSize = 0;
    {
        const ListItemsRead read = ReadListItems(dir.path());
        const QByteArray page = BuildPage(read.images);
        if (!read.file.ok() ||
            !WriteWholeFile(dir.filePath(QStringLiteral("show.html")), page).ok()) {
            std::fprintf(stderr, "memory: cannot read the list or write the page\n");
            return;
        }
        pageSize = page.size();
    }
    std::printf("memory finish-1e6 peak-rise-MiB %.1f page-MiB %.1f list-MiB %.1f\n",
                MiB(PeakResidentBytes() - before), MiB(static_cast<double>(pageSize)),
                MiB(static_cast<double>(list.size())));
}

} // namespace

int main(int argc, char** argv) {
    // The image list benchmarks need widgets, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ReportFinishMemory();

    // Repetitions in a shuffled order, so that a slow spell of the machine
    // falls on a work and its floor alike; given flags come after and win.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=7";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions, interleaving});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const Figure& figure : kFigures) {
        const double work = reporter.Median(figure.work);
        const double floor = reporter.Median(figure.floor);
        if (work > 0 && floor > 0)
            std::printf("ratio %s %.2f\n", figure.name, work / floor);
    }
    return 0;
}
