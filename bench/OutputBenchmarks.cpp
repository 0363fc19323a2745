// The output library's work on large image lists, each beside a floor of the
// same bytes: cp of the file, one memcpy of the page, the durable write alone.

#include "BenchInputs.h"
#include "ImageLimit.h"
#include "PageTexts.h"
#include "ScratchFiles.h"
#include "SlideshowPage.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs a program as a shell would, so that its time includes starting it;
// true when it ends with status 0.
bool RunProgram(const char* program, const QByteArrayList& arguments) {
    std::vector<char*> argv = {const_cast<char*>(program)};
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, program, nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool CopyWithCp(const QString& from, const QString& to) {
    return RunProgram("/bin/cp", {QFile::encodeName(from), QFile::encodeName(to)});
}

// A listitems file of state.range(0) lines in dir, written as raw bytes so
// that no list of a million byte arrays is made for it.
bool WriteListFile(benchmark::State& state, const QTemporaryDir& dir) {
    if (WriteWholeFile(ScratchFilePath(dir.path(), kListItemsFile), ListBytes(state.range(0))).ok())
        return true;
    state.SkipWithError("cannot write listitems");
    return false;
}

void BM_ReadListItems(benchmark::State& state) {
    const QTemporaryDir dir;
    if (!WriteListFile(state, dir))
        return;
    for (auto _ : state) {
        const ListItemsRead read = ReadListItems(dir.path());
        if (!read.file.ok() || read.images.size() != state.range(0)) {
            state.SkipWithError("cannot read listitems back");
            return;
        }
    }
}

void BM_CpListItems(benchmark::State& state) {
    const QTemporaryDir dir;
    if (!WriteListFile(state, dir))
        return;
    for (auto _ : state) {
        if (!CopyWithCp(ScratchFilePath(dir.path(), kListItemsFile),
                        dir.filePath(QStringLiteral("copy")))) {
            state.SkipWithError("cp failed");
            return;
        }
    }
}

void BM_BuildPage(benchmark::State& state) {
    const ImageTexts images = ListLines(ListBytes(state.range(0)));
    for (auto _ : state) {
        const QByteArray page = BuildPage(images);
        benchmark::DoNotOptimize(page.constData());
    }
    state.SetComplexityN(state.range(0));
}

// The page's bytes copied once into memory of their own, as the build must fill.
void BM_CopyPageBytes(benchmark::State& state) {
    const QByteArray page = BuildPage(ListLines(ListBytes(state.range(0))));
    for (auto _ : state) {
        QByteArray copy(page.size(), Qt::Uninitialized);
        std::memcpy(copy.data(), page.constData(), static_cast<size_t>(page.size()));
        benchmark::DoNotOptimize(copy.constData());
        benchmark::ClobberMemory();
    }
}

void BM_BuildAndWritePage(benchmark::State& state) {
    const QTemporaryDir dir;
    const ImageTexts images = ListLines(ListBytes(state.range(0)));
    const QString path = dir.filePath(QStringLiteral("show.html"));
    for (auto _ : state) {
        if (!WriteWholeFile(path, BuildPage(images)).ok()) {
            state.SkipWithError("cannot write the page");
            return;
        }
    }
}

void BM_WritePage(benchmark::State& state) {
    const QTemporaryDir dir;
    const QByteArray page = BuildPage(ListLines(ListBytes(state.range(0))));
    const QString path = dir.filePath(QStringLiteral("show.html"));
    for (auto _ : state) {
        if (!WriteWholeFile(path, page).ok()) {
            state.SkipWithError("cannot write the page");
            return;
        }
    }
}

// kinetara-page making a page from a list file of images that exist beside it:
// starting the program, reading the list, one look for each image's file (the
// address check), building and the durable write.
void BM_PageProgram(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.txt"));
    if (!QDir(dir.path()).mkdir(QStringLiteral("images")) ||
        !WriteWholeFile(list, ListBytes(state.range(0))).ok()) {
        state.SkipWithError("cannot write the list");
        return;
    }
    for (qsizetype index = 0; index < state.range(0); ++index)
        QFile(dir.filePath(QString::fromLatin1(ImageText(index)))).open(QIODevice::WriteOnly);
    const QByteArrayList arguments = {"-o",
                                      QFile::encodeName(dir.filePath(QStringLiteral("show.html"))),
                                      "--list", QFile::encodeName(list)};
    for (auto _ : state) {
        if (!RunProgram(KINETARA_PAGE_PROGRAM, arguments)) {
            state.SkipWithError("kinetara-page failed");
            return;
        }
    }
}

// cp of the page that kinetara-page writes from the same list.
void BM_CpPage(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("show.html"));
    if (!WriteWholeFile(page, BuildPage(ListLines(ListBytes(state.range(0))))).ok()) {
        state.SkipWithError("cannot write the page");
        return;
    }
    for (auto _ : state) {
        if (!CopyWithCp(page, dir.filePath(QStringLiteral("copy.html")))) {
            state.SkipWithError("cp failed");
            return;
        }
    }
}

// Files and a child process are involved, so only wall-clock time tells.
void WallClockMilliseconds(benchmark::internal::Benchmark* family) {
    family->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(BM_ReadListItems)->Apply(WallClockMilliseconds)->Arg(1'000'000);
BENCHMARK(BM_CpListItems)->Apply(WallClockMilliseconds)->Arg(1'000'000);
BENCHMARK(BM_BuildPage)
    ->Apply(WallClockMilliseconds)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_CopyPageBytes)->Apply(WallClockMilliseconds)->Arg(1'000'000);
BENCHMARK(BM_BuildAndWritePage)->Apply(WallClockMilliseconds)->Arg(50'000)->Arg(1'000'000);
BENCHMARK(BM_WritePage)->Apply(WallClockMilliseconds)->Arg(50'000)->Arg(1'000'000);
// The longest list kinetara-page takes is the browser limit, just under 5e4.
BENCHMARK(BM_PageProgram)->Apply(WallClockMilliseconds)->Arg(10'000)->Arg(kMaxImages);
BENCHMARK(BM_CpPage)->Apply(WallClockMilliseconds)->Arg(10'000)->Arg(kMaxImages);
