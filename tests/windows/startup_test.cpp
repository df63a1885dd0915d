#include "app/windows.h"
#include "windows/ferrovane_u1/ferrovane_u1.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"
#include "windows/ferrovane_u4/ferrovane_u4.h"
#include "windows/message_watch.h"
#include "windows/scratch_dir.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <memory>

// The four windows as the program creates them, in a working directory that
// holds the shipped data.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        scratch_ = std::make_unique<ScratchDir>();
        for (const char* name : {"plates.jpg", "interleaved.jpg", "sphere.jpg", "cylinder.jpg", "dielectrics.txt"})
            scratch_->copyData(QString::fromLatin1(name));
        createWindows();
    }
    void cleanup() {
        destroyWindows();
        scratch_.reset();
        QVERIFY2(watch_.verifyAllAnswered(), "a message box was unexpected or missing");
    }

    void createsEachWindowOnce();
    void framesAsDesigned_data();
    void framesAsDesigned();
    void closingAWindowOnlyHidesIt();

private:
    MessageWatch watch_;
    std::unique_ptr<ScratchDir> scratch_;
};

void StartupTest::createsEachWindowOnce() {
    QVERIFY(fFerrovane && fCircuits && fDC && fHelp);
    QCOMPARE(fCircuits->parentWidget(), fFerrovane);
    QCOMPARE(fDC->parentWidget(), fFerrovane);
    QCOMPARE(fHelp->parentWidget(), fFerrovane);
    QVERIFY(!fCircuits->isVisible() && !fDC->isVisible() && !fHelp->isVisible());
    QCOMPARE(fFerrovane->mMenu, fFerrovane->menuBar());
}

void StartupTest::framesAsDesigned_data() {
    QTest::addColumn<QString>("name");      // the window's global reference
    QTest::addColumn<QSize>("clientSize");  // at 96 dpi: 0.8 of the design
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("maximise");
    QTest::newRow("main window") << "fFerrovane" << QSize(864, 284) << QPoint(111, 74) << true << false;
    QTest::newRow("series/parallel") << "fCircuits" << QSize(743, 245) << QPoint(242, 137) << false << false;
    QTest::newRow("charge/discharge") << "fDC" << QSize(954, 250) << QPoint(242, 137) << true << true;
    QTest::newRow("help") << "fHelp" << QSize(762, 430) << QPoint(242, 137) << false << false;
}

void StartupTest::framesAsDesigned() {
    QFETCH(QString, name);
    QWidget* window = name == u"fFerrovane"  ? static_cast<QWidget*>(fFerrovane)
                      : name == u"fCircuits" ? static_cast<QWidget*>(fCircuits)
                      : name == u"fDC"       ? static_cast<QWidget*>(fDC)
                                             : static_cast<QWidget*>(fHelp);
    QFETCH(QSize, clientSize);
    QFETCH(QPoint, position);
    QFETCH(bool, minimise);
    QFETCH(bool, maximise);
    QCOMPARE(window->windowTitle(), QStringLiteral("Ferrovane"));
    QCOMPARE(window->pos(), position);
    QWidget* client = window == fFerrovane ? fFerrovane->centralWidget() : window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(client->size(), clientSize);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimise);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), maximise);
    QCOMPARE(window->font().pixelSize(), 14);
    window->hide();
}

void StartupTest::closingAWindowOnlyHidesIt() {
    for (QWidget* window : std::initializer_list<QWidget*>{fCircuits, fDC, fHelp}) {
        QPointer<QWidget> alive(window);
        window->show();
        QVERIFY(window->close());
        QVERIFY(alive);
        QVERIFY(!window->isVisible());
    }
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
