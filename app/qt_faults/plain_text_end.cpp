// Qt's accessibility interface for a QPlainTextEdit (QAccessiblePlainTextEdit,
// seen in Qt 6.4.2 and 6.8.2) puts a text cursor one past the end of the text
// when asked about the offset just after the last character; it is private, so
// this interface stands in for it whole (plain_text_end.h).
#include "app/qt_faults/plain_text_end.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFont>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace plain_text_end {
namespace {

// Presents the edit's document to screen readers by offsets from 0 to characterCount(). Offsets
// handed in are clamped by within() or checked against that range before a text cursor is placed,
// which is what keeps the offset after the last character valid. The three text-by-unit methods
// meet in unitAt(), and the three editing methods in replaceText().
class PlainTextInterface : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit PlainTextInterface(QPlainTextEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? edit()->toPlainText() : QAccessibleWidget::text(kind);
    }
    // A new value for a read-only edit is dropped, as replaceText() does with its changes.
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value)
            QAccessibleWidget::setText(kind, text);
        else if (!edit()->isReadOnly())
            edit()->setPlainText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        state.multiLine = true;
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        return state;
    }

    // The document holds one paragraph end more than the text: the cursor's
    // last place is the text's end.
    int characterCount() const override { return edit()->document()->characterCount() - 1; }
    // Qt marks a paragraph's end in selected text with its own separator character. Swapping it
    // one for one for a newline keeps lengths and offsets in step: in "ab\ncd", 1 to 4 gives
    // "b\nc".
    QString text(int start, int end) const override {
        QTextCursor range = cursorAt(start);
        range.setPosition(within(end), QTextCursor::KeepAnchor);
        return range.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }

    // Lines, words and characters as Qt finds them for its own interface.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        return unitAt(within(offset), boundary, start, end);
    }
    // Finds the unit at the offset, then the one holding the character just before its start. By
    // characters in "ab\ncd", offset 3 is the unit 3 to 4, so the answer is 2 to 3, the newline. A
    // unit starting at 0 has nothing before it.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        const auto unit = QAccessible::qAccessibleTextBoundaryHelper(cursorAt(offset), boundary);
        if (unit.first <= 0)
            return nothingAt(0, start, end);
        return unitAt(unit.first - 1, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        const auto unit = QAccessible::qAccessibleTextBoundaryHelper(cursorAt(offset), boundary);
        // A unit that reaches the text's end has none after it. By characters in "ab\ncd", offset
        // 3 leads to 4 to 5, "d", while offset 4 ends at 5 and gives an empty range there.
        if (unit.second >= characterCount())
            return nothingAt(characterCount(), start, end);
        return unitAt(unit.second, boundary, start, end);
    }

    int cursorPosition() const override { return edit()->textCursor().position(); }
    // The new cursor has no anchor apart from its position, so this also drops the selection.
    void setCursorPosition(int position) override { edit()->setTextCursor(cursorAt(position)); }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        const QTextCursor caret = edit()->textCursor();
        *start = *end = 0;
        if (index == 0 && caret.hasSelection()) {
            *start = caret.selectionStart();
            *end = caret.selectionEnd();
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index != 0)
            return;
        QTextCursor caret = edit()->textCursor();
        caret.clearSelection();
        // textCursor() returns a copy, so the change shows once it is set back.
        edit()->setTextCursor(caret);
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0)
            return;
        // The anchor stays at start and the caret goes to end, so an end before start selects
        // backwards.
        QTextCursor range = cursorAt(start);
        range.setPosition(within(end), QTextCursor::KeepAnchor);
        edit()->setTextCursor(range);
    }

    // Where the character is drawn, in screen coordinates, a paragraph's end
    // as wide as a space; none past the last one.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return {};
        const QTextCursor at = cursorAt(offset);
        const QTextBlock block = at.block();
        // The layout counts from the start of its paragraph, not of the document.
        const int inBlock = offset - block.position();
        const QTextLine line = block.layout()->lineForTextPosition(inBlock);
        // A paragraph without laid-out lines has no place to report.
        if (!line.isValid())
            return {};
        const QRect caret = edit()->cursorRect(at);
        // In "ab\ncd", offset 1 is within its line's two characters and gets the width of "b";
        // offset 2 is the paragraph's end, has no glyph to measure and gets a space's width.
        const int width = inBlock < line.textStart() + line.textLength()
                              ? qRound(line.cursorToX(inBlock + 1) - line.cursorToX(inBlock))
                              : QFontMetrics(edit()->font()).horizontalAdvance(u' ');
        // cursorRect() counts from the viewport, not from the edit with its frame, so the viewport
        // does the mapping.
        return {edit()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inView = edit()->viewport()->mapFromGlobal(point);
        // cursorForPosition() would give the nearest place even for a point outside, so such
        // points are answered with -1 first.
        return edit()->viewport()->rect().contains(inView) ? edit()->cursorForPosition(inView).position() : -1;
    }
    // As Qt's: moving the caret there would be heard.
    void scrollToSubstring(int, int) override {}

    // One run a paragraph, in the face the text is shown in; -2 asks at the
    // caret.
    QString attributes(int offset, int* start, int* end) const override {
        // A block's length counts its paragraph end. In "ab\ncd" the runs are 0 to 3 and 3 to 5:
        // the last block would end at 6, one past the text, without the minimum below.
        const QTextBlock block = cursorAt(offset == -2 ? cursorPosition() : offset).block();
        *start = block.position();
        *end = std::min(block.position() + block.length(), characterCount());
        const QFont face = edit()->document()->defaultFont();
        return QStringLiteral("font-family:\"%1\";font-weight:%2;font-style:%3;")
            .arg(face.family(), face.bold() ? QStringLiteral("bold") : QStringLiteral("normal"),
                 face.italic() ? QStringLiteral("italic") : QStringLiteral("normal"));
    }

    // Deleting is replacing by nothing, and inserting is replacing an empty range, so both share
    // the read-only check and the clamping.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly())
            return;
        // A cursor of its own, so the edit's selection is not used for the change. insertText()
        // replaces what the cursor has selected and can be undone: 3 to 5 of "ab\ncd" replaced by
        // "x" gives "ab\nx".
        QTextCursor range = cursorAt(start);
        range.setPosition(within(end), QTextCursor::KeepAnchor);
        range.insertText(text);
    }

private:
    QPlainTextEdit* edit() const { return static_cast<QPlainTextEdit*>(widget()); }

    // In "ab\ncd", -1 becomes 0 and 9 becomes 5, the last place a cursor can take. An empty
    // document still has one paragraph end, so the upper bound is at least 0.
    int within(int offset) const { return std::clamp(offset, 0, characterCount()); }
    // A new cursor on the document; the caret the user sees stays put until a caller hands this
    // one to setTextCursor().
    QTextCursor cursorAt(int offset) const {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(within(offset));
        return cursor;
    }

    // Reports the unit's bounds, the end exclusive, and returns the text between them, so that
    // range and text agree.
    QString unitAt(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const {
        const auto unit = QAccessible::qAccessibleTextBoundaryHelper(cursorAt(offset), boundary);
        *start = unit.first;
        *end = unit.second;
        return text(unit.first, unit.second);
    }
    // An empty range at the text's start or end, so that the caller's start and end are set even
    // when there is no unit.
    static QString nothingAt(int offset, int* start, int* end) {
        *start = *end = offset;
        return {};
    }
};

}  // namespace

// Both tests are needed: the name picks the step at which Qt asks for QPlainTextEdit itself, and
// the cast proves the object is one, which edit() relies on. Null leaves the object to other
// factories or to Qt.
QAccessibleInterface* standIn(const QString& className, QObject* object) {
    auto* edit = qobject_cast<QPlainTextEdit*>(object);
    if (className != QLatin1String("QPlainTextEdit") || !edit)
        return nullptr;
    return new PlainTextInterface(edit);
}

}  // namespace plain_text_end
