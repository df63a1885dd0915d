// Every window on the screen it is run on (CTest runs this at 96, 120, 144
// and 192 dpi, offscreen and under Xvfb): geometry and fonts are the design
// scaled by the screen's dpi / 120, no two visible controls overlap unless
// the design lays one over the other, and no caption is cut off by its
// control. The windows are looked at in each arrangement a user can bring
// about, with results written, since captions change and grow at run time.
#include "app/design.h"
#include "app/picture.h"
#include "app/widget_state.h"
#include "window_support/drawn_list.h"
#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"
#include "window_support/test_run.h"
#include "windows/ferrovane_u1/ferrovane_u1.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"
#include "windows/ferrovane_u4/ferrovane_u4.h"
#include "windows/windows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

namespace {

// The builder keeps each control's design on the control itself.

int px(int units, double scale) {
    return static_cast<int>(std::lround(units * scale));
}

// Edges are scaled, not sizes, as the builder does.
QRect scaled(const QRect& units, double scale) {
    const int left = px(units.left(), scale);
    const int top = px(units.top(), scale);
    return {left, top, px(units.left() + units.width(), scale) - left, px(units.top() + units.height(), scale) - top};
}

bool growsToItsCaption(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->pixmap().isNull();
    return qobject_cast<const QRadioButton*>(control);
}

// What a text needs and what its control leaves it, when it does not fit.
QString tooSmall(const QWidget* control, const QString& text, QSize needed, QSize room) {
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
        .arg(control->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The room a button's style leaves its caption: beside a radio button's
// mark, inside a push button's frame (a style's minimum button width is no
// cut caption).
QSize captionRoom(const QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(contents, &option, button).size();
}

// Why a control's text does not fit it, or nothing.
QString cutOff(QWidget* control) {
    const QFontMetrics metrics = control->fontMetrics();
    if (auto* radio = qobject_cast<QRadioButton*>(control))
        return tooSmall(radio, radio->text(), metrics.size(Qt::TextShowMnemonic, radio->text()),
                        captionRoom(radio, QStyle::SE_RadioButtonContents));
    if (auto* button = qobject_cast<QPushButton*>(control))
        return tooSmall(button, button->text(), metrics.size(Qt::TextShowMnemonic, button->text()),
                        captionRoom(button, QStyle::SE_PushButtonContents));
    // A picture box cuts its picture off by design (checked with the scaling).
    if (auto* label = qobject_cast<QLabel*>(control); label && label->pixmap().isNull())
        return tooSmall(label, label->text(), label->sizeHint(), label->size());
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QSize room =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).size();
        for (int i = 0; i < list->count(); ++i) {
            const QString item = list->itemText(i);
            if (QString cut = tooSmall(list, item, {metrics.horizontalAdvance(item), metrics.height()}, room);
                !cut.isEmpty())
                return cut;
        }
        return {};
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QSize room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).size();
        return tooSmall(box, QStringLiteral("a line of text"), {0, metrics.height()}, room);
    }
    return {};
}

// Where a control draws, for the overlap check. On Windows, whose font
// engines hint each glyph's advance to whole pixels (Qt's FreeType engine
// there too), a caption grown to its text can be a pixel wider than the
// room its design leaves, though its text draws nothing in that pixel: a
// caption there takes up the span of its text's ink, elsewhere its
// control's rectangle.
QRect occupied(const QWidget* control) {
#ifdef Q_OS_WIN
    if (const auto* label = qobject_cast<const QLabel*>(control); label && growsToItsCaption(label)) {
        const QFontMetrics metrics = label->fontMetrics();
        const QRect text = QStyle::alignedRect(
            label->layoutDirection(), QStyle::visualAlignment(label->layoutDirection(), label->alignment()),
            {metrics.horizontalAdvance(label->text()), label->height()}, label->contentsRect());
        const QRect ink = metrics.boundingRect(label->text());
        QRect area = label->geometry();
        area.setLeft(label->x() + text.left() + ink.left());
        area.setRight(label->x() + text.left() + ink.right());
        return area;
    }
#endif
    return control->geometry();
}

struct Arrangement {
    const char* tag;
    std::function<QWidget*()> bringAbout;  // returns the window to look at
};

// The main window after a click on one of its buttons or menu items.
template <auto Control>
QWidget* mainWindowAfter() {
    if constexpr (std::is_same_v<decltype(Control), QAction * TfFerrovane::*>)
        (fFerrovane->*Control)->trigger();
    else
        (fFerrovane->*Control)->click();
    return fFerrovane;
}

QWidget* mainWindowCalculated() {
    fFerrovane->edParam0->setText(QStringLiteral("1"));
    fFerrovane->edParam1->setText(QStringLiteral("1"));
    fFerrovane->edParam3->setText(QStringLiteral("1"));
    fFerrovane->edParam7->setText(QStringLiteral("10"));
    fFerrovane->btCalc->click();
    return fFerrovane;
}

// Whole numbers only, so that the arrangements read in every locale.
const Arrangement kArrangements[] = {
    {"main window, parallel plates", [] { return static_cast<QWidget*>(fFerrovane); }},
    {"main window, interleaved plates", mainWindowAfter<&TfFerrovane::rbCapacitor2>},
    {"main window, spherical", mainWindowAfter<&TfFerrovane::rbCapacitor3>},
    {"main window, cylindrical", mainWindowAfter<&TfFerrovane::rbCapacitor4>},
    {"main window, given dielectric", mainWindowAfter<&TfFerrovane::mCalcCapacitance2>},
    {"main window, charge typed", mainWindowAfter<&TfFerrovane::mOptionsInputQ>},
    {"main window, calculated", [] { return mainWindowCalculated(); }},
    {"series/parallel", [] { return static_cast<QWidget*>(fCircuits); }},
    {"series/parallel, series calculated",
     [] {
         fCircuits->rbSeries->click();
         fCircuits->edCapacitance1->setText(QStringLiteral("1"));
         fCircuits->edCapacitance2->setText(QStringLiteral("1"));
         fCircuits->btCalc->click();
         return static_cast<QWidget*>(fCircuits);
     }},
    {"charge/discharge", [] { return static_cast<QWidget*>(fDC); }},
    {"charge/discharge, discharge calculated",
     [] {
         fDC->rbDischarge->click();
         fDC->edVS->setText(QStringLiteral("12"));
         fDC->edR->setText(QStringLiteral("1"));
         fDC->edC->setText(QStringLiteral("470"));
         fDC->edT->setText(QStringLiteral("1"));
         fDC->btCalc->click();
         return static_cast<QWidget*>(fDC);
     }},
    {"help", [] { return static_cast<QWidget*>(fHelp); }},
};

}  // namespace

class ScreensTest : public QObject, private TestRun {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scalesByTheScreensDpi_data();
    void scalesByTheScreensDpi();
    void nothingOverlapsOrIsCut_data();
    void nothingOverlapsOrIsCut();
    void listsDrawTheirRowsAsDesigned_data();
    void listsDrawTheirRowsAsDesigned();

private:
    QWidget* arrange();
};

void ScreensTest::initTestCase() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    qInfo("logical dpi %.1f, device-pixel ratio %.2f", screen->logicalDotsPerInchY(), screen->devicePixelRatio());
}

void ScreensTest::init() {
    beginRun({"plates.jpg", "interleaved.jpg", "sphere.jpg", "cylinder.jpg", "parallel.jpg", "series.jpg", "charge.jpg",
              "discharge.jpg", "dielectrics.txt"});
    createWindows();
}

void ScreensTest::cleanup() {
    destroyWindows();
    endRun();
}

QWidget* ScreensTest::arrange() {
    QFETCH(int, arrangement);
    QWidget* window = kArrangements[arrangement].bringAbout();
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void ScreensTest::scalesByTheScreensDpi_data() {
    QTest::addColumn<int>("arrangement");
    for (int i = 0; i < int(std::size(kArrangements)); ++i)
        QTest::newRow(kArrangements[i].tag) << i;
}

void ScreensTest::scalesByTheScreensDpi() {
    QWidget* window = arrange();
    QVERIFY(window);
    const double scale = design::scaleOf(window);
    QCOMPARE(scale, window->screen()->logicalDotsPerInchY() / 120.0);
    // On a dense screen Qt's device-pixel ratio does the rest: in pixels of
    // the screen, a design unit is always dpi / 120 of them.
    if (const int dpi = qEnvironmentVariableIntValue("FERROVANE_SCREEN_DPI"))
        QCOMPARE(scale * window->devicePixelRatio(), dpi / 120.0);

    const int windowFont = stateOf(window).fontHeight.value();
    QCOMPARE(window->font().pixelSize(), px(windowFont, scale));
    const QSize client = stateOf(window).clientSize.value();
    auto* main = qobject_cast<QMainWindow*>(window);
    QCOMPARE((main ? main->centralWidget() : window)->size(),
             QSize(px(client.width(), scale), px(client.height(), scale)));

    int controls = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const std::optional<QRect> design = stateOf(control).geometry;
        if (!design || control->window() != window)  // the windows it owns are looked at when shown
            continue;
        ++controls;
        const QString name = control->objectName();
        const QRect expected = scaled(*design, scale);
        const QRect actual = control->geometry();
        QVERIFY2(actual.topLeft() == expected.topLeft() && actual.height() == expected.height(), qPrintable(name));
        if (growsToItsCaption(control))
            QVERIFY2(actual.width() >= expected.width(), qPrintable(name));
        else
            QVERIFY2(actual.width() == expected.width(), qPrintable(name));
        const int fontHeight = stateOf(control).fontHeight.value_or(windowFont);
        // A picture is drawn at its own size and cut off at the box's edges; its
        // drawing lies in its top-left 80 %, which a box keeps down to 96 dpi.
        if (auto* box = qobject_cast<QLabel*>(control); box && !box->pixmap().isNull()) {
            const QSize own = picture::shown(box).size();
            QVERIFY2(box->pixmap().size() == own && box->pixmap().devicePixelRatio() == box->devicePixelRatioF(),
                     qPrintable(name + " shows its picture resampled"));
            const QSize drawn = box->pixmap().deviceIndependentSize().toSize();
            QVERIFY2(box->width() >= drawn.width() * 4 / 5 && box->height() >= drawn.height() * 4 / 5,
                     qPrintable(name + " cuts into its picture's drawing"));
        }
        QVERIFY2(control->font().pixelSize() == px(fontHeight, scale),
                 qPrintable(QStringLiteral("%1: font of %2 pixels").arg(name).arg(control->font().pixelSize())));
    }
    QVERIFY(controls > 0);
}

void ScreensTest::nothingOverlapsOrIsCut_data() {
    scalesByTheScreensDpi_data();
}

void ScreensTest::nothingOverlapsOrIsCut() {
    QWidget* window = arrange();
    QVERIFY(window);
    QList<QWidget*> shown;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (stateOf(control).geometry && control->isVisibleTo(window))
            shown << control;

    QStringList faults;
    for (QWidget* control : shown)
        if (const QString cut = cutOff(control); !cut.isEmpty())
            faults << cut;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown[i];
            QWidget* b = shown[j];
            const bool designedOver = stateOf(a).geometry->intersects(*stateOf(b).geometry);
            if (occupied(a).intersects(occupied(b)) && !designedOver)
                faults << QStringLiteral("%1 (%2,%3 %4x%5) overlaps %6 (%7,%8 %9x%10)")
                              .arg(a->objectName())
                              .arg(a->x())
                              .arg(a->y())
                              .arg(a->width())
                              .arg(a->height())
                              .arg(b->objectName())
                              .arg(b->x())
                              .arg(b->y())
                              .arg(b->width())
                              .arg(b->height());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void ScreensTest::listsDrawTheirRowsAsDesigned_data() {
    scalesByTheScreensDpi_data();
}

// What the drop-downs draw: rows of 23 design units, their text centred.
void ScreensTest::listsDrawTheirRowsAsDesigned() {
    QWidget* window = arrange();
    QVERIFY(window);
    const int rowHeight = px(23, design::scaleOf(window));
    QStringList faults;
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        // The last row the drop-down shows without scrolling: all the rows
        // above it take their part in where it is drawn.
        const int row = std::min(list->count(), list->maxVisibleItems()) - 1;
        if (list->isVisibleTo(window))
            if (QString fault = popupRowFault(list, row, rowHeight); !fault.isEmpty())
                faults << fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
