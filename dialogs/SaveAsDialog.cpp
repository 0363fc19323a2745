#include "SaveAsDialog.h"

#include <QFileSystemModel>
#include <QLineEdit>

SaveAsDialog::SaveAsDialog(QWidget* owner, const QStringList& nameFilters,
                           const QString& defaultSuffix, const QString& initialName)
    : QFileDialog(owner) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite);
    setNameFilters(nameFilters);
    setDefaultSuffix(defaultSuffix);
    selectFile(initialName);
}

bool SaveAsDialog::IsPattern(const QString& fileName) {
    return fileName.contains(u'*') || fileName.contains(u'?');
}

QStringList SaveAsDialog::FilterPatterns(const QString& filter) {
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    const QString patterns =
        open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    return patterns.split(u' ', Qt::SkipEmptyParts);
}

void SaveAsDialog::accept() {
    // Qt's own dialog can list what a pattern matches and stay open; a
    // desktop's dialog has closed by now, and the caller asks again.
    auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* listing = findChild<QFileSystemModel*>();
    if (!nameBox || !listing) {
        QFileDialog::accept();
        return;
    }
    const QString typed = nameBox->text();
    const int slash = typed.lastIndexOf(u'/');
    const QString pattern = typed.mid(slash + 1);
    if (!IsPattern(pattern)) {
        QFileDialog::accept();
        return;
    }
    if (slash >= 0)
        setDirectory(directory().absoluteFilePath(typed.left(slash + 1)));
    // The filter list stays as it is: choosing an entry there lists by it again.
    listing->setNameFilters({pattern});
    nameBox->setText(pattern);
}
