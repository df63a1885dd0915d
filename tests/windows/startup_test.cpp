#include "deadline.h"
#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"
#include "window_support/test_run.h"
#include "windows/ferrovane_u1/ferrovane_u1.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"
#include "windows/ferrovane_u4/ferrovane_u4.h"
#include "windows/windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

// The four windows as the program creates them, in a working directory that
// holds the shipped data.
class StartupTest : public QObject, private TestRun {
    Q_OBJECT

private slots:
    void init() {
        beginRun({"plates.jpg", "interleaved.jpg", "sphere.jpg", "cylinder.jpg", "dielectrics.txt"});
        createWindows();
    }
    void cleanup() {
        destroyWindows();
        endRun();
    }

    void createsEachWindowOnce();
    void framesAsDesigned_data();
    void framesAsDesigned();
    void closingAWindowOnlyHidesIt();
    void hiddenWindowsFillTheirListsWhenFirstShown();
    void calculatesBeforeTheFirstShowing_data();
    void calculatesBeforeTheFirstShowing();
    void refusesWhatIsNoFileAtOnce_data();
    void refusesWhatIsNoFileAtOnce();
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

// A list builds its drop-down with its first item under Qt 6.8, so the
// windows that start hidden give their lists their items only when shown;
// from then on each holds the designed items and the first of them.
void StartupTest::hiddenWindowsFillTheirListsWhenFirstShown() {
    const QString capacitances = QStringLiteral("\u00B5F\nnF\npF");
    const struct {
        QWidget* window;
        QComboBox* list;
        QString items;
    } lists[] = {
        {fCircuits, fCircuits->cobUCapacitance1, capacitances},
        {fCircuits, fCircuits->cobUCapacitance2, capacitances},
        {fCircuits, fCircuits->cobUCapacitance3, capacitances},
        {fCircuits, fCircuits->cobUCapacitance4, capacitances},
        {fDC, fDC->cobUVS, QStringLiteral("V\nmV")},
        {fDC, fDC->cobUC, capacitances},
        {fDC, fDC->cobUR, QStringLiteral("\u03A9\nk\u03A9\nM\u03A9")},
        {fDC, fDC->cobUT, QStringLiteral("s\nms")},
    };
    for (const auto& designed : lists) {
        const QByteArray name = designed.list->objectName().toUtf8();
        QVERIFY2(designed.list->model()->rowCount() == 0, name);
        QVERIFY2(designed.list->findChildren<QAbstractItemView*>().isEmpty(), name);
    }
    // A list hidden when its window is first shown has its items as well.
    fDC->cobUT->hide();
    for (QWidget* window : std::initializer_list<QWidget*>{fCircuits, fDC}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    for (const auto& designed : lists) {
        const QByteArray name = designed.list->objectName().toUtf8();
        QStringList items;
        for (int i = 0; i < designed.list->count(); ++i)
            items << designed.list->itemText(i);
        QCOMPARE(items.join(u'\n'), designed.items);
        QVERIFY2(designed.list->currentIndex() == 0, name);
    }
}

void StartupTest::calculatesBeforeTheFirstShowing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("series/parallel") << "fCircuits";
    QTest::newRow("charge/discharge") << "fDC";
}

// A calculation run before its window was ever shown reads the units the
// window shows, the first of each list, as it does once shown.
void StartupTest::calculatesBeforeTheFirstShowing() {
    QFETCH(QString, name);
    QWidget* window = nullptr;
    QPushButton* calculate = nullptr;
    std::function<QStringList()> results;
    if (name == u"fCircuits") {
        window = fCircuits;
        calculate = fCircuits->btCalc;
        fCircuits->edCapacitance1->setText(QStringLiteral("2"));
        fCircuits->edCapacitance2->setText(QStringLiteral("3"));
        results = [] { return QStringList{fCircuits->edCapacitance->text(), fCircuits->laUCapacitance->text()}; };
    } else {
        window = fDC;
        calculate = fDC->btCalc;
        fDC->edVS->setText(QStringLiteral("12"));
        fDC->edR->setText(QStringLiteral("2"));
        fDC->edC->setText(QStringLiteral("470"));
        fDC->edT->setText(QStringLiteral("1"));
        results = [] {
            QStringList shown;
            for (auto [box, unit] : {std::pair{fDC->edTau, fDC->laUTau}, {fDC->edV, fDC->laUV}, {fDC->edI, fDC->laUI}})
                shown << box->text() + u' ' + unit->text();
            return shown;
        };
    }
    calculate->click();
    const QStringList before = results();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    calculate->click();
    QCOMPARE(before, results());
}

void StartupTest::refusesWhatIsNoFileAtOnce_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("impostor");  // a ScratchDir::Impostor
    QTest::addColumn<QString>("message");
    using Impostor = ScratchDir::Impostor;
    const struct {
        const char* tag;
        Impostor impostor;
    } impostors[] = {{"folder", Impostor::Folder},
                     {"named pipe", Impostor::NamedPipe},
                     {"link to endless zeros", Impostor::LinkToEndlessZeros}};
    for (const char* name : {"dielectrics.txt", "plates.jpg"}) {
        for (const auto& impostor : impostors)
            if (impostor.impostor == Impostor::Folder || ScratchDir::kPipesAndDevices)
                QTest::addRow("%s, %s", name, impostor.tag)
                    << name << int(impostor.impostor) << QStringLiteral("\"%1\" is not a regular file.").arg(name);
    }
    QTest::newRow("plates.jpg, sparse file of 1 GiB")
        << "plates.jpg" << int(Impostor::SparseGiB) << "\"plates.jpg\" is too large for a picture (more than 1 MiB).";
    QTest::newRow("dielectrics.txt, sparse file of 1 GiB")
        << "dielectrics.txt" << int(Impostor::SparseGiB)
        << "\"dielectrics.txt\" is too large for a materials file (more than 1 MiB).";
}

// A file of the start that is no regular file, or far too large, is refused
// in the unexpected-error box without waiting or reading on, and the windows
// are created all the same.
void StartupTest::refusesWhatIsNoFileAtOnce() {
    QFETCH(QString, name);
    QFETCH(int, impostor);
    QFETCH(QString, message);
    destroyWindows();
    scratch_->put(name, ScratchDir::Impostor(impostor));

    watch_.expect(QStringLiteral("OK"));
    {
        Deadline deadline(10);
        createWindows();
    }
    QCOMPARE(watch_.seen().size(), std::size_t(1));
    QCOMPARE(watch_.last().text, message + kUnexpectedTail);
    QVERIFY(fFerrovane && fCircuits && fDC && fHelp);
    fFerrovane->show();
    QVERIFY(QTest::qWaitForWindowExposed(fFerrovane));
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
