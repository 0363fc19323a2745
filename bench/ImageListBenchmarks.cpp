// The image list page on long lists, each beside the bare tree view doing the
// same to its items: the floor the page's own work is held to.

#include "BenchInputs.h"
#include "ImagePage.h"

#include <QStringList>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Absolute paths of image files, as a file dialog or a drop hands them over.
QStringList FilePaths(qsizetype count) {
    QStringList paths;
    paths.reserve(count);
    for (qsizetype index = 0; index < count; ++index)
        paths.append(QStringLiteral("/home/someone/Pictures/") +
                     QString::fromUtf8(ImageText(index)));
    return paths;
}

QList<QTreeWidgetItem*> BareItems(const QStringList& texts) {
    QList<QTreeWidgetItem*> items;
    items.reserve(texts.size());
    for (qsizetype index = 0; index < texts.size(); ++index)
        items.append(new QTreeWidgetItem({QString::number(index), texts.at(index)}));
    return items;
}

void SetupBareTree(QTreeWidget& tree) {
    tree.setHeaderLabels({QStringLiteral("Order"), QStringLiteral("Image")});
}

// Times run alone, leaving out the making and the freeing of the widgets.
template <typename Run> void TimeEach(benchmark::State& state, Run run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Near the bottom, where a walk from the top to the selected row is longest.
int SelectedRow(benchmark::State& state) {
    return static_cast<int>(state.range(0)) - 2;
}

void BM_ImageListUp(benchmark::State& state) {
    ImagePage page;
    page.AddImageFiles(FilePaths(state.range(0)));
    auto* list = page.ControlAs<QTreeWidget>(ImagePage::IDC_LIST);
    list->topLevelItem(SelectedRow(state))->setSelected(true);
    for (auto _ : state)
        page.OnUp();
}

void BM_BareTreeSwap(benchmark::State& state) {
    QTreeWidget tree;
    SetupBareTree(tree);
    tree.addTopLevelItems(BareItems(FilePaths(state.range(0))));
    QTreeWidgetItem* upper = tree.topLevelItem(SelectedRow(state) - 1);
    QTreeWidgetItem* lower = tree.topLevelItem(SelectedRow(state));
    for (auto _ : state) {
        const QString text = upper->text(1);
        upper->setText(1, lower->text(1));
        lower->setText(1, text);
    }
}

void BM_ImageListAdd(benchmark::State& state) {
    const QStringList paths = FilePaths(state.range(0));
    for (auto _ : state) {
        ImagePage page;
        TimeEach(state, [&] { page.AddImageFiles(paths); });
    }
}

void BM_BareTreeInsert(benchmark::State& state) {
    const QStringList paths = FilePaths(state.range(0));
    for (auto _ : state) {
        QTreeWidget tree;
        SetupBareTree(tree);
        TimeEach(state, [&] { tree.insertTopLevelItems(0, BareItems(paths)); });
    }
}

void Microseconds(benchmark::internal::Benchmark* family) {
    family->Unit(benchmark::kMicrosecond)->UseRealTime();
}

void ManualMilliseconds(benchmark::internal::Benchmark* family) {
    family->Unit(benchmark::kMillisecond)->UseManualTime();
}

} // namespace

BENCHMARK(BM_ImageListUp)->Apply(Microseconds)->Arg(100'000);
BENCHMARK(BM_BareTreeSwap)->Apply(Microseconds)->Arg(100'000);
BENCHMARK(BM_ImageListAdd)->Apply(ManualMilliseconds)->Arg(10'000);
BENCHMARK(BM_BareTreeInsert)->Apply(ManualMilliseconds)->Arg(10'000);
