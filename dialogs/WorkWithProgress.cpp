#include "WorkWithProgress.h"

#include "ProgramName.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <thread>

namespace Platform {

FileResult WorkWithProgress(QWidget* owner, const QString& label, const ProgressWork& work) {
    QProgressDialog dialog(owner);
    dialog.setWindowTitle(Desktop::ProgramName());
    dialog.setLabelText(label);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setRange(0, 0); // busy until the first report
    std::atomic_bool cancel = false;
    QEventLoop loop;
    // The Cancel button says canceled; Escape, under Wayland, only rejected.
    const auto stop = [&cancel, &loop] {
        cancel = true;
        loop.quit();
    };
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, stop);
    QObject::connect(&dialog, &QDialog::rejected, &loop, stop);

    bool finished = false;
    FileResult result = FileResult::Success();
    std::thread worker([&] {
        result = work(
            [&dialog](int done, int total) {
                QMetaObject::invokeMethod(
                    &dialog,
                    [&dialog, done, total] {
                        dialog.setMaximum(total);
                        dialog.setValue(done);
                    },
                    Qt::QueuedConnection);
            },
            cancel);
        QMetaObject::invokeMethod(
            &loop,
            [&] {
                finished = true;
                loop.quit();
            },
            Qt::QueuedConnection);
    });
    // Until the dialog shows, input waits: a second Finish must not start a second run.
    QTimer::singleShot(kProgressShowsAfter, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        dialog.show();
        loop.exec();
    }
    // Cancelled, the dialog is gone and the work ends the picture it is at.
    while (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return result;
}

} // namespace Platform
