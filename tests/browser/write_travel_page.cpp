// Writes a slideshow page through the whole wizard, from its first page to
// Finish, with image files in, below, above and beside the page's folder and
// one typed address, for travel.test.mjs to move and open in a browser.
// KINETARA_TRAVEL_DIR names the folder to fill; travel.json there says what
// was written.
#include "ImagePage.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ModePage.h"
#include "SavePage.h"
#include "ScratchDirectory.h"
#include "ShellRecorder.h"
#include "WizardApp.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Below the tree; the page goes to holiday/show.htm. Each picture is as wide
// as its place in this list plus ten pixels, so the browser test can tell
// that each address loads its own file.
const char* const kImageFiles[] = {
    "holiday/beach day.png",       // in the page's folder, with a blank
    "holiday/x:y.png",             // a colon in the first name
    "holiday/sub/50% off #2?.png", // below it, with URL syntax in the name
    "top caf\xC3\xA9.png",         // above it, not ASCII
    "other/\xC3\xBC"
    "ber & mehr.png" // beside it
};
constexpr char kTypedAddress[] = "/folder/myimage.gif";
constexpr char kPage[] = "holiday/show.htm";

void Press(QWidget* page, int id) {
    static_cast<TemplateDialog*>(page)->ControlAs<QAbstractButton>(id)->click();
}

// Drops files on the list as a file manager does.
void DropFiles(ImagePage* page, const QStringList& files) {
    QList<QUrl> urls;
    for (const QString& file : files)
        urls.append(QUrl::fromLocalFile(file));
    QMimeData data;
    data.setUrls(urls);
    QWidget* list = page->ControlAs<QTreeWidget>(ImagePage::IDC_LIST)->viewport();
    const QPoint at = list->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &drop);
}

} // namespace

class TravelPageWriter : public QObject {
    Q_OBJECT

  private slots:
    void writesThePageThroughFinish() {
        const QString out = qEnvironmentVariable("KINETARA_TRAVEL_DIR");
        QVERIFY2(!out.isEmpty(), "KINETARA_TRAVEL_DIR must name the folder to fill");
        const QString tree = out + u"/tree"_s;
        QStringList files;
        QJsonArray rows;
        for (const char* name : kImageFiles) {
            const QString file = tree + u'/' + QString::fromUtf8(name);
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            QImage picture(10 + int(files.size()), 4, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            QVERIFY2(picture.save(file, "PNG"), qPrintable(file));
            rows.append(
                QJsonObject{{u"file"_s, QString::fromUtf8(name)}, {u"width"_s, picture.width()}});
            files.append(file);
        }
        rows.append(QJsonObject{{u"typed"_s, QString::fromLatin1(kTypedAddress)}});

        ScratchDirectory scratch;
        ShellRecorder shell;
        MessageRecorder questions(true);
        const auto save = [&](SavePage* page) {
            page->ControlAs<QLineEdit>(SavePage::IDC_PATH)
                ->setText(tree + u'/' + QLatin1String(kPage));
            Press(page, SavePage::IDC_FINISH);
        };
        const auto mode = [&](ModePage* page) {
            ModalDriver::OnNext<SavePage>(save, page);
            Press(page, ModePage::IDC_NEXT);
        };
        ModalDriver::OnNext<ImagePage>([&](ImagePage* page) {
            DropFiles(page, files);
            page->ControlAs<QLineEdit>(ImagePage::IDC_IMAGE)->setText(QLatin1String(kTypedAddress));
            Press(page, ImagePage::IDC_ADD);
            ModalDriver::OnNext<ModePage>(mode, page);
            Press(page, ImagePage::IDC_NEXT);
        });
        WizardApp().Run();
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());

        // Every file leads somewhere: only the typed address is asked about.
        QCOMPARE(questions.Questions().size(), 1);
        const QString question = questions.Questions().constFirst();
        QVERIFY(question.contains(QLatin1String(kTypedAddress)));
        for (const QString& file : files)
            QVERIFY2(!question.contains(QFileInfo(file).baseName()), qPrintable(question));
        QCOMPARE(shell.Opened(),
                 QList<QUrl>{QUrl::fromLocalFile(tree + u'/' + QLatin1String(kPage))});

        QFile description(out + u"/travel.json"_s);
        QVERIFY(description.open(QIODevice::WriteOnly));
        description.write(QJsonDocument(QJsonObject{{u"tree"_s, u"tree"_s},
                                                    {u"page"_s, QString::fromLatin1(kPage)},
                                                    {u"rows"_s, rows}})
                              .toJson());
    }
};

QTEST_MAIN(TravelPageWriter)
#include "write_travel_page.moc"
