/*
 * Runs Qt Test checks on a TfHelp window: its layout, fonts, text, scrolling, focus, closing and
 * what it answers to screen readers. Each test, and each data row of a test, gets a new window
 * under a plain QWidget, which takes the window down with it afterwards. The expected sizes are
 * written in design units and turned into pixels with the scale the window reports, so the checks
 * don't depend on the screen's resolution. Tests that need a laid-out or drawn window go through a
 * helper that waits until it is exposed.
 */
#include "app/design.h"
#include "window_support/message_watch.h"
#include "window_support/test_run.h"
#include "windows/ferrovane_u4/ferrovane_u4.h"
#include "windows/ferrovane_u4/help_font.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

// The help window on its own, owned by a stand-in for the main window.
class HelpWindowTest : public QObject, private TestRun {
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before every data row as well as before every plain test, so no row sees the scroll
    // position or visibility another one left.
    void init() {
        owner_ = std::make_unique<QWidget>();
        help_ = new TfHelp(owner_.get());
    }
    void cleanup() {
        // The help window is the owner's child and is deleted with it; help_ dangles from here
        // until the next init().
        owner_.reset();
        endRun();
    }

    void hiddenAtStart();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row that one adds.
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void helpTextBoxIsReadOnlyAndScrolls();
    void helpTextIsFixedWidthAtEveryScale();
    void helpFaceHasOneWidthWhateverTheDesktopOffers_data();
    void helpFaceHasOneWidthWhateverTheDesktopOffers();
    void underlinesAreAsWideAsTheirHeadings();
    void showsTheRewrittenText_data();
    void showsTheRewrittenText();
    void onlyCloseIsATabStop();
    void showingDoesNotBlockTheMainWindow();
    void closingOnlyHides_data();
    void closingOnlyHides();
    void keysLeaveItOpen_data();
    void keysLeaveItOpen();
    void typingChangesNothing();
    void screenReadersAreAnsweredUpToTheEnd_data();
    void screenReadersAreAnsweredUpToTheEnd();
    void screenReadersFindCharactersWhereTheyAreDrawn();

private:
    // Rounds to the nearest pixel: at a scale of 1.25 a font height of 17 is 21.25, so 21.
    int px(int units) const { return int(std::lround(units * design::scaleOf(help_))); }
    // Rounds the edges and takes the size as their difference, not the size by itself. At 1.25 a
    // left of 10 and a width of 206 give edges 13 (from 12.5) and 270, so the width is 257, where
    // rounding 257.5 directly would give 258. The far edge is left plus width because
    // QRect::right() is one less.
    QRect px(const QRect& units) const {
        return {px(units.left()), px(units.top()), px(units.left() + units.width()) - px(units.left()),
                px(units.top() + units.height()) - px(units.top())};
    }
    void showHelp() {
        help_->show();
        QVERIFY(QTest::qWaitForWindowExposed(help_));
    }

    std::unique_ptr<QWidget> owner_;
    // Not owning: owner_ deletes it as its parent.
    TfHelp* help_ = nullptr;
};

void HelpWindowTest::hiddenAtStart() {
    // init() only constructs the window and assigns nothing to fHelp, so this shows that
    // construction alone sets the global pointer.
    QCOMPARE(fHelp, help_);
    QVERIFY(!help_->isVisible());
    QVERIFY(!help_->isModal());
    QCOMPARE(help_->windowModality(), Qt::NonModal);
}

void HelpWindowTest::controlsAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<bool>("bold");
    QTest::newRow("title") << "StaticText1" << QRect(10, 10, 206, 30) << "Ferrovane help." << 20 << true;
    // The caption stays empty because the text box is neither a label nor a button, and only those
    // have their captions compared.
    QTest::newRow("help text") << "Memo1" << QRect(10, 56, 934, 432) << QString() << 17 << false;
    QTest::newRow("close button") << "btClose" << QRect(850, 500, 94, 31) << "Close" << 17 << false;
}

void HelpWindowTest::controlsAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, design);
    QFETCH(QString, caption);
    QFETCH(int, fontHeight);
    QFETCH(bool, bold);
    help_->show();
    auto* control = help_->findChild<QWidget*>(name);
    QVERIFY(control);
    // geometry() is relative to the parent, so comparing it with window coordinates holds only for
    // a direct child.
    QCOMPARE(control->parentWidget(), help_);
    const QRect expected = px(design);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), caption);
        // A label may grow to its text where the user's font is wider.
        QCOMPARE(control->geometry().topLeft(), expected.topLeft());
        QCOMPARE(control->height(), expected.height());
        QVERIFY(control->width() >= expected.width());
    } else {
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), caption);
        QCOMPARE(control->geometry(), expected);
    }
    QCOMPARE(control->font().pixelSize(), px(fontHeight));
    QCOMPARE(control->font().bold(), bold);
}

void HelpWindowTest::helpTextBoxIsReadOnlyAndScrolls() {
    QPlainTextEdit* memo = help_->Memo1;
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    showHelp();
    QVERIFY(memo->verticalScrollBar()->isVisible());
    // The policy keeps the bar visible even if all the text fits, so only a range above zero shows
    // that there is something to scroll.
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    // Wrapped at the box's width: nothing to scroll sideways.
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
}

// CTest runs this again under a desktop theme that offers a proportional
// face for fixed-width text, and says so here.
void HelpWindowTest::initTestCase() {
    // Without the variable there is nothing to check. With it, a theme that did not take effect
    // fails here, instead of letting the second run quietly repeat the first.
    if (const QString offered = qEnvironmentVariable("FERROVANE_OFFERED_FIXED_FACE"); !offered.isEmpty())
        QCOMPARE(QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), offered);
}

void HelpWindowTest::helpTextIsFixedWidthAtEveryScale() {
    showHelp();
    QPlainTextEdit* memo = help_->Memo1;
    const QString face = memo->font().family();
    if (QFontDatabase::hasFamily(QStringLiteral("Consolas")))
        QCOMPARE(face, QStringLiteral("Consolas"));
    // What the user sees, whatever the face claims about its own pitch.
    const QFontMetrics metrics(memo->font());
    // A narrow and a wide letter with the same advance: in a proportional face these two differ
    // clearly.
    QCOMPARE(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'M'));
    QCOMPARE(metrics.horizontalAdvance(u' '), metrics.horizontalAdvance(u'W'));
    QCOMPARE(memo->font().pixelSize(), px(17));

    // px() asks for the scale again on each call, so the size below is checked against whatever
    // scale is in force after this; the family must survive the change of size.
    design::rescale(help_);
    QCOMPARE(memo->font().family(), face);
    QCOMPARE(memo->font().pixelSize(), px(17));
}

void HelpWindowTest::helpFaceHasOneWidthWhateverTheDesktopOffers_data() {
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("kept");  // where there is no Consolas
    // A theme without fonts of its own hands out its sans face.
    QTest::newRow("proportional sans") << "DejaVu Sans" << false;
    QTest::newRow("proportional serif") << "DejaVu Serif" << false;
    // Qt substitutes some installed face for an unknown family without failing, so the name alone
    // says nothing about the widths.
    QTest::newRow("face not installed") << "No Such Face" << false;
    QTest::newRow("fixed-width face") << "Liberation Mono" << true;
}

void HelpWindowTest::helpFaceHasOneWidthWhateverTheDesktopOffers() {
    QFETCH(QString, offered);
    QFETCH(bool, kept);
    // The offered font is 10 points, the wanted height 13 pixels: the result must take the second
    // and drop the first.
    const QFont font = helpTextFont(QFont(offered, 10), 13);
    QCOMPARE(font.pixelSize(), 13);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(u'M');
    for (const QChar character : QStringView(u"i-= W.("))
        QVERIFY2(metrics.horizontalAdvance(character) == width,
                 qPrintable(QStringLiteral("'%1' in %2").arg(character).arg(QFontInfo(font).family())));
    // Consolas wins even over an offered fixed-width face. QFontInfo names the face really used,
    // while QFont would only repeat the one asked for. Where neither branch applies, the equal
    // widths above are the whole requirement.
    if (QFontDatabase::hasFamily(QStringLiteral("Consolas")))
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Consolas"));
    else if (kept)
        QCOMPARE(QFontInfo(font).family(), offered);
}

namespace {

// The columns of the ink drawn in the line of the help text that begins
// the block, in pixels of the screen; the block must be in view.
std::pair<int, int> inkColumns(QPlainTextEdit* memo, const QImage& drawn, int block) {
    // cursorRect() is in the viewport's logical pixels and the image in device pixels, hence the
    // ratio: a line from 20 to 40 covers rows 30 to 59 at 1.5.
    const QRect line = memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(block)));
    const double ratio = drawn.devicePixelRatio();
    // Starting values that any ink replaces; a line without ink returns the image's width and -1.
    int left = drawn.width();
    int right = -1;
    for (int y = int(line.top() * ratio); y < int(line.bottom() * ratio) && y < drawn.height(); ++y) {
        // The background is sampled from column 0 of the same row, so the text must not reach the
        // left edge of the viewport.
        const QColor behind = drawn.pixelColor(0, y);
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor color = drawn.pixelColor(x, y);
            // The absolute difference works for dark on light and light on dark; the threshold, on
            // a scale up to 255, leaves out the faint edges of smoothed glyphs.
            if (std::abs(color.lightness() - behind.lightness()) > 64) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

}  // namespace

// Each heading's line of dashes or equals signs ends under the heading's
// end, as drawn: what a proportional face would not do.
void HelpWindowTest::underlinesAreAsWideAsTheirHeadings() {
    showHelp();
    QPlainTextEdit* memo = help_->Memo1;
    const QStringList lines = memo->toPlainText().split(u'\n');
    // One character's width in device pixels, rounded up. The ends may differ by less than this,
    // since a letter and a dash don't fill their cells alike.
    const int cell = int(std::ceil(QFontMetricsF(memo->font()).horizontalAdvance(u'M') * memo->devicePixelRatioF()));
    int underlines = 0;
    // Starts at 1 because the heading is the line before. Plain text has one line per block, so i
    // is also the block number.
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // An empty line would equal a run of zero dashes, so it is ruled out first.
        if (line.isEmpty() || (line != QString(line.size(), u'-') && line != QString(line.size(), u'=')))
            continue;
        ++underlines;
        QTextCursor cursor(memo->document()->findBlockByNumber(i));
        // Scrolls the underline to the middle, bringing its heading into view too. This has to
        // come before the grab, and nothing may scroll between the grab and inkColumns(), which
        // looks up the lines' current positions.
        memo->setTextCursor(cursor);
        memo->centerCursor();
        const QImage drawn = memo->viewport()->grab().toImage();
        const auto [headingLeft, headingRight] = inkColumns(memo, drawn, i - 1);
        const auto [left, right] = inkColumns(memo, drawn, i);
        QVERIFY2(std::abs(left - headingLeft) < cell && std::abs(right - headingRight) < cell,
                 qPrintable(QStringLiteral("\"%1\" drawn from %2 to %3, its underline from %4 to %5")
                                .arg(lines[i - 1])
                                .arg(headingLeft)
                                .arg(headingRight)
                                .arg(left)
                                .arg(right)));
    }
    // Keeps the loop from passing without having found the underlines to measure.
    QCOMPARE(underlines, 8);
}

void HelpWindowTest::showsTheRewrittenText_data() {
    QTest::addColumn<QString>("plain");
    for (const char* pattern : {"\u03B50", "r1", "r2", "C1", "C2", "C3", "V0", "10-12"})
        QTest::newRow(pattern) << QString::fromUtf8(pattern);
}

void HelpWindowTest::showsTheRewrittenText() {
    QFETCH(QString, plain);
    help_->show();
    const QString text = help_->Memo1->toPlainText();
    // Blocks are paragraphs, so wrapping doesn't change the count. Checked first, it also ensures
    // that index 24 below, the 25th line, exists.
    QCOMPARE(help_->Memo1->blockCount(), 42);
    QCOMPARE(text.split(u'\n').at(24),
             QStringLiteral(
                 "Permittivity of free space \u03B5\u2080 = 8.85 \u00D7 10\u207B\u00B9\u00B2 C\u00B2/N\u22C5m\u00B2"));
    QVERIFY2(!text.contains(plain), qPrintable(plain));
}

void HelpWindowTest::onlyCloseIsATabStop() {
    // Searches all descendants, so the text box's own viewport and scroll bars are held to the
    // rule too.
    for (QWidget* widget : help_->findChildren<QWidget*>())
        QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), widget == help_->btClose);
    QVERIFY(!help_->btClose->autoDefault());
    QVERIFY(!help_->btClose->isDefault());

    showHelp();
    help_->activateWindow();
    // focusWidget() reports a widget only while its window is active.
    QVERIFY(QTest::qWaitForWindowActive(help_));
    help_->btClose->setFocus();
    // With a single stop, Tab has to come round to the same button.
    QTest::keyClick(help_->btClose, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), help_->btClose);
}

void HelpWindowTest::showingDoesNotBlockTheMainWindow() {
    auto* edit = new QLineEdit(owner_.get());
    owner_->show();
    showHelp();
    QVERIFY(!QApplication::activeModalWidget());
    QTest::keyClicks(edit, QStringLiteral("2.5"));
    QCOMPARE(edit->text(), QStringLiteral("2.5"));
    QVERIFY(help_->isVisible());
}

void HelpWindowTest::closingOnlyHides_data() {
    QTest::addColumn<bool>("byButton");  // otherwise as the title-bar close button does
    QTest::newRow("Close button") << true;
    QTest::newRow("title-bar close") << false;
}

void HelpWindowTest::closingOnlyHides() {
    QFETCH(bool, byButton);
    // Becomes null if closing deletes the window, where help_ would be left dangling.
    QPointer<TfHelp> alive(help_);
    showHelp();
    const QString text = help_->Memo1->toPlainText();
    QScrollBar* scroll = help_->Memo1->verticalScrollBar();
    // Halfway differs from both ends, so a jump to the top or the bottom on reopening would show.
    scroll->setValue(scroll->maximum() / 2);
    const int scrolled = scroll->value();
    QVERIFY(scrolled > 0);

    // close() sends the same close event as the title bar and returns true only if the window
    // accepts it.
    if (byButton)
        QTest::mouseClick(help_->btClose, Qt::LeftButton);
    else
        QVERIFY(help_->close());
    QVERIFY(alive);
    QVERIFY(!help_->isVisible());

    showHelp();
    QCOMPARE(help_->Memo1->toPlainText(), text);
    QCOMPARE(scroll->value(), scrolled);
}

void HelpWindowTest::keysLeaveItOpen_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Escape in the text") << int(Qt::Key_Escape) << "Memo1";
    QTest::newRow("Escape on Close") << int(Qt::Key_Escape) << "btClose";
    QTest::newRow("Return on Close") << int(Qt::Key_Return) << "btClose";
    // Return and Enter are tried because a default button takes them as a click, which here would
    // hide the window.
    QTest::newRow("Enter on Close") << int(Qt::Key_Enter) << "btClose";
}

void HelpWindowTest::keysLeaveItOpen() {
    QFETCH(int, key);
    QFETCH(QString, focus);
    showHelp();
    // The key is sent straight to the named control, so the window needn't be active.
    QTest::keyClick(help_->findChild<QWidget*>(focus), Qt::Key(key));
    QVERIFY(help_->isVisible());
}

void HelpWindowTest::typingChangesNothing() {
    showHelp();
    const QString text = help_->Memo1->toPlainText();
    QTest::keyClicks(help_->Memo1, QStringLiteral("abc"));
    // Deleting and breaking a line change a text by other ways than typed letters do, so each is
    // tried.
    QTest::keyClick(help_->Memo1, Qt::Key_Backspace);
    QTest::keyClick(help_->Memo1, Qt::Key_Delete);
    QTest::keyClick(help_->Memo1, Qt::Key_Return);
    QCOMPARE(help_->Memo1->toPlainText(), text);
}

void HelpWindowTest::screenReadersAreAnsweredUpToTheEnd_data() {
    QTest::addColumn<bool>("fromEnd");
    QTest::addColumn<int>("offset");  // from the start, or from the end
    QTest::newRow("before the start") << false << -1;
    QTest::newRow("first character") << false << 0;
    QTest::newRow("last character") << true << -1;
    // Where the caret stands after the last character, and where Qt's own
    // bridge ends a range that takes in the last character.
    QTest::newRow("end of the text") << true << 0;
    QTest::newRow("past the end") << true << 1;
}

// Screen readers ask about every offset up to the end of the text, and
// flat review just past it: each is answered within the text, with the
// line it is on, and nothing written to the program's output.
void HelpWindowTest::screenReadersAreAnsweredUpToTheEnd() {
    QFETCH(bool, fromEnd);
    QFETCH(int, offset);
    showHelp();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(help_->Memo1)->textInterface();
    QVERIFY(text);
    const int length = text->characterCount();
    // Makes offsets index the same string that the expected pieces are cut from below.
    QCOMPARE(length, help_->Memo1->toPlainText().size());
    // The length is known only now: for 1000 characters, -1, 0 and 1 from the end become 999, 1000
    // and 1001.
    if (fromEnd)
        offset += length;
    // The pattern matches any warning with text in it, so from here on a single one fails the
    // test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

    const QString lines = help_->Memo1->toPlainText();
    // Everything after the last newline; without one, lastIndexOf() gives -1 and this is the whole
    // text.
    const QString line = fromEnd ? lines.mid(lines.lastIndexOf(u'\n') + 1) : QString();
    // Out of range on purpose, so that an answer which leaves them unset fails the check below.
    int start = -1;
    int end = -1;
    const QString heard = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
    QVERIFY2(0 <= start && start <= end && end <= length, qPrintable(QStringLiteral("%1 to %2").arg(start).arg(end)));
    QCOMPARE(heard, text->text(start, end));
    // Where the first line wraps depends on the font, so near the start only a prefix is required;
    // the space in it rules out an empty answer or a single word.
    if (fromEnd)
        QCOMPARE(heard, line);
    else
        QVERIFY2(lines.startsWith(heard) && heard.contains(u' '), qPrintable(heard));

    // Asks for the unit before, at and after the offset by each of these boundaries. A unit may be
    // empty, but its range must lie within the text and match what is returned.
    for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                QAccessible::ParagraphBoundary, QAccessible::LineBoundary}) {
        for (const auto& ask : {&QAccessibleTextInterface::textBeforeOffset, &QAccessibleTextInterface::textAtOffset,
                                &QAccessibleTextInterface::textAfterOffset}) {
            const QString unit = (text->*ask)(offset, boundary, &start, &end);
            QVERIFY2(0 <= start && start <= end && end <= length,
                     qPrintable(QStringLiteral("%1 to %2 by %3").arg(start).arg(end).arg(int(boundary))));
            QCOMPARE(unit, text->text(start, end));
        }
    }
    // The end is a valid place for the caret but has no character: with 1000 characters, 999 is
    // within and 1000 is not. Outside, both the text and the rectangle must be empty.
    const bool within = 0 <= offset && offset < length;
    QCOMPARE(text->text(offset, offset + 1), within ? lines.mid(offset, 1) : QString());
    QCOMPARE(!text->characterRect(offset).isEmpty(), within);
    text->attributes(offset, &start, &end);
    // The attribute range must enclose the nearest valid offset: -1 counts as 0, and one past the
    // end as the length.
    const int at = std::clamp(offset, 0, length);
    QVERIFY2(0 <= start && start <= at && at <= end && end <= length,
             qPrintable(QStringLiteral("%1 to %2").arg(start).arg(end)));
}

// Flat review reads the lines in view from where their characters are on
// the screen: the first character of each line in view lies below the one
// before, inside the text's box, after scrolling too.
void HelpWindowTest::screenReadersFindCharactersWhereTheyAreDrawn() {
    showHelp();
    QPlainTextEdit* memo = help_->Memo1;
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(memo)->textInterface();
    // In screen coordinates, as characterRect() answers in them.
    const QRect box(memo->viewport()->mapToGlobal(QPoint(0, 0)), memo->viewport()->size());
    for (const int scrolled : {0, memo->verticalScrollBar()->maximum()}) {
        memo->verticalScrollBar()->setValue(scrolled);
        // The character nearest the top left corner, then the start of its line as wrapped, which
        // needn't be the start of a paragraph.
        QTextCursor line = memo->cursorForPosition({0, 0});
        line.movePosition(QTextCursor::StartOfLine);
        int above = -1;
        // Ends at the first line whose bottom is cut off by the viewport, since only whole lines
        // are checked.
        for (int lines = 0; memo->viewport()->rect().contains(memo->cursorRect(line).bottomLeft()); ++lines) {
            const QRect first = text->characterRect(line.position());
            const QString where =
                QStringLiteral("line %1 in view, scrolled to %2: %3,%4 %5x%6 in a box at %7,%8 %9x%10")
                    .arg(lines)
                    .arg(scrolled)
                    .arg(first.x())
                    .arg(first.y())
                    .arg(first.width())
                    .arg(first.height())
                    .arg(box.x())
                    .arg(box.y())
                    .arg(box.width())
                    .arg(box.height());
            QVERIFY2(box.contains(first.center()) && first.top() > above, qPrintable(where));
            above = first.top();
            // On the last line Down doesn't move, and measuring the same line twice would fail the
            // check that each lies below the one before.
            if (!line.movePosition(QTextCursor::Down))
                break;
        }
    }
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
