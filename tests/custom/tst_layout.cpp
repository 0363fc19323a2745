#include "CBorderPage.h"
#include "DialogBuilder.h"
#include "Images.h"

#include <QLabel>
#include <QtTest>

// Run once per device pixel ratio (QT_SCALE_FACTOR): what a page shows must
// not depend on the screen it is shown on.
class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theBorderDiagramIsDrawnForTheScreensPixelRatio() {
        const qreal ratio = qApp->devicePixelRatio();
        CBorderPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto* diagram = page.ControlAs<QLabel>(CBorderPage::IDC_DIAGRAM);
        const QPixmap shown = diagram->pixmap();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.size(), (QSizeF(282, 194) * ratio).toSize());
        QCOMPARE(diagram->size(), QSize(282, 194));
    }

    void theNearestFinerDrawingIsPicked_data() {
        QTest::addColumn<qreal>("screen");
        QTest::addColumn<qreal>("drawing");
        QTest::newRow("1x") << 1.0 << 1.0;
        QTest::newRow("1.25x") << 1.25 << 1.5;
        QTest::newRow("1.5x") << 1.5 << 1.5;
        QTest::newRow("1.75x") << 1.75 << 2.0;
        QTest::newRow("2x") << 2.0 << 2.0;
        QTest::newRow("3x: the finest there is") << 3.0 << 2.0;
    }
    void theNearestFinerDrawingIsPicked() {
        QFETCH(qreal, screen);
        QFETCH(qreal, drawing);
        const QPixmap picture = LoadPicture(IDB_BORDER_SAMPLE, screen);
        QCOMPARE(picture.devicePixelRatio(), drawing);
        QCOMPARE(picture.size(), (QSizeF(282, 194) * drawing).toSize());
        // A picture drawn once serves every ratio as it is.
        const QPixmap icon = LoadPicture(IDI_MAINFRAME, screen);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.devicePixelRatio(), 1.0);
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
