#include "app/design.h"
#include "app/edit_style.h"
#include "app/handlers.h"
#include "app/keyboard.h"
#include "app/messages.h"
#include "app/picture.h"
#include "app/regional.h"
#include "core/failure.h"
#include "deadline.h"
#include "memory/many_scans.h"
#include "window_support/drawn_list.h"
#include "window_support/localised.h"
#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"
#include "window_support/shipped_picture.h"
#include "window_support/test_run.h"

#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {

// A window of the program's kind, with one control of each sort, to watch
// the design builder and the scaling at work.
class ProbeWindow : public QWidget {
public:
    ProbeWindow() {
        static const design::Frame frame{
            "Probe", {303, 171}, {400, 300}, 17, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint};
        static const design::Control controls[] = {
            {DESIGNED(ProbeWindow, stTitle), .geometry = {10, 10, 300, 30}, .text = "Probe title.",
             .flags = design::Bold, .fontHeight = 20},
            {DESIGNED(ProbeWindow, edInput), .geometry = {100, 56, 100, 31}},
            {DESIGNED(ProbeWindow, edResult), .geometry = {100, 96, 100, 31}, .flags = design::Result},
            {DESIGNED(ProbeWindow, cobUnit), .geometry = {205, 56, 69, 31}, .text = "m\ndm\ncm", .current = 1},
            {DESIGNED(ProbeWindow, imPicture), .geometry = {10, 136, 244, 195}, .text = ":/designed/calc.jpg",
             .flags = design::Picture},
            {DESIGNED(ProbeWindow, btCalc), .geometry = {290, 250, 94, 31}, .text = "Calculate", .flags = design::Bold},
        };
        static constexpr std::string_view tabOrder[] = {"edResult", "edInput", "btCalc"};
        design::build(*this, *this, frame, controls, tabOrder);
    }

    QLabel* stTitle = nullptr;
    QLineEdit* edInput = nullptr;
    QLineEdit* edResult = nullptr;
    QComboBox* cobUnit = nullptr;
    QLabel* imPicture = nullptr;
    QPushButton* btCalc = nullptr;
};

// The pictures the tests' boxes show, described as a design describes them.
constexpr picture::Described kPictures[] = {
    {":/designed/calc.jpg", "Parallel-plate capacitor"},
    {"sphere.jpg", "Spherical capacitor"},
};

// The screens of 96 and 144 dpi, where the test runs on both.
std::pair<QScreen*, QScreen*> ordinaryAndDenseScreens() {
    QScreen* ordinary = nullptr;
    QScreen* dense = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        (screen->logicalDotsPerInchY() > 100 ? dense : ordinary) = screen;
    return {ordinary, dense};
}

// Moves the window onto the screen as a window manager does when the user
// drags it there: the window system puts it on that screen, in the screen's
// own pixels, and says which screen it is on now, as the X11 platform does.
// QWindow::setScreen() does not move it on Qt 6.8's offscreen platform, where a
// window's screen follows its geometry, and a move through QWidget::move()
// loses the resize the window makes on its new screen (Qt 6.4 and 6.8).
bool movedOnto(QWidget& window, QScreen* screen) {
    QWindow* handle = window.windowHandle();
    QPlatformWindow* platform = handle->handle();
    platform->setGeometry(
        QRect(screen->handle()->availableGeometry().topLeft() + QPoint(20, 20), platform->geometry().size()));
    QWindowSystemInterface::handleWindowScreenChanged(handle, screen);
    return QTest::qWaitFor([&] { return window.screen() == screen; });
}

QByteArray shippedBytes(const QString& name) {
    QFile file(QStringLiteral(FERROVANE_DATA_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture with its frame header claiming side x side pixels.
QByteArray withFrameOf(QByteArray picture, int side) {
    for (qsizetype i = 0; i + 9 < picture.size(); ++i) {
        if (picture[i] == '\xFF' && (picture[i + 1] == '\xC0' || picture[i + 1] == '\xC2')) {
            for (qsizetype at : {i + 5, i + 7}) {
                picture[at] = char(side >> 8);
                picture[at + 1] = char(side & 0xFF);
            }
            break;
        }
    }
    return picture;
}

// Whether the label draws its first line from its beginning: the same
// pixels, as far as the beginning reaches, as the label draws with that
// line cut to the beginning. The label is given back its text.
QString drawnBeginningFault(QLabel* label, const QString& beginning) {
    const QString text = label->text();
    const QImage whole = label->grab().toImage();
    label->setText(beginning + text.mid(text.indexOf(u'\n')));
    const QImage alone = label->grab().toImage();
    label->setText(text);
    if (whole.size() != alone.size())
        return QStringLiteral("the label changed its size");
    const double ratio = whole.devicePixelRatio();
    const int reach = static_cast<int>(
        (label->contentsRect().left() + QFontMetricsF(label->font()).horizontalAdvance(beginning)) * ratio);
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < std::min(reach, whole.width()); ++x)
            differing += whole.pixel(x, y) != alone.pixel(x, y);
    if (differing > 0)
        return QStringLiteral("%1 pixels differ from the beginning %2").arg(differing).arg(beginning);
    return {};
}

// What the picture box draws, in the pixels of its screen, against the
// picture at its own size from the box's top-left corner: a picture drawn
// for another pixel ratio comes out stretched or shrunk, and blurred.
QString drawnPictureFault(QLabel* box, const QImage& picture) {
    const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect part = QRect(QPoint(), picture.size()) & drawn.rect();
    if (drawn.copy(part) != picture.copy(part).convertToFormat(QImage::Format_RGB32))
        return QStringLiteral("picture drawn otherwise in a box of %1x%2 pixels at a pixel ratio of %3")
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(box->devicePixelRatioF());
    return {};
}

}  // namespace

class FrameTest : public QObject, private TestRun {
    Q_OBJECT

private slots:
    void cleanup() { endRun(); }

    void unexpectedErrorKeepsWhatTheHandlerChanged_data();
    void unexpectedErrorKeepsWhatTheHandlerChanged();
    void escapeAnswersTheUnexpectedErrorBoxWithOk();
    void outOfMemoryIsSaidInWords();
    void unexpectedErrorShowsEveryCharacter_data();
    void unexpectedErrorShowsEveryCharacter();
    void quotedTextNeitherHidesNorTurns_data();
    void quotedTextNeitherHidesNorTurns();
    void longQuotedTextIsCutToFitTheScreen_data();
    void longQuotedTextIsCutToFitTheScreen();
    void abortEndsTheProgramWithExitCodeZero();
    void invalidDataMovesTheFocusFirst();
    void pictureFailuresKeepTheOldPicture_data();
    void pictureFailuresKeepTheOldPicture();
    void pictureFileFillsTheBoxOnEveryScreen();
    void picturesStayCrispOnScreensOfAnotherPixelRatio();
    void pictureFileReplacesTheBuiltInOne();
    void builtInPictureOfAHiddenBoxGivesWayToAFile_data();
    void builtInPictureOfAHiddenBoxGivesWayToAFile();
    void editStylesSwitchAsAWhole();
    void keyboardRulesKeepToDesignedWindows_data();
    void keyboardRulesKeepToDesignedWindows();
    void scalesGeometryAndFonts();
    void rescalesOnAScreenOfAnotherDpi();
};

void FrameTest::unexpectedErrorKeepsWhatTheHandlerChanged_data() {
    QTest::addColumn<QString>("typed");  // with the C locale's separators
    QTest::newRow("thousands separator") << "1,000";
    QTest::newRow("single blank") << " ";
    QTest::newRow("thousands separator for the decimal one") << "2,5";
}

void FrameTest::unexpectedErrorKeepsWhatTheHandlerChanged() {
    QFETCH(QString, typed);
    const QString shown = "\"" + localised(typed) + "\" is an invalid float.";
    QLineEdit box;
    box.setText(localised(typed));
    QLabel changed(QStringLiteral("before"));
    bool ranOn = false;

    watch_.expect(QStringLiteral("OK"));
    auto failing = handlers::handler([&] {
        changed.setText(QStringLiteral("after"));
        regional::decimalIn(&box);
        ranOn = true;
    });
    failing();

    const MessageWatch::Seen& seen = watch_.last();
    QCOMPARE(seen.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCOMPARE(seen.text, shown + kUnexpectedTail);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, (QStringList{"OK", "Abort"}));
    QCOMPARE(seen.defaultButton, QStringLiteral("OK"));
    QCOMPARE(seen.escapeButton, QStringLiteral("OK"));
    QCOMPARE(changed.text(), QStringLiteral("after"));
    QVERIFY(!ranOn);
}

void FrameTest::escapeAnswersTheUnexpectedErrorBoxWithOk() {
    watch_.expect(QString(), MessageWatch::Answer::Escape);
    // A message that already ends in a full stop gets no second one.
    handlers::runHandler([] { throw ferrovane::Failure("Premature end of file."); });
    QCOMPARE(watch_.last().text, QStringLiteral("Premature end of file.") + kUnexpectedTail);
}

// What an allocation that fails throws reaches the box as words, not as
// the run time's name for it.
void FrameTest::outOfMemoryIsSaidInWords() {
    watch_.expect(QStringLiteral("OK"));
    handlers::runHandler([] { throw std::bad_alloc(); });
    QCOMPARE(watch_.last().text, QStringLiteral("Out of memory.") + kUnexpectedTail);
}

void FrameTest::unexpectedErrorShowsEveryCharacter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quoted");  // as the box shows it
    const QChar nul(0);
    QTest::newRow("NUL") << QStringLiteral("15") + nul + QStringLiteral(" 0") << QStringLiteral("15<U+0000> 0");
    QTest::newRow("two NULs") << QStringLiteral("1") + nul + nul + QStringLiteral("5")
                              << QStringLiteral("1<U+0000><U+0000>5");
    QTest::newRow("control characters") << QStringLiteral("1\u0001\u001F\u007F\u00852")
                                        << QStringLiteral("1<U+0001><U+001F><U+007F><U+0085>2");
    QTest::newRow("tab") << QStringLiteral("1\t2") << QStringLiteral("1\t2");
    QTest::newRow("beyond the basic plane") << QStringLiteral("2\U0001D70F") << QStringLiteral("2\U0001D70F");
}

// Whatever a box holds, the message quotes all of it, each character
// readable.
void FrameTest::unexpectedErrorShowsEveryCharacter() {
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    QLineEdit box;
    box.setText(typed);
    watch_.expect(QStringLiteral("OK"));
    handlers::runHandler([&] { regional::decimalIn(&box); });
    QCOMPARE(watch_.last().text, "\"" + quoted + "\" is an invalid float." + kUnexpectedTail);
    QCOMPARE(watch_.last().detailedText, QString());
}

void FrameTest::quotedTextNeitherHidesNorTurns_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("quoted");  // as the box shows it
    QTest::newRow("zero-width space") << QStringLiteral("2.5\u200B") << QStringLiteral("2.5<U+200B>");
    QTest::newRow("soft hyphen") << QStringLiteral("2\u00AD5") << QStringLiteral("2<U+00AD>5");
    QTest::newRow("byte-order mark") << QStringLiteral("\uFEFF2.5") << QStringLiteral("<U+FEFF>2.5");
    QTest::newRow("right-to-left override") << QStringLiteral("\u202E2.5") << QStringLiteral("<U+202E>2.5");
    QTest::newRow("right-to-left isolate") << QStringLiteral("\u20672.5") << QStringLiteral("<U+2067>2.5");
    QTest::newRow("Hebrew letters") << QStringLiteral("\u05D0\u05D1") << QStringLiteral("\u2068\u05D0\u05D1\u2069");
    QTest::newRow("a tag") << QStringLiteral("<b>2</b>") << QStringLiteral("<b>2</b>");
}

// A pasted text that holds characters which draw nothing, or which would
// turn the text after them around, is shown with every character visible,
// and the box draws the message from its beginning: the quote, drawn as
// the quote alone draws, then the rest.
void FrameTest::quotedTextNeitherHidesNorTurns() {
    QFETCH(QString, pasted);
    QFETCH(QString, quoted);
    QLineEdit box;
    QApplication::clipboard()->setText(pasted);
    QTest::keySequence(&box, QKeySequence::Paste);
    QCOMPARE(box.text(), pasted);

    QString fault = QStringLiteral("the box was not looked at");
    watch_.expect(QStringLiteral("OK"), MessageWatch::Answer::Click, [&](QMessageBox* shown) {
        auto* label = shown->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        fault = label ? drawnBeginningFault(label, u'"' + quoted + u'"') : QStringLiteral("no label");
    });
    handlers::runHandler([&] { regional::decimalIn(&box); });
    QCOMPARE(watch_.last().text, "\"" + quoted + "\" is an invalid float." + kUnexpectedTail);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void FrameTest::longQuotedTextIsCutToFitTheScreen_data() {
    QTest::addColumn<QString>("typed");   // pasted into a box
    QTest::addColumn<QString>("quoted");  // as the box shows it
    const QString digits = QStringLiteral("0123456789 ");
    QString megabyte;
    while (megabyte.size() < (1 << 20))
        megabyte += digits;
    const QString kept = megabyte.left(32767);
    QTest::newRow("a megabyte") << megabyte << kept.left(100) + QStringLiteral(" \u2026 ") + kept.right(100);
    const QString whole = QString(101, u'a') + u'-' + QString(101, u'z');
    QTest::newRow("short enough to show whole") << whole << whole;
    const QString longer = QString(101, u'a') + QStringLiteral("-+") + QString(101, u'z');
    QTest::newRow("one character more") << longer
                                        << QString(100, u'a') + QStringLiteral(" \u2026 ") + QString(100, u'z');
    // A character beyond the basic plane is never cut in two.
    const QString tau = QStringLiteral("\U0001D70F");
    const QString wide = QString(99, u'a') + tau + QString(50, u'-') + tau + QString(99, u'z');
    QTest::newRow("wide characters at the cuts")
        << wide << QString(99, u'a') + QStringLiteral(" \u2026 ") + QString(99, u'z');
}

// The box never grows beyond its screen: a very long quoted text loses its
// middle in the box, and its details hold the whole message.
void FrameTest::longQuotedTextIsCutToFitTheScreen() {
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    QLineEdit box;
    QApplication::clipboard()->setText(typed);
    QTest::keySequence(&box, QKeySequence::Paste);
    QCOMPARE(box.text(), typed.left(32767));

    watch_.expect(QStringLiteral("OK"));
    handlers::runHandler([&] { regional::decimalIn(&box); });
    const MessageWatch::Seen& seen = watch_.last();
    qInfo("box %dx%d on a screen of %dx%d at %.0f dpi", seen.frame.width(), seen.frame.height(),
          seen.screenArea.width(), seen.screenArea.height(),
          QGuiApplication::screenAt(seen.screenArea.center())->logicalDotsPerInchY());
    QVERIFY2(seen.screenArea.contains(seen.frame), qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                                                                  .arg(seen.frame.x())
                                                                  .arg(seen.frame.y())
                                                                  .arg(seen.frame.width())
                                                                  .arg(seen.frame.height())));
    QCOMPARE(seen.text, "\"" + quoted + "\" is an invalid float." + kUnexpectedTail);
    const QString whole = "\"" + box.text() + "\" is an invalid float.";
    QCOMPARE(seen.detailedText, quoted.size() < box.text().size() ? whole : QString());
    QCOMPARE(seen.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    // Qt adds its button that shows the details, and only that.
    QCOMPARE(seen.buttons.mid(0, 2), (QStringList{"OK", "Abort"}));
    QCOMPARE(seen.buttons.size(), seen.detailedText.isEmpty() ? 2 : 3);
    QCOMPARE(seen.defaultButton, QStringLiteral("OK"));
    QCOMPARE(seen.escapeButton, QStringLiteral("OK"));
}

void FrameTest::abortEndsTheProgramWithExitCodeZero() {
    QProcess probe;
    probe.start(QStringLiteral(ABORT_PROBE));
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    const QByteArray said = probe.readAllStandardOutput();
    QVERIFY2(said.contains("before"), said.constData());
    QVERIFY2(!said.contains("after"), said.constData());
}

void FrameTest::invalidDataMovesTheFocusFirst() {
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* offending = new QLineEdit(&window);
    window.show();
    first->setFocus();

    watch_.expect(QStringLiteral("OK"));
    messages::invalidData(offending, QStringLiteral("Invalid plates area: Must be greater than 0"));

    const MessageWatch::Seen& seen = watch_.last();
    QCOMPARE(seen.title, QStringLiteral("Invalid data"));
    QCOMPARE(seen.text, QStringLiteral("Invalid plates area: Must be greater than 0!"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList{"OK"});
    QCOMPARE(seen.focusBehind.data(), offending);
    QCOMPARE(window.focusWidget(), offending);
}

void FrameTest::pictureFailuresKeepTheOldPicture_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file at all, or the impostor
    QTest::addColumn<int>("impostor");        // a ScratchDir::Impostor, or -1 for the content
    QTest::addColumn<QString>("message");
    using Impostor = ScratchDir::Impostor;
    const QByteArray plates = shippedBytes(QStringLiteral("plates.jpg"));
    QTest::newRow("missing file") << QByteArray() << -1 << "Unable to open file \"plates.jpg\"";
    QTest::newRow("not a JPEG") << QByteArray("no picture here") << -1 << "Not a JPEG file: starts with 0x6e 0x6f";
    QTest::newRow("empty file") << QByteArray("", 0) << -1 << "Empty input file";
    QTest::newRow("start of image only") << QByteArray("\xFF\xD8", 2) << -1 << "JPEG datastream contains no image";
    // Cut short, a picture would be drawn half grey.
    QTest::newRow("first 1500 bytes") << plates.left(1500) << -1 << "Premature end of JPEG file";
    QTest::newRow("first 3072 bytes") << plates.left(3072) << -1 << "Premature end of JPEG file";
    QTest::newRow("header claims 8192x8192") << withFrameOf(plates, 8192) << -1 << "Picture too large (8192x8192)";
    // Each scan would take the decoder over the whole picture again.
    const std::vector<std::uint8_t> scans = pictureOfScans(1024, 87000);
    QTest::newRow("1024x1024 in 87,000 scans")
        << QByteArray(reinterpret_cast<const char*>(scans.data()), qsizetype(scans.size())) << -1
        << "Picture has too many scans (more than 100)";
    QTest::newRow("over 1 MiB") << plates + QByteArray(1 << 20, '\0') << -1
                                << "\"plates.jpg\" is too large for a picture (more than 1 MiB)";
    QTest::newRow("sparse file of 1 GiB")
        << QByteArray() << int(Impostor::SparseGiB) << "\"plates.jpg\" is too large for a picture (more than 1 MiB)";
    QTest::newRow("folder") << QByteArray() << int(Impostor::Folder) << "\"plates.jpg\" is not a regular file";
    if (!ScratchDir::kPipesAndDevices)
        return;
    QTest::newRow("named pipe") << QByteArray() << int(Impostor::NamedPipe) << "\"plates.jpg\" is not a regular file";
    QTest::newRow("link to endless zeros")
        << QByteArray() << int(Impostor::LinkToEndlessZeros) << "\"plates.jpg\" is not a regular file";
}

// Whatever stands under the name, loading it ends at once, and the box keeps
// the picture it had.
void FrameTest::pictureFailuresKeepTheOldPicture() {
    QFETCH(QByteArray, content);
    QFETCH(int, impostor);
    QFETCH(QString, message);
    ScratchDir scratch;
    if (impostor >= 0)
        scratch.put(QStringLiteral("plates.jpg"), ScratchDir::Impostor(impostor));
    else if (!content.isNull())
        scratch.write(QStringLiteral("plates.jpg"), content);
    QLabel box;
    picture::showBuiltIn(&box, QStringLiteral(":/designed/calc.jpg"));
    const qint64 before = box.pixmap().cacheKey();

    Deadline deadline(10);
    try {
        picture::load(&box, QStringLiteral("plates.jpg"));
        QFAIL("the picture loaded");
    } catch (const ferrovane::Failure& failure) {
        QCOMPARE(QString::fromUtf8(failure.what()), message);
    }
    QCOMPARE(box.pixmap().cacheKey(), before);
}

// A picture box holds the part of its picture that it shows, the pixels of
// the picture's own top-left corner, also once the window has moved to a
// screen where the box is larger than where the picture was loaded.
void FrameTest::pictureFileFillsTheBoxOnEveryScreen() {
    const auto [ordinary, dense] = ordinaryAndDenseScreens();
    if (!ordinary || !dense)
        QSKIP("needs screens of 96 and 144 dpi (the offscreen two_screens.json configuration)");
    ScratchDir scratch;
    scratch.copyData(QStringLiteral("sphere.jpg"));
    const QImage whole = imageOf(QStringLiteral("sphere.jpg"));
    ProbeWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(movedOnto(window, ordinary));
    QTRY_COMPARE(window.imPicture->size(), QSize(195, 156));
    picture::load(window.imPicture, QStringLiteral("sphere.jpg"));

    for (QScreen* screen : {ordinary, dense}) {
        QVERIFY(movedOnto(window, screen));
        QTRY_COMPARE(design::scaleOf(&window), screen->logicalDotsPerInchY() / 120.0);
        const QSize box = window.imPicture->size() * window.imPicture->devicePixelRatioF();
        const QImage shown = picture::shown(window.imPicture);
        QVERIFY2(shown.width() >= std::min(box.width(), whole.width()) &&
                     shown.height() >= std::min(box.height(), whole.height()),
                 qPrintable(screen->name()));
        QCOMPARE(shown, whole.copy(QRect(QPoint(), shown.size())));
    }
}

// Screens of one dpi but of another device-pixel ratio (outputs of scale 1
// and 2 under Wayland): the picture is drawn pixel for pixel on each, as the
// window moves, and again after the next picture file.
void FrameTest::picturesStayCrispOnScreensOfAnotherPixelRatio() {
    QScreen* single = nullptr;
    QScreen* twice = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        (screen->devicePixelRatio() > 1 ? twice : single) = screen;
    if (!single || !twice || single->logicalDotsPerInchY() != twice->logicalDotsPerInchY())
        QSKIP(
            "needs screens of one dpi and pixel ratios 1 and 2 (the offscreen two_ratios.json configuration, scaled by "
            "QT_SCREEN_SCALE_FACTORS)");
    ScratchDir scratch;
    scratch.copyData(QStringLiteral("sphere.jpg"));
    scratch.copyData(QStringLiteral("cylinder.jpg"));
    const QImage builtIn = imageOf(QStringLiteral(":/designed/calc.jpg"));
    ProbeWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(movedOnto(window, single));
    QTRY_COMPARE(window.devicePixelRatioF(), 1.0);
    QCOMPARE(drawnPictureFault(window.imPicture, builtIn), QString());

    QVERIFY(movedOnto(window, twice));
    QTRY_COMPARE(window.devicePixelRatioF(), 2.0);
    QCOMPARE(drawnPictureFault(window.imPicture, builtIn), QString());
    picture::load(window.imPicture, QStringLiteral("sphere.jpg"));
    QCOMPARE(drawnPictureFault(window.imPicture, imageOf(QStringLiteral("sphere.jpg"))), QString());

    QVERIFY(movedOnto(window, single));
    QTRY_COMPARE(window.devicePixelRatioF(), 1.0);
    QCOMPARE(drawnPictureFault(window.imPicture, imageOf(QStringLiteral("sphere.jpg"))), QString());
    picture::load(window.imPicture, QStringLiteral("cylinder.jpg"));
    QCOMPARE(drawnPictureFault(window.imPicture, imageOf(QStringLiteral("cylinder.jpg"))), QString());
}

void FrameTest::pictureFileReplacesTheBuiltInOne() {
    ScratchDir scratch;
    scratch.copyData(QStringLiteral("sphere.jpg"));
    QLabel box;
    box.resize(640, 480);
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    picture::describe(&box, kPictures);
    picture::showBuiltIn(&box, QStringLiteral(":/designed/calc.jpg"));
    QCOMPARE(picture::shown(&box).size(), QSize(244, 195));
    const qint64 before = box.pixmap().cacheKey();
    QVERIFY(box.accessibleDescription().startsWith(u"Parallel-plate capacitor"));
    picture::load(&box, QStringLiteral("sphere.jpg"));
    QVERIFY(box.pixmap().cacheKey() != before);
    // A screen reader's description follows the picture shown.
    QVERIFY(box.accessibleDescription().startsWith(u"Spherical capacitor"));
    QCOMPARE(picture::shown(&box).size(), QSize(244, 195));
    // A picture its design does not describe is refused, the box unchanged.
    scratch.copyData(QStringLiteral("plates.jpg"));
    const qint64 sphere = box.pixmap().cacheKey();
    try {
        picture::load(&box, QStringLiteral("plates.jpg"));
        QFAIL("a picture without a description loaded");
    } catch (const ferrovane::Failure& failure) {
        QCOMPARE(QString::fromUtf8(failure.what()), QStringLiteral("No description of the picture \"plates.jpg\""));
    }
    QCOMPARE(box.pixmap().cacheKey(), sphere);
    QVERIFY(box.accessibleDescription().startsWith(u"Spherical capacitor"));
}

void FrameTest::keyboardRulesKeepToDesignedWindows_data() {
    QTest::addColumn<bool>("designed");
    QTest::newRow("control added to a designed window") << true;
    QTest::newRow("window without a design") << false;
}

// F4 opens the list linked to the focused control in a designed window, on
// a control it gains after its build too; a window built without a design
// keeps Qt's keys.
void FrameTest::keyboardRulesKeepToDesignedWindows() {
    QFETCH(bool, designed);
    ProbeWindow probe;
    QWidget plain;
    QWidget* window = designed ? &probe : &plain;
    QComboBox* list = designed ? probe.cobUnit : new QComboBox(&plain);
    list->addItem(QStringLiteral("km"));
    auto* control = new QPushButton(QStringLiteral("Pick"), window);
    keyboard::opensList(control, list);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    control->setFocus();

    QTest::keyClick(control, Qt::Key_F4);
    QCOMPARE(list->view()->isVisible(), designed);
    list->hidePopup();
}

// A box that is not shown yet shows, once shown, the picture file loaded
// into it before, or its built-in picture where the file failed to load.
void FrameTest::builtInPictureOfAHiddenBoxGivesWayToAFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("description");
    QTest::newRow("file loaded") << "sphere.jpg"
                                 << "Spherical capacitor";
    QTest::newRow("file missing") << "missing.jpg"
                                  << "Parallel-plate capacitor";
}

void FrameTest::builtInPictureOfAHiddenBoxGivesWayToAFile() {
    QFETCH(QString, file);
    QFETCH(QString, description);
    ScratchDir scratch;
    scratch.copyData(QStringLiteral("sphere.jpg"));
    QLabel box;
    box.resize(244, 195);
    box.setAttribute(Qt::WA_DontShowOnScreen);
    picture::describe(&box, kPictures);
    picture::showBuiltIn(&box, QStringLiteral(":/designed/calc.jpg"));
    try {
        picture::load(&box, file);
    } catch (const ferrovane::Failure&) {
    }
    box.show();
    QVERIFY(box.accessibleDescription().startsWith(description));
    if (description.startsWith(u"Spherical"))
        QCOMPARE(picture::shown(&box), imageIn(&box, file));
    else
        QCOMPARE(picture::shown(&box), imageOf(QStringLiteral(":/designed/calc.jpg")));
}

void FrameTest::editStylesSwitchAsAWhole() {
    QLineEdit box;
    setEditStyle(&box, EditStyle::Result);
    QVERIFY(box.isReadOnly());
    QCOMPARE(box.focusPolicy(), Qt::ClickFocus);
    QCOMPARE(box.palette().color(QPalette::Base), QColor(255, 251, 240));
    QCOMPARE(editStyle(&box), EditStyle::Result);

    setEditStyle(&box, EditStyle::Input);
    QVERIFY(!box.isReadOnly());
    QCOMPARE(box.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(box.palette().color(QPalette::Base), QApplication::palette(&box).color(QPalette::Base));
    QCOMPARE(editStyle(&box), EditStyle::Input);
}

// Runs at the dpi the environment gives (96, 120 and 144 in the test suite).
void FrameTest::scalesGeometryAndFonts() {
    ProbeWindow window;
    window.show();
    const double scale = design::scaleOf(&window);
    QCOMPARE(scale, window.screen()->logicalDotsPerInchY() / 120.0);
    qInfo("design scale %.2f", scale);
    auto px = [scale](int units) { return int(std::lround(units * scale)); };

    QCOMPARE(window.size(), QSize(px(400), px(300)));
    QCOMPARE(window.font().pixelSize(), px(17));
    QCOMPARE(window.stTitle->font().pixelSize(), px(20));
    QVERIFY(window.stTitle->font().bold());
    QCOMPARE(window.btCalc->font().pixelSize(), px(17));
    QVERIFY(window.btCalc->font().bold());
    QCOMPARE(window.edInput->geometry(), QRect(px(100), px(56), px(200) - px(100), px(87) - px(56)));
    QCOMPARE(window.imPicture->geometry(), QRect(px(10), px(136), px(254) - px(10), px(331) - px(136)));
    // The picture is drawn at its own size, never resampled, whatever the box's.
    QCOMPARE(window.imPicture->pixmap().deviceIndependentSize(), QSizeF(244, 195));
    QCOMPARE(window.cobUnit->currentText(), QStringLiteral("dm"));
    QCOMPARE(window.cobUnit->itemData(0, Qt::SizeHintRole).toSize().height(), px(23));
    window.cobUnit->addItem(QStringLiteral("km"));
    QCOMPARE(window.cobUnit->itemData(3, Qt::SizeHintRole).toSize().height(), px(23));
    QCOMPARE(window.edInput->objectName(), QStringLiteral("edInput"));
    QCOMPARE(window.edInput->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(window.edResult->isReadOnly());
    QVERIFY(!window.btCalc->autoDefault());
    QCOMPARE(window.edResult->nextInFocusChain(), window.edInput);

    // Rescaling starts again from design units, never from rounded pixels.
    design::rescale(&window);
    design::rescale(&window);
    QCOMPARE(window.edInput->geometry(), QRect(px(100), px(56), px(200) - px(100), px(87) - px(56)));
    QCOMPARE(window.stTitle->font().pixelSize(), px(20));
    QCOMPARE(window.imPicture->pixmap().deviceIndependentSize(), QSizeF(244, 195));
}

void FrameTest::rescalesOnAScreenOfAnotherDpi() {
    const auto [ordinary, dense] = ordinaryAndDenseScreens();
    if (!ordinary || !dense)
        QSKIP("needs screens of 96 and 144 dpi (the offscreen two_screens.json configuration)");
    ProbeWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(movedOnto(window, ordinary));
    QTRY_COMPARE(window.stTitle->font().pixelSize(), 16);
    QCOMPARE(popupRowFault(window.cobUnit, 2, 18), QString());

    QVERIFY(movedOnto(window, dense));
    QTRY_COMPARE(window.stTitle->font().pixelSize(), 24);
    // Controls with no height of their own follow the window's, bold or not.
    QCOMPARE(window.edInput->fontInfo().pixelSize(), 20);
    QCOMPARE(window.btCalc->fontInfo().pixelSize(), 20);
    // The drop-down's rows follow, though it was drawn on the other screen.
    QCOMPARE(popupRowFault(window.cobUnit, 2, 28), QString());
    QCOMPARE(window.edInput->geometry(), QRect(120, 67, 120, 37));
    QCOMPARE(window.size(), QSize(480, 360));
    QCOMPARE(window.imPicture->size(), QSize(293, 234));
    QCOMPARE(window.imPicture->pixmap().deviceIndependentSize(), QSizeF(244, 195));
}

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
