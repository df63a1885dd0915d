#include "app/messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace messages {
namespace {

// How much of a very long quoted text the box shows on each side of the
// cut, so that the box always fits on the screen.
constexpr qsizetype kKeptEachSide = 100;
const QString kCut = QStringLiteral(" \u2026 ");

// The message with the middle of its quoted text (from its first to its
// last '"', or the whole message when it quotes nothing) cut out when that
// text is very long.
QString shortened(const QString& message) {
    qsizetype from = message.indexOf(u'"') + 1;
    qsizetype to = message.lastIndexOf(u'"');
    if (from == 0 || to < from) {
        from = 0;
        to = message.size();
    }
    if (to - from <= 2 * kKeptEachSide + kCut.size())
        return message;
    qsizetype headEnd = from + kKeptEachSide;
    if (message.at(headEnd - 1).isHighSurrogate())
        --headEnd;
    qsizetype tailFrom = to - kKeptEachSide;
    if (message.at(tailFrom).isLowSurrogate())
        ++tailFrom;
    return message.left(headEnd) + kCut + message.mid(tailFrom);
}

// A message box that stays within its screen. A line that cannot be broken
// at a blank makes Qt's box as wide as a small screen, leaving no room for
// the window's frame; such a box is narrowed to fit, frame and all.
class FittedBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QRect area = screen()->availableGeometry();
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const int room = area.width() - frame.left() - frame.right();
        if (width() <= room)
            return;
        setFixedSize(room, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(room) : height());
        move(area.left(),
             std::clamp(y(), area.top(), std::max(area.top(), area.bottom() + 1 - frameGeometry().height())));
    }
};

}  // namespace

void invalidData(QWidget* offendingBox, const QString& message) {
    offendingBox->setFocus(Qt::OtherFocusReason);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Invalid data"), message + u'!', QMessageBox::Ok,
                    offendingBox->window());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void unexpectedError(const QString& message) {
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QString whole = message;
    if (!whole.endsWith(u'.'))
        whole += u'.';
    const QString shown = shortened(whole);
    const QString text =
        shown + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");

    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    FittedBox box(QMessageBox::Critical, title, text, QMessageBox::NoButton, parent);
    // A quoted "<b>" is text the user typed, not a tag.
    box.setTextFormat(Qt::PlainText);
    // What was cut out stays at hand, to be read and copied.
    if (shown != whole)
        box.setDetailedText(whole);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* abort = box.addButton(QMessageBox::Abort);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    // Nothing is saved and nothing is open for writing, so the program can
    // end without unwinding the handler that failed.
    if (box.clickedButton() == abort)
        std::_Exit(0);
}

}  // namespace messages
