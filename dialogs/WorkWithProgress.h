#pragma once

#include "FileResult.h"

#include <QString>
#include <atomic>
#include <functional>

class QWidget;

namespace Platform {

// Long work for a worker thread: it reports how far it is, from any thread,
// and stops early once cancel is set.
using ProgressWork = std::function<FileResult(
    const std::function<void(int done, int total)>& progress, const std::atomic_bool& cancel)>;

// How long work may run before its progress shows, in milliseconds.
constexpr int kProgressShowsAfter = 500;

// Runs work on a worker thread and returns its result. The owner takes no
// input meanwhile; once the work runs past kProgressShowsAfter, a window-modal
// progress dialog labelled label shows it, and its Cancel sets cancel.
FileResult WorkWithProgress(QWidget* owner, const QString& label, const ProgressWork& work);

} // namespace Platform
