/*
 * Builds a standalone HTML page that has one table row per colour name. Each row holds a sample
 * cell painted with the name as its CSS colour, and the name beside it. The page's path is in the
 * user's cache folder, which is created when needed. When there is no cache folder, or it cannot
 * be made, the temporary folder is used instead.
 */
#include "ColorNamesPage.h"

#include "NamedColors.h"

#include <QDir>
#include <QStandardPaths>

QByteArray ColorNamesPageHtml() {
    QByteArray html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                      "<title>Color names</title><style>"
                      "body{font-family:sans-serif}td{padding:2px 12px}"
                      ".sample{width:8em;border:1px solid gray}"
                      "</style></head><body><h1>Color names</h1><table>\n";
    // The sample is painted by the name itself, as the slideshow page will be.
    for (const char* name : g_colorNames) {
        // Each name is used twice: once as the cell's background colour and once as the visible
        // text in the next cell.
        html += R"(<tr><td class="sample" style="background-color:)";
        html += name;
        html += "\"></td><td>";
        html += name;
        html += "</td></tr>\n";
    }
    html += "</table></body></html>\n";
    return html;
}

QString ColorNamesPagePath() {
    QString directory = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // mkpath also succeeds when the folder already exists, so only a failure to create the folder
    // falls back to the temporary folder.
    if (directory.isEmpty() || !QDir().mkpath(directory))
        directory = QDir::tempPath();
    return QDir(directory).filePath(QStringLiteral("kinetara-color-names.html"));
}
