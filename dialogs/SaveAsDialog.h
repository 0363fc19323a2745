#pragma once

#include <QFileDialog>

// A Save As dialog in which a name with a wildcard (the preset "*.htm", or a
// typed "photo*") lists the files it matches instead of being chosen, so that
// only a real name is ever returned. Asks nothing before an existing file.
class SaveAsDialog : public QFileDialog {
    Q_OBJECT

  public:
    SaveAsDialog(QWidget* owner, const QStringList& nameFilters, const QString& defaultSuffix,
                 const QString& initialName);

    // Whether a file name is a pattern rather than a name.
    static bool IsPattern(const QString& fileName);
    // The patterns of a name filter entry: "Text (*.a *.b)" lists *.a and *.b.
    static QStringList FilterPatterns(const QString& filter);

    void accept() override;
};
