#include "app/messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <cstdlib>

namespace messages {
namespace {

// A message may quote any bytes. Those that are no UTF-8 arrive as U+FFFD
// already; control characters, which a label shows as nothing (NUL) or
// turns into line breaks, are shown as U+FFFD too. A tab stays a blank.
QString readable(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control && c != u'\t')
            c = QChar::ReplacementCharacter;
    return text;
}

}  // namespace

void invalidData(QWidget* offendingBox, const QString& message) {
    offendingBox->setFocus(Qt::OtherFocusReason);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Invalid data"), message + u'!', QMessageBox::Ok,
                    offendingBox->window());
    box.exec();
}

void unexpectedError(const QString& message) {
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QString whole = readable(message);
    if (!whole.endsWith(u'.'))
        whole += u'.';
    const QString text =
        whole + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");

    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::NoButton, parent);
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
