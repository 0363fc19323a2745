/*
 * Exercises the wizard's save page end to end. Most tests write an image list, and sometimes a
 * speed, into a scratch directory, build a SavePage, type a path and press Finish. They then
 * compare the written page, the scratch files left behind, the recorded messages and questions,
 * and the opened URLs with what is expected. MessageRecorder captures messages and answers
 * questions, ShellRecorder captures what would be opened, and ModalDriver runs a callback on the
 * next modal dialog of a type. Before each test the fixture's m_writeAnyway recorder is built to
 * answer yes, and cleanup fails the test if that recorder holds messages the test did not take
 * itself.
 */
#include "ActiveWindow.h"
#include "FileResult.h"
#include "ImageAddress.h"
#include "MessageRecorder.h"
#include "Messages.h"
#include "ModalDriver.h"
#include "NoBrowserDesktop.h"
#include "PageFixture.h"
#include "PageTexts.h"
#include "PictureFields.h"
#include "ResponsivePage.h"
#include "SavePage.h"
#include "ScratchDirectory.h"
#include "ScratchFiles.h"
#include "ShellRecorder.h"
#include "SlideSpeeds.h"
#include "SlideshowPage.h"
#include "Strings.h"
#include "WorkWithProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;

// QTest runs each private slot as a test case; a slot ending in _data supplies the rows for the
// slot of the same name without the suffix, and init and cleanup wrap every case.
class SavePageTest : public QObject {
    Q_OBJECT

  private:
    // Two CRLF-separated image texts: one beside the page and one two folders up. Neither exists
    // unless a test writes it, so by default both lead nowhere.
    static const QByteArray kListItems;
    // Engaged only during a test, where it answers questions with yes; being optional lets a test
    // reset it before taking its own recorder or the real message box.
    std::optional<MessageRecorder> m_writeAnyway;

    // Every save goes through this pair of steps; the path is set exactly as given, so empty and
    // blank paths reach the page unchanged.
    static void Finish(SavePage& page, const QString& path) {
        page.ControlAs<QLineEdit>(SavePage::IDC_PATH)->setText(path);
        Press(&page, SavePage::IDC_FINISH);
    }
    // The names the dialog lists in its folder, sorted.
    static QStringList Listed(const QFileDialog* dialog) {
        // Rows are counted under the view's root index, which is the folder the dialog currently
        // shows, not everything the model has loaded.
        const auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
        // Sorted so comparisons do not depend on the order of the model's rows.
        names.sort();
        return names;
    }
    // A custom look: every border 0.2cm, every colour teal.
    static StyleSettings TealLook() {
        StyleSettings look;
        // Each setting is chosen by its kind: sizes get "0.2cm" and every other kind gets "teal".
        for (int place = 0; place < kStyleSettingCount; ++place)
            look[place] = kStyleSettings.at(place).kind == SettingKind::Size ? "0.2cm" : "teal";
        return look;
    }
    // The page expected without a custom look: the two kListItems images, a 2000 delay and the
    // default style text. A speed file does not change it (see finishWritesOpensAndEnds, where
    // speed is 500).
    static QByteArray AutomaticPage() {
        return BuildSlideshowPage({"myimage.gif", "../../myimage.gif"}, "2000",
                                  LoadPageText(IDS_HTML_STYLE_DEFAULT));
    }

    // Two photos added as files around a typed address, as the image page
    // leaves them: "camera/one.jpg", "typed.jpg", "camera/two.jpg".
    static void WritePhotoList(const ScratchDirectory& scratch) {
        QVERIFY(QDir(scratch.Path()).mkpath(u"camera"_s));
        // Every pixel is set from its coordinates, so the saved JPEGs are real 1600 x 1200
        // pictures that can be scaled later.
        QImage photo(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        QByteArrayList texts;
        for (const QString& name : {u"camera/one.jpg"_s, u"camera/two.jpg"_s}) {
            QVERIFY(photo.save(scratch.FilePath(name), "jpeg", 95));
            // Photos are listed by the address of their file, not by their relative name.
            texts.append(AddressOfFile(scratch.FilePath(name)).toUtf8());
        }
        // Index 1 puts the typed text between the two photos, giving the order one, typed, two.
        texts.insert(1, "typed.jpg");
        // An empty file, so the typed address still leads to a file.
        scratch.Write(u"typed.jpg"_s, "");
        // {0, 2} marks the two photos' positions in the list as added as files; the typed text at
        // 1 is not marked.
        QVERIFY(WriteListItems(ImageTexts(texts), {}, {0, 2}).ok());
    }
    // The image texts of the written page's array.
    static QByteArray ArrayText(const QByteArray& page) {
        // 11 is the length of "new Array (". The texts run from there up to the next ");".
        const qsizetype begin = page.indexOf("new Array (") + 11;
        return page.mid(begin, page.indexOf(");", begin) - begin);
    }

  private slots:
    // The worked example's images are nowhere on this computer: unless a test
    // asks otherwise, the user wants the page all the same.
    void init() { m_writeAnyway.emplace(true); }
    void cleanup() {
        // Messages the test did not take itself are unexpected.
        if (m_writeAnyway)
            QCOMPARE(m_writeAnyway->Messages(), QStringList());
        m_writeAnyway.reset();
    }

    // An empty path stops before any file work. The list is read back byte for byte to show that
    // Finish neither consumed nor rewrote it.
    void emptyPathAsksForOne() {
        ScratchDirectory scratch;
        scratch.Write(u"listitems"_s, kListItems);
        MessageRecorder messages;
        ShellRecorder shell;
        SavePage page;
        page.show();
        Finish(page, QString());
        QCOMPARE(messages.Messages(), QStringList{LoadString(IDS_NEED_PATH)});
        QVERIFY(page.isVisible());
        QCOMPARE(scratch.Read(u"listitems"_s), kListItems);
        QVERIFY(shell.Opened().isEmpty());
    }

    void finishWritesOpensAndEnds_data() {
        QTest::addColumn<QString>("typed");
        // The rows cover a relative name, a name with a blank and no extension, and a name that is
        // only blanks.
        QTest::newRow("relative") << "slides.htm";
        QTest::newRow("blanks, no extension") << "my slides";
        QTest::newRow("only blanks") << "  ";
    }
    void finishWritesOpensAndEnds() {
        QFETCH(QString, typed);
        ScratchDirectory scratch;
        scratch.Write(u"listitems"_s, kListItems);
        scratch.Write(u"speed"_s, "500");
        ShellRecorder shell;
        SavePage page;
        page.show();
        Finish(page, typed);
        // The file is read under the exact text typed, so Finish adds no extension and trims no
        // blanks, and a relative path lands in the scratch directory.
        QCOMPARE(scratch.Read(typed), AutomaticPage());
        // A successful save deletes the image list.
        QVERIFY(!scratch.Exists(u"listitems"_s));
        QCOMPARE(scratch.Read(u"speed"_s), QByteArray("500")); // not the automatic look's business
        // Exactly one URL is opened: the local file just written.
        QCOMPARE(shell.Opened(), QList<QUrl>{QUrl::fromLocalFile(scratch.FilePath(typed))});
        QCOMPARE(page.result(), int(QDialog::Accepted));
    }

    void aPageNoProgramOpensIsReportedAndTheWizardEnds() {
        // With no program able to open the page, the page is still written, the failure is
        // reported with the full path, and the wizard still ends as accepted.
        const NoBrowserDesktop desktop;
        ScratchDirectory scratch;
        scratch.Write(u"listitems"_s, kListItems);
        MessageRecorder messages;
        SavePage page;
        page.show();
        Finish(page, QStringLiteral("slides.htm"));
        QCOMPARE(scratch.Read(u"slides.htm"_s), AutomaticPage());
        QCOMPARE(messages.Messages(),
                 QStringList{
                     MessageText(Message::PageNotOpened).arg(scratch.FilePath(u"slides.htm"_s))});
        QCOMPARE(page.result(), int(QDialog::Accepted));
    }

    // With a custom look, the speed file's 500 replaces the automatic 2000. Unlike the automatic
    // look, the speed file is deleted together with the list. The page is never shown, so Finish
    // also works on a hidden page.
    void customLookUsesTheStyleAndSpeed() {
        ScratchDirectory scratch;
        scratch.Write(u"listitems"_s, kListItems);
        scratch.Write(u"speed"_s, "500");
        ShellRecorder shell;
        SavePage page;
        page.SetCustomLook(TealLook());
        Finish(page, QStringLiteral("custom.htm"));
        const QByteArray written = scratch.Read(u"custom.htm"_s);
        QCOMPARE(written, BuildSlideshowPage({"myimage.gif", "../../myimage.gif"}, "500",
                                             BuildCustomStyle(TealLook())));
        QVERIFY(!scratch.Exists(u"speed"_s));
        QVERIFY(!scratch.Exists(u"listitems"_s));
    }

    void failureKeepsThePageAndTheList_data() {
        // Each row gives the typed path, whether a list exists, the file the message must name in
        // full, and the reason it must contain.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withList");
        QTest::addColumn<QString>("failedFile");
        QTest::addColumn<QString>("reason");
        // System reasons come from strerror in the local 8-bit encoding, the same text the
        // operating system reports.
        const auto system = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
        // The program's own errors are turned into text by FailureReason, so the test does not
        // repeat the wording.
        const auto own = [](FileError error) {
            return FailureReason(FileResult::Failure({}, error));
        };
        QTest::newRow("folder missing")
            << "missing/out.htm" << true << "missing/out.htm" << system(ENOENT);
        QTest::newRow("path names a folder") << "folder" << true << "folder" << system(EISDIR);
        QTest::newRow("no image list") << "out.htm" << false << "listitems" << system(ENOENT);
        QTest::newRow("the image list itself")
            << "listitems" << true << "listitems" << own(FileError::SameFileAsScratchFile);
        // "./listitems" names the same file by another text, so the check compares files, not
        // typed strings.
        QTest::newRow("the image list by another name")
            << "./listitems" << true << "listitems" << own(FileError::SameFileAsScratchFile);
        // myimage.gif is one of the list's own images, which the test writes before Finish.
        QTest::newRow("one of its pictures")
            << "myimage.gif" << true << "myimage.gif" << own(FileError::SameFileAsInput);
    }
    void failureKeepsThePageAndTheList() {
        QFETCH(QString, typed);
        QFETCH(bool, withList);
        QFETCH(QString, failedFile);
        QFETCH(QString, reason);
        ScratchDirectory scratch;
        QVERIFY(QDir(scratch.Path()).mkdir(u"folder"_s));
        if (withList)
            scratch.Write(u"listitems"_s, kListItems);
        scratch.Write(u"myimage.gif"_s, "GIF89a");
        MessageRecorder messages;
        ShellRecorder shell;
        SavePage page;
        page.show();
        Finish(page, typed);

        // Exactly one message, which must hold both the failing file's full path and the reason.
        QCOMPARE(messages.Messages().size(), 1);
        QVERIFY2(messages.Messages().at(0).contains(scratch.FilePath(failedFile)),
                 qPrintable(messages.Messages().at(0)));
        QVERIFY(messages.Messages().at(0).contains(reason));
        QVERIFY(page.isVisible());
        // The typed path stays in the field, so the user can correct it.
        QCOMPARE(page.ControlAs<QLineEdit>(SavePage::IDC_PATH)->text(), typed);
        QVERIFY(shell.Opened().isEmpty());
        // The picture that the page would have overwritten is left byte for byte.
        QCOMPARE(scratch.Read(u"myimage.gif"_s), QByteArray("GIF89a"));
        // Without a list there is nothing to retry.
        if (!withList)
            return;
        QCOMPARE(scratch.Read(u"listitems"_s), kListItems);

        // A second Finish on the same page succeeds, showing that the failure left the page
        // usable.
        Finish(page, QStringLiteral("second try.htm"));
        QCOMPARE(scratch.Read(u"second try.htm"_s), AutomaticPage());
        QCOMPARE(shell.Opened().size(), 1);
        QCOMPARE(page.result(), int(QDialog::Accepted));
    }

    void browseFillsThePathOnlyWhenConfirmed() {
        ScratchDirectory scratch;
        SavePage page;
        page.show();
        auto* path = page.ControlAs<QLineEdit>(SavePage::IDC_PATH);
        path->setText(QStringLiteral("typed before"));

        // A rejected dialog must leave the typed text alone.
        ModalDriver::OnNext<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); }, &page);
        page.ControlAs<QPushButton>(SavePage::IDC_BROWSE)->click();
        QCOMPARE(path->text(), QStringLiteral("typed before"));

        QStringList filters;
        QString suffix;
        ModalDriver::OnNext<QFileDialog>(
            [&](QFileDialog* dialog) {
                filters = dialog->nameFilters();
                suffix = dialog->defaultSuffix();
                // "show" has no extension; the dialog's default suffix supplies it.
                dialog->selectFile(scratch.FilePath(u"show"_s));
                static_cast<QDialog*>(dialog)->accept();
            },
            &page);
        page.ControlAs<QPushButton>(SavePage::IDC_BROWSE)->click();
        // ModalDriver must report no failures once the dialog has been driven.
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        // The dialog drops the blank that starts the second entry.
        QCOMPARE(filters, (QStringList{u"HTML Files (*.htm)"_s, u"HTML files (*.html)"_s}));
        QCOMPARE(suffix, QStringLiteral("htm"));
        // The default suffix "htm" turns the chosen "show" into the full path of show.htm.
        QCOMPARE(path->text(), scratch.FilePath(u"show.htm"_s));
    }

    // A name with a wildcard, the preset "*.htm" included, lists the files it
    // matches and leaves the dialog open; a real name typed then is returned.
    void browseListsByAPatternAndReturnsOnlyAName_data() {
        // For the empty row the test presses Enter on the preset text.
        QTest::addColumn<QString>("typed"); // empty: Enter on the preset
        QTest::addColumn<QStringList>("listed");
        // The preset "*.htm" matches old.htm and photo-2.htm but not photo-1.html.
        QTest::newRow("preset") << QString() << QStringList{u"old.htm"_s, u"photo-2.htm"_s};
        QTest::newRow("*.html") << "*.html" << QStringList{u"photo-1.html"_s};
        QTest::newRow("photo*") << "photo*" << QStringList{u"photo-1.html"_s, u"photo-2.htm"_s};
        QTest::newRow("question mark") << "old.???" << QStringList{u"old.htm"_s, u"old.txt"_s};
    }
    void browseListsByAPatternAndReturnsOnlyAName() {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        ScratchDirectory scratch;
        for (const char* name : {"old.htm", "old.txt", "photo-1.html", "photo-2.htm"})
            scratch.Write(QString::fromLatin1(name), "");
        SavePage page;
        page.show();
        auto* path = page.ControlAs<QLineEdit>(SavePage::IDC_PATH);

        QString preset;
        QString pathAfterPattern;
        ModalDriver::OnNext<QFileDialog>(
            [&](QFileDialog* dialog) {
                // Pointing the dialog at the scratch directory makes it list the four files
                // written above.
                dialog->setDirectory(scratch.Path());
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                preset = name->text();
                if (!typed.isEmpty())
                    name->setText(typed);
                // Enter on a pattern filters the listing instead of accepting, which the next
                // check confirms.
                QTest::keyClick(name, Qt::Key_Return);
                QVERIFY(dialog->isVisible());
                // QTRY_COMPARE keeps retrying until the listing catches up with the new filter.
                QTRY_COMPARE(Listed(dialog), listed);
                // While the dialog is still open after a pattern, the page's path field must
                // remain empty.
                pathAfterPattern = path->text();
                name->setText(QStringLiteral("show"));
                // A plain name accepts the dialog, and the suffix is added to it.
                QTest::keyClick(name, Qt::Key_Return);
            },
            &page);
        page.ControlAs<QPushButton>(SavePage::IDC_BROWSE)->click();
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        QCOMPARE(preset, QStringLiteral("*.htm"));
        QCOMPARE(pathAfterPattern, QString());
        QCOMPARE(path->text(), scratch.FilePath(u"show.htm"_s));
    }

    void imagesLeadingNowhereAskFirst_data() {
        QTest::addColumn<bool>("writeAnyway");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void imagesLeadingNowhereAskFirst() {
        QFETCH(bool, writeAnyway);
        ScratchDirectory scratch;
        scratch.Write(u"listitems"_s, kListItems);
        // An old page under the same name shows that answering no leaves it untouched.
        scratch.Write(u"slides.htm"_s, "the old page");
        ShellRecorder shell;
        MessageRecorder questions(writeAnyway);
        SavePage page;
        page.show();
        Finish(page, QStringLiteral("slides.htm"));

        QCOMPARE(questions.Messages(), QStringList());
        QCOMPARE(questions.Questions().size(), 1);
        const QString question = questions.Questions().at(0);
        // The question names the image text and the absolute place it points to. cleanPath folds
        // the ".." parts, so for a scratch directory /s/a/b it expects /s/myimage.gif.
        QVERIFY2(
            question.contains(MessageText(Message::ImageHasNoFile)
                                  .arg(u"../../myimage.gif"_s,
                                       QDir::cleanPath(scratch.FilePath(u"../../myimage.gif"_s)))),
            qPrintable(question));
        if (writeAnyway) {
            QCOMPARE(scratch.Read(u"slides.htm"_s), AutomaticPage());
            QCOMPARE(shell.Opened().size(), 1);
            QCOMPARE(page.result(), int(QDialog::Accepted));
        } else {
            QCOMPARE(scratch.Read(u"slides.htm"_s), QByteArray("the old page"));
            QCOMPARE(scratch.Read(u"listitems"_s), kListItems);
            QVERIFY(shell.Opened().isEmpty());
            QVERIFY(page.isVisible());
            QCOMPARE(page.ControlAs<QLineEdit>(SavePage::IDC_PATH)->text(), u"slides.htm"_s);
        }
    }

    void theQuestionNamesTenImagesAndCountsTheRest() {
        ScratchDirectory scratch;
        // Photo.gif differs from the listed photo.gif only in case.
        scratch.Write(u"Photo.gif"_s, "");
        // 1 + 12 = 13 images, all of them asked about.
        QByteArray list = "photo.gif\r\n";
        for (int image = 1; image <= 12; ++image)
            list += "missing-" + QByteArray::number(image) + ".gif\r\n";
        scratch.Write(u"listitems"_s, list);
        MessageRecorder questions(false);
        SavePage page;
        Finish(page, QStringLiteral("slides.htm"));
        QCOMPARE(questions.Messages(), QStringList());
        QCOMPARE(questions.Questions().size(), 1);
        const QString question = questions.Questions().at(0);
        // An image matching a file only in case gets its own text: the listed name, the path it
        // expects and the file actually there.
        QVERIFY2(question.contains(MessageText(Message::ImageInOtherCase)
                                       .arg(u"photo.gif"_s, scratch.FilePath(u"photo.gif"_s),
                                            scratch.FilePath(u"Photo.gif"_s))),
                 qPrintable(question));
        // photo.gif plus missing-1 to missing-9 make the ten named. missing-10 to missing-12 are
        // only counted, so AndMore gets 3.
        QVERIFY(question.contains(u"\"missing-9.gif\""_s));
        QVERIFY(!question.contains(u"\"missing-10.gif\""_s));
        QVERIFY(question.contains(MessageText(Message::AndMore).arg(3)));
    }

    // Finish reads the list once: the page holds the images the user was asked
    // about, and a list put in place meanwhile is not Finish's to delete.
    void theListAskedAboutIsTheListWritten() {
        ScratchDirectory scratch;
        scratch.Write(u"listitems"_s, kListItems);
        ShellRecorder shell;
        const QByteArray newList = "other.gif\r\nthird.gif\r\n";
        // The hook runs while the question is asked and replaces the list on disk with a different
        // one.
        Platform::SetQuestionHook([&](const QString&) {
            // Made beside the old one, so it cannot take the old one's inode.
            scratch.Write(u"listitems.new"_s, newList);
            std::rename(qPrintable(scratch.FilePath(u"listitems.new"_s)),
                        qPrintable(scratch.FilePath(u"listitems"_s)));
            return true;
        });
        SavePage page;
        Finish(page, QStringLiteral("slides.htm"));
        // Cleared so that later tests get ordinary questions.
        Platform::SetQuestionHook({});
        // The page holds the images read before the question, not the replacement list.
        QCOMPARE(scratch.Read(u"slides.htm"_s), AutomaticPage());
        // The list that replaced the old one survives the successful save.
        QCOMPARE(scratch.Read(u"listitems"_s), newList);
        QCOMPARE(page.result(), int(QDialog::Accepted));
    }

    // However long and many the addresses, the question stays within the
    // screen: it names each address by its start and file name, and its
    // details hold the addresses whole.
    void theQuestionStaysOnTheScreenWithLongAddresses_data() {
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("length");
        // Two addresses of about 100,000 characters each.
        QTest::newRow("two of 100,000 characters") << 2 << 100'000;
        QTest::newRow("twelve of 2,000 characters") << 12 << 2'000;
    }
    void theQuestionStaysOnTheScreenWithLongAddresses() {
        QFETCH(int, images);
        QFETCH(int, length);
        m_writeAnyway.reset(); // the real question
        ScratchDirectory scratch;
        QStringList texts;
        QByteArray list;
        for (int image = 0; image < images; ++image) {
            // %1 is the image index and %2 a run of x's, so image 0 gives
            // "folder-0-xxx…/holiday-0.gif".
            texts.append(QStringLiteral("folder-%1-%2/holiday-%1.gif")
                             .arg(image)
                             .arg(QString(length, u'x')));
            list += texts.constLast().toUtf8() + "\r\n";
        }
        scratch.Write(u"listitems"_s, list);
        SavePage page;
        page.show();

        QRect area;
        QRect closed;
        QRect opened;
        QString text;
        QString details;
        ModalDriver::OnNext<QMessageBox>(
            [&](QMessageBox* question) {
                // Both the closed and the opened frame must fit the available area of the
                // question's own screen.
                area = question->screen()->availableGeometry();
                closed = question->frameGeometry();
                text = question->text();
                details = question->detailedText();
                for (QAbstractButton* button : question->buttons()) {
                    if (question->buttonRole(button) == QMessageBox::ActionRole)
                        button->click(); // shows the details
                }
                opened = question->frameGeometry();
                // Answering No means nothing is written, which the last check confirms.
                question->button(QMessageBox::No)->click();
            },
            &page);
        Finish(page, QStringLiteral("slides.htm"));
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        QVERIFY2(area.contains(closed),
                 qPrintable(QStringLiteral("%1 x %2 px").arg(closed.width()).arg(closed.height())));
        QVERIFY2(area.contains(opened), qPrintable(QStringLiteral("%1 x %2 px with details")
                                                       .arg(opened.width())
                                                       .arg(opened.height())));
        // section(u'%', 0, 0) keeps the message text before its first placeholder.
        QVERIFY(text.startsWith(MessageText(Message::ImagesLeadNowhere).section(u'%', 0, 0)));
        QVERIFY2(text.contains(QStringLiteral("\"folder-0-xxx")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("/holiday-0.gif\"")), qPrintable(text));
        // The whole address never appears in the question's text, only its shortened form.
        QVERIFY(!text.contains(texts.constFirst()));
        for (const QString& image : texts.mid(0, 10)) // the ten a question names at most
            QVERIFY(details.contains(u'"' + image + u'"'));
        QVERIFY(!scratch.Exists(u"slides.htm"_s));
    }

    void webCopiesTakeThePlaceOfPictureFiles() {
        ScratchDirectory scratch;
        WritePhotoList(scratch);
        ShellRecorder shell;
        SavePage page;
        page.show();
        auto* sizes = page.ControlAs<QComboBox>(SavePage::IDC_LONGEST_SIDE);
        // The size choice stays disabled, at 1920, until web copies are chosen.
        QVERIFY(!sizes->isEnabled());
        QCOMPARE(sizes->currentData().toInt(), 1920);
        Press(&page, SavePage::IDC_WEB_COPIES);
        QVERIFY(sizes->isEnabled());
        sizes->setCurrentIndex(sizes->findData(1024));
        Finish(page, QStringLiteral("show.htm"));

        // For show.htm the copies go to show-pictures/. The typed text stays as it was, because
        // only the file-added photos are copied.
        QCOMPARE(ArrayText(scratch.Read(u"show.htm"_s)),
                 QByteArray("'show-pictures/one.jpg','typed.jpg','show-pictures/two.jpg'"));
        // The longest side 1600 is scaled to 1024, so the short side becomes 1200 * 1024 / 1600 =
        // 768.
        QCOMPARE(QImage(scratch.FilePath(u"show-pictures/two.jpg"_s)).size(), QSize(1024, 768));
        QVERIFY(!scratch.Exists(u"listitems"_s));
        QCOMPARE(page.result(), int(QDialog::Accepted));
    }

    // The responsive page names each picture by its caption: the list's, else
    // the picture file's own; the classic page has no place for them.
    void captionsReachTheResponsivePage() {
        ScratchDirectory scratch;
        WritePhotoList(scratch);
        // Each picture file carries its own description, used where the list has no caption.
        SetPictureFields(scratch.FilePath(u"camera/one.jpg"_s),
                         {{"Exif.Image.ImageDescription", "From the camera"}});
        SetPictureFields(scratch.FilePath(u"camera/two.jpg"_s),
                         {{"Exif.Image.ImageDescription", "Not shown"}});
        const ImageTexts listed = ReadListItems().images;
        // The empty first caption falls back to one.jpg's own "From the camera". The list's
        // caption for two.jpg wins over that file's "Not shown".
        QVERIFY(WriteListItems(listed, {}, {0, 2}, {"", "Typed", "From the list"}).ok());
        ShellRecorder shell;
        SavePage page;
        page.SetPageKind(PageKind::Responsive);
        Finish(page, QStringLiteral("show.htm"));
        // Responsive pages use the automatic delay and no custom style here.
        QCOMPARE(scratch.Read(u"show.htm"_s),
                 BuildResponsivePage({"camera/one.jpg", "typed.jpg", "camera/two.jpg"},
                                     kAutomaticDelay, std::nullopt,
                                     {"From the camera", "Typed", "From the list"}));
    }

    void aPictureWithoutCopyWritesNothing() {
        ScratchDirectory scratch;
        WritePhotoList(scratch);
        // Overwriting the photo with text makes its copy impossible.
        scratch.Write(u"camera/two.jpg"_s, "no picture");
        const QByteArray list = scratch.Read(u"listitems"_s);
        // The fixture's recorder is dropped; this test takes its own.
        m_writeAnyway.reset();
        MessageRecorder messages;
        SavePage page;
        page.show();
        Press(&page, SavePage::IDC_WEB_COPIES);
        Finish(page, QStringLiteral("show.htm"));

        QCOMPARE(messages.Messages().size(), 1);
        const QString message = messages.Messages().constFirst();
        QVERIFY2(message.startsWith(MessageText(Message::CopiesNotMade)) &&
                     message.contains(scratch.FilePath(u"camera/two.jpg"_s)),
                 qPrintable(message));
        // Nothing is written when one copy fails, not even the page or the copies folder.
        QVERIFY(!scratch.Exists(u"show.htm"_s));
        QVERIFY(!scratch.Exists(u"show-pictures"_s));
        QCOMPARE(scratch.Read(u"listitems"_s), list);
        QVERIFY(page.isVisible());
    }

    // A 1 ms slide carries 2,500 bytes, less than either photo.
    void heavyPicturesOfferCopies_data() {
        QTest::addColumn<bool>("asFiles");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QByteArray>("images");
        QTest::newRow("files, copies wanted")
            << true << true
            << QByteArray("'show-pictures/one.jpg','typed.jpg','show-pictures/two.jpg'");
        QTest::newRow("files, no copies")
            << true << false << QByteArray("'camera/one.jpg','typed.jpg','camera/two.jpg'");
        // Without file-added marks nothing can be copied, so no offer is made and the addresses
        // stay as typed.
        QTest::newRow("typed only: nothing to copy")
            << false << true << QByteArray("'camera/one.jpg','typed.jpg','camera/two.jpg'");
    }
    void heavyPicturesOfferCopies() {
        QFETCH(bool, asFiles);
        QFETCH(bool, answer);
        QFETCH(QByteArray, images);
        ScratchDirectory scratch;
        WritePhotoList(scratch);
        if (!asFiles)
            QVERIFY(WriteListItems({"camera/one.jpg", "typed.jpg", "camera/two.jpg"}).ok());
        // A 1 ms slide, as in the comment above.
        scratch.Write(u"speed"_s, "1");
        m_writeAnyway.reset();
        MessageRecorder questions(answer);
        ShellRecorder shell;
        SavePage page;
        page.SetCustomLook(TealLook());
        page.show();
        Finish(page, QStringLiteral("show.htm"));

        // The question counts the two photos and quotes the speed.
        const QStringList asked =
            asFiles ? QStringList{HeavyPicturesText(Message::HeavyPictures, 2, "1")}
                    : QStringList();
        QCOMPARE(questions.Questions(), asked);
        QCOMPARE(questions.Messages(), QStringList());
        QCOMPARE(ArrayText(scratch.Read(u"show.htm"_s)), images);
        // The box ends checked only when copies were offered and accepted.
        QCOMPARE(page.ControlAs<QCheckBox>(SavePage::IDC_WEB_COPIES)->isChecked(),
                 asFiles && answer);
    }

    // Work that outlasts the wait shows its progress; Cancel stops it.
    void cancelStopsWorkThatShowsItsProgress_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Cancel") << true;
        QTest::newRow("Escape") << false;
    }
    void cancelStopsWorkThatShowsItsProgress() {
        QFETCH(bool, byButton);
        // A bare owner widget, so no SavePage is involved.
        QWidget owner;
        owner.show();
        QTimer poll;
        // The timer polls every 10 ms and acts only once the dialog is shown with value 1, the
        // progress the work reports first.
        QObject::connect(&poll, &QTimer::timeout, [&owner, byButton] {
            auto* dialog = owner.findChild<QProgressDialog*>();
            if (!dialog || !dialog->isVisible() || dialog->value() != 1)
                return;
            if (byButton)
                dialog->findChild<QPushButton*>()->click();
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        poll.start(10);
        const FileResult result = Platform::WorkWithProgress(
            &owner, u"Working"_s, [](const auto& progress, const std::atomic_bool& cancel) {
                // The work reports 1 of 3 and then waits until it is cancelled.
                progress(1, 3);
                while (!cancel)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return FileResult::Failure({}, FileError::Cancelled);
            });
        // The work's own Cancelled result is what WorkWithProgress returns.
        QCOMPARE(result.error, FileError::Cancelled);
    }

    void imagesThatAllLeadToFilesAskNothing() {
        ScratchDirectory scratch;
        QVERIFY(QDir(scratch.Path()).mkdir(u"pictures"_s));
        scratch.Write(u"pictures/one.gif"_s, "");
        scratch.Write(u"two.gif"_s, "");
        // one.gif resolves beside the page, in pictures/, and ../two.gif resolves to the scratch
        // directory, so images are read relative to the page's folder. The web address is not
        // looked for as a file.
        scratch.Write(u"listitems"_s, "one.gif\r\nhttp://example.com/x.gif\r\n../two.gif\r\n");
        MessageRecorder questions(false);
        ShellRecorder shell;
        SavePage page;
        Finish(page, QStringLiteral("pictures/slides.htm"));
        QCOMPARE(questions.Questions(), QStringList());
        QCOMPARE(questions.Messages(), QStringList());
        QVERIFY(scratch.Exists(u"pictures/slides.htm"_s));
    }
};

const QByteArray SavePageTest::kListItems = "myimage.gif\r\n../../myimage.gif\r\n";

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because this
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SavePageTest)
#include "tst_savepage.moc"
