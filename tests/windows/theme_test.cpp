// The windows under a light and a dark theme (the Fusion style with either
// palette set on the application): result boxes stay cream with dark text,
// input boxes, captions, buttons and lists take the theme's colours, and
// every text stands out from its background by the contrast that WCAG asks
// of body text.
#include "app/edit_style.h"
#include "window_support/message_watch.h"
#include "window_support/scratch_dir.h"
#include "window_support/test_run.h"
#include "windows/ferrovane_u1/ferrovane_u1.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"
#include "windows/ferrovane_u4/ferrovane_u4.h"
#include "windows/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

const QColor kCream(255, 251, 240);
constexpr double kMinimumContrast = 4.5;

// WCAG 2 relative luminance of an sRGB colour.
double luminance(const QColor& color) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette lightPalette() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A dark palette as dark desktop themes give it: light text on dark grey.
QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(240, 240, 240);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

QPalette paletteNamed(const QString& name) {
    return name == u"dark" ? darkPalette() : lightPalette();
}

QList<QWidget*> programWindows() {
    return {fFerrovane, fCircuits, fDC, fHelp};
}

}  // namespace

class ThemeTest : public QObject, private TestRun {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void init();
    void cleanup();

    void editBoxesAreReadable_data();
    void editBoxesAreReadable();
    void captionsFollowTheTheme_data();
    void captionsFollowTheTheme();
    void resultBoxesStayCreamWhenTheThemeChanges_data();
    void resultBoxesStayCreamWhenTheThemeChanges();
    void switchedStylesTakeTheThemeInForce();
};

void ThemeTest::init() {
    beginRun({"plates.jpg", "dielectrics.txt"});
}

void ThemeTest::cleanup() {
    destroyWindows();
    QApplication::setPalette(lightPalette());
    endRun();
}

void ThemeTest::editBoxesAreReadable_data() {
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

// The theme is in force before the windows exist, as when the program starts.
void ThemeTest::editBoxesAreReadable() {
    QFETCH(QString, theme);
    const QPalette palette = paletteNamed(theme);
    QApplication::setPalette(palette);
    createWindows();
    int results = 0;
    int inputs = 0;
    for (QWidget* window : programWindows()) {
        window->show();
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            const QString name = box->objectName();
            const QColor base = box->palette().color(QPalette::Active, QPalette::Base);
            const QColor text = box->palette().color(QPalette::Active, QPalette::Text);
            if (editStyle(box) == EditStyle::Result) {
                ++results;
                QVERIFY2(base == kCream, qPrintable(name));
                QVERIFY2(luminance(text) < 0.05, qPrintable(name + " has no dark text"));
                QCOMPARE(box->palette().color(QPalette::Inactive, QPalette::Base), kCream);
            } else {
                ++inputs;
                QVERIFY2(base == palette.color(QPalette::Base), qPrintable(name));
                QVERIFY2(text == palette.color(QPalette::Text), qPrintable(name));
            }
            QVERIFY2(contrast(text, base) >= kMinimumContrast, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                                                              .arg(name, text.name(), base.name())
                                                                              .arg(contrast(text, base), 0, 'f', 2)));
        }
        window->hide();
    }
    QVERIFY(results > 0 && inputs > 0);
}

void ThemeTest::captionsFollowTheTheme_data() {
    editBoxesAreReadable_data();
}

void ThemeTest::captionsFollowTheTheme() {
    QFETCH(QString, theme);
    const QPalette palette = paletteNamed(theme);
    QApplication::setPalette(palette);
    createWindows();
    struct Roles {
        QPalette::ColorRole text;
        QPalette::ColorRole behind;
    };
    auto rolesOf = [](const QWidget* control) -> std::optional<Roles> {
        if (qobject_cast<const QLabel*>(control) || qobject_cast<const QRadioButton*>(control))
            return Roles{QPalette::WindowText, QPalette::Window};
        if (qobject_cast<const QPushButton*>(control) || qobject_cast<const QComboBox*>(control))
            return Roles{QPalette::ButtonText, QPalette::Button};
        if (qobject_cast<const QPlainTextEdit*>(control))
            return Roles{QPalette::Text, QPalette::Base};
        return std::nullopt;
    };
    int checked = 0;
    for (QWidget* window : programWindows()) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const std::optional<Roles> roles = rolesOf(control);
            if (!roles)
                continue;
            ++checked;
            const QString name = control->objectName();
            const QColor text = control->palette().color(roles->text);
            const QColor behind = control->palette().color(roles->behind);
            QVERIFY2(text == palette.color(roles->text), qPrintable(name));
            QVERIFY2(behind == palette.color(roles->behind), qPrintable(name));
            QVERIFY2(contrast(text, behind) >= kMinimumContrast, qPrintable(name));
        }
    }
    QVERIFY(checked > 0);
}

void ThemeTest::resultBoxesStayCreamWhenTheThemeChanges_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("light to dark") << "light"
                                   << "dark";
    QTest::newRow("dark to light") << "dark"
                                   << "light";
}

// A desktop may switch its theme while the program runs.
void ThemeTest::resultBoxesStayCreamWhenTheThemeChanges() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QApplication::setPalette(paletteNamed(from));
    createWindows();
    fDC->show();
    QVERIFY(QTest::qWaitForWindowExposed(fDC));
    const QPalette after = paletteNamed(to);
    QApplication::setPalette(after);
    QCoreApplication::processEvents();

    QCOMPARE(fDC->edV0->palette().color(QPalette::Base), kCream);
    QVERIFY(luminance(fDC->edV0->palette().color(QPalette::Text)) < 0.05);
    QCOMPARE(fDC->edVS->palette().color(QPalette::Base), after.color(QPalette::Base));
    QCOMPARE(fDC->edVS->palette().color(QPalette::Text), after.color(QPalette::Text));
    QCOMPARE(fDC->laVS->palette().color(QPalette::WindowText), after.color(QPalette::WindowText));
    // What is drawn, not only what the palette says: the middle of an empty
    // result box is cream, that of an input box the theme's base.
    const QImage drawn = fDC->grab().toImage();
    auto middle = [&](const QWidget* box) {
        return drawn.pixelColor(box->geometry().center() * drawn.devicePixelRatio());
    };
    QCOMPARE(middle(fDC->edV0), kCream);
    QCOMPARE(middle(fDC->edVS), after.color(QPalette::Base));
}

// Boxes switch between the styles while the program runs (the main window's
// voltage or charge option): each switch takes the theme then in force.
void ThemeTest::switchedStylesTakeTheThemeInForce() {
    createWindows();
    const QPalette dark = darkPalette();
    QApplication::setPalette(dark);
    // Widgets learn of a new application palette through posted events.
    QCoreApplication::processEvents();
    QLineEdit* box = fFerrovane->edParam5;
    QCOMPARE(editStyle(box), EditStyle::Result);
    setEditStyle(box, EditStyle::Input);
    QCOMPARE(box->palette().color(QPalette::Base), dark.color(QPalette::Base));
    QCOMPARE(box->palette().color(QPalette::Text), dark.color(QPalette::Text));
    setEditStyle(box, EditStyle::Result);
    QCOMPARE(box->palette().color(QPalette::Base), kCream);
    QVERIFY(luminance(box->palette().color(QPalette::Text)) < 0.05);
    QApplication::setPalette(lightPalette());
    QCoreApplication::processEvents();
    QCOMPARE(box->palette().color(QPalette::Base), kCream);
    // The rest of the box's palette still follows the theme.
    QCOMPARE(box->palette().color(QPalette::Highlight), lightPalette().color(QPalette::Highlight));
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
