// Qt's line edit reports an empty run of attributes at every offset
// (box_text.h says which fault and which Qt versions).

#include "app/qt_faults/box_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QString>

namespace box_text {
namespace {

// A line edit as Qt presents it (QAccessibleLineEdit, which is private),
// but with one run of text attributes over its whole text.
class BoxInterface : public QAccessibleWidget,
                     public QAccessibleTextInterface,
                     public QAccessibleEditableTextInterface {
public:
    explicit BoxInterface(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // The caller gets a void* and treats it as the interface it asked for, so each cast first
    // moves the pointer to that base class's part of the object. Returning this unconverted would
    // make calls land in the wrong function table.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value is the box's text; the other kinds, such as name and description, come from the
    // plain widget interface.
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? box()->text() : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(int start, int end) const override { return box()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    // The end is exclusive: with "67" selected in "8.673" the box gives start 2 and length 2,
    // reported as 2 and 4. With nothing selected, or any index but 0, both are 0.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + box()->selectionLength();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // A line edit holds one selection at most, so adding one replaces what was selected.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    // From the caret's place, which follows the box's scrolling.
    QRect characterRect(int offset) const override {
        const QString text = box()->text();
        // The offset just after the last character has no rectangle either, which also keeps
        // text.at() below in range.
        if (offset < 0 || offset >= text.size())
            return {};
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(box()->font());
        const int cursor = box()->cursorPosition();
        // Measured from the caret to the character. In "8.673" with the caret at 3, offset 4 lies
        // the width of "7" to its right, and offset 1 the width of ".6" to its left.
        const int left = caret.x() + (offset >= cursor ? metrics.horizontalAdvance(text.mid(cursor, offset - cursor))
                                                       : -metrics.horizontalAdvance(text.mid(offset, cursor - offset)));
        const QRect place(left, caret.y(), metrics.horizontalAdvance(text.at(offset)), caret.height());
        return {box()->mapToGlobal(place.topLeft()), place.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // A line edit keeps its caret in view, so moving the caret is what scrolls; the end is not
    // used.
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        // No attribute is named; what matters is the range set above, 0 to 5 for "8.673".
        return {};
    }

    // This and the two below change a copy of the text and set it whole, so setText() also clears
    // the selection and the undo history and moves the caret to the end.
    void deleteText(int start, int end) override { box()->setText(box()->text().remove(start, end - start)); }
    void insertText(int offset, const QString& text) override { box()->setText(box()->text().insert(offset, text)); }
    void replaceText(int start, int end, const QString& text) override {
        box()->setText(box()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

}  // namespace

// Qt asks with the class names of an object from its own up through its base classes, so a
// subclass of QLineEdit is matched when its base's name comes. Null leaves the object to the next
// factory or to Qt; boxes that hide or mask their text go that way.
QAccessibleInterface* standIn(const QString& className, QObject* object) {
    auto* box = qobject_cast<QLineEdit*>(object);
    if (className != QLatin1String("QLineEdit") || !box || box->echoMode() != QLineEdit::Normal)
        return nullptr;
    // Qt keeps the interface and deletes it.
    return new BoxInterface(box);
}

}  // namespace box_text
