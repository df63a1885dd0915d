#include "app/accessible.h"

#include "app/announce.h"
#include "app/first_show.h"
#include "app/qt_faults/box_text.h"
#include "app/qt_faults/list_popup.h"
#include "app/qt_faults/plain_text_end.h"
#include "app/rows.h"
#include "app/widget_state.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <utility>

namespace accessible {
namespace {

// The text of a control that only shows it: no caret, no selection, one
// run of attributes over the whole text, no offset under a point.
class ShownTextInterface : public QAccessibleTextInterface {
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// A pick-only drop-down list as Qt presents it (role, pop-up list as its one
// child, actions that open and close it, the current item as its value),
// but named after what it chooses. Qt's own interface for lists is private,
// so this stands in for it whole rather than wrapping it. The current item
// is also its read-only text: a screen reader reads a list's text as what it
// shows, and no longer finds the item in the name. It claims no expanded
// state: Qt never tells when the pop-up opens, and a screen reader that
// keeps the state it last heard would call a list collapsed as it opens.
class ListInterface : public QAccessibleWidget, public ShownTextInterface {
public:
    explicit ListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return name();
            case QAccessible::Value:
                return list()->currentText();
            case QAccessible::Accelerator:
                return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& action) const override {
        return isOpening(action) ? QComboBox::tr("Open the combo box selection popup") : QString();
    }
    void doAction(const QString& action) override {
        if (!isOpening(action))
            return;
        if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
            list_popup::opened(list());
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The current item as read-only text, with neither caret nor selection.
    QString text(int start, int end) const override { return list()->currentText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(list()->currentText().size()); }
    // The item where the list shows it, in screen coordinates, its
    // characters side by side across the field: a screen reader's review
    // of the screen finds the item there rather than the list's name.
    QRect characterRect(int offset) const override {
        const int count = characterCount();
        if (offset < 0 || offset >= count)
            return {};
        QStyleOptionComboBox option;
        option.initFrom(list());
        option.editable = false;
        const QRect field =
            list()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list());
        const int left = field.left() + field.width() * offset / count;
        const int right = field.left() + field.width() * (offset + 1) / count;
        return {list()->mapToGlobal(QPoint(left, field.top())), QSize(right - left, field.height())};
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    static bool isOpening(const QString& action) { return action == showMenuAction() || action == pressAction(); }

    // Asked for each time, so that it follows captions that change with the
    // calculation (the area's row becomes the inner radius's).
    QString name() const {
        if (QString named = QAccessibleWidget::text(QAccessible::Name); !named.isEmpty())
            return named;
        if (const QLineEdit* box = rows::boxOf(list()))
            if (const QString caption = rows::captionOf(box); !caption.isEmpty())
                return QStringLiteral("Unit of ") + caption;
        return list()->currentText();
    }
};

// A box's caption as Qt presents a label (static text, labelling the box),
// but as flat review should read its row: once. Orca reviews an empty box by
// its name, which is its caption, beside the caption itself; while the box
// is empty the caption has no text of its own. A caption that stands over
// its box is placed, for the review, on the box's line just before it, so
// that caption, value and unit are read as one line.
class CaptionInterface : public QAccessibleWidget, public ShownTextInterface {
public:
    explicit CaptionInterface(QLabel* caption, QLineEdit* box)
        : QAccessibleWidget(caption, QAccessible::StaticText), box_(box) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? heard() : QAccessibleWidget::text(kind);
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled)
            if (QAccessibleInterface* box = QAccessible::queryAccessibleInterface(box_))
                related.append({box, QAccessible::Labelled});
        return related;
    }

    QString text(int start, int end) const override { return heard().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(heard().size()); }
    QRect characterRect(int offset) const override {
        const QString text = heard();
        if (offset < 0 || offset >= text.size() || !box_)
            return {};
        const QFontMetrics metrics(caption()->font());
        const QRect room = caption()->contentsRect();
        QPoint origin = caption()->mapToGlobal(room.topLeft());
        const QRect box(box_->mapToGlobal(QPoint(0, 0)), box_->size());
        if (origin.y() + room.height() <= box.top())
            origin = {box.left() - metrics.horizontalAdvance(text + u' '), box.top()};
        return {origin + QPoint(metrics.horizontalAdvance(text.left(offset)), 0),
                QSize(metrics.horizontalAdvance(text.at(offset)), room.height())};
    }

private:
    QLabel* caption() const { return static_cast<QLabel*>(widget()); }
    QString heard() const { return box_ && !box_->text().isEmpty() ? caption()->text() : QString(); }

    QPointer<QLineEdit> box_;
};

// Asked for every label, and decided by its buddy, which a window gives its
// captions after creating them (followCaptions).
QAccessibleInterface* captionInterface(const QString& className, QObject* object) {
    auto* caption = qobject_cast<QLabel*>(object);
    auto* box = caption ? qobject_cast<QLineEdit*>(caption->buddy()) : nullptr;
    if (className != QLatin1String("QLabel") || !box || caption->textFormat() == Qt::RichText)
        return nullptr;
    return new CaptionInterface(caption, box);
}

QAccessibleInterface* listInterface(const QString& className, QObject* object) {
    auto* list = qobject_cast<QComboBox*>(object);
    if (className != QLatin1String("QComboBox") || !list || list->isEditable())
        return nullptr;
    return new ListInterface(list);
}

}  // namespace

void nameLists() {
    // Qt asks the factories installed last first, so these come before Qt's
    // own, which the application installed when it was created.
    static const bool installed = [] {
        QAccessible::installFactory(listInterface);
        QAccessible::installFactory(box_text::standIn);
        QAccessible::installFactory(captionInterface);
        QAccessible::installFactory(plain_text_end::standIn);
        return true;
    }();
    Q_UNUSED(installed);
}

void followCaptions(QWidget* window) {
    for (QLabel* caption : window->findChildren<QLabel*>()) {
        auto* box = qobject_cast<QLineEdit*>(caption->buddy());
        if (!box)
            continue;
        // Qt made the label's interface as its caption was set, before it had
        // a buddy: the next one asked for is the caption's. Screen readers
        // that keep the window's children hear the one go and the other come.
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(caption)) {
            QAccessibleEvent gone(caption, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
            QAccessibleEvent come(caption, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&come);
        }
        // Screen readers keep the name they last heard.
        QObject::connect(box, &QLineEdit::textChanged, caption,
                         [caption, empty = box->text().isEmpty()](const QString& text) mutable {
                             if (std::exchange(empty, text.isEmpty()) == text.isEmpty())
                                 return;
                             QAccessibleEvent renamed(caption, QAccessible::NameChanged);
                             QAccessible::updateAccessibility(&renamed);
                         });
    }
}

namespace {

// The window is described by its heading, which labels the window: a screen
// reader that reads a window's labels of nothing in particular would read
// it again after the description.
void tieToWindow(QLabel* heading) {
    if (!heading->buddy())
        heading->setBuddy(heading->window());
    heading->window()->setAccessibleDescription(heading->text());
}

}  // namespace

void describeWindowBy(QLabel* heading) {
    stateOf(heading).heading = heading->text();
    QWidget* window = heading->window();
    if (!qobject_cast<QDialog*>(window)) {
        tieToWindow(heading);
        return;
    }
    // Screen readers read a dialog's labels of nothing in particular after
    // its title: the heading, left to label nothing, is heard there once. A
    // description would be heard twice by Orca 48, which presents it as the
    // dialog's text and again after it (Orca 43 once). A heading the dialog
    // gave a control to label by the time it is shown is told by the
    // description alone.
    first_show::onFirstShow(window, [heading] {
        if (heading->buddy())
            tieToWindow(heading);
    });
}

void captionChanged(QLabel* label) {
    // Screen readers do not read a caption or description that changes: a
    // new heading of a shown window is said.
    if (std::optional<QString>& heard = stateOf(label).heading; heard && *heard != label->text()) {
        heard = label->text();
        QWidget* window = label->window();
        if (!window->accessibleDescription().isEmpty())
            window->setAccessibleDescription(label->text());
        if (window->isVisible())
            announce::say(window, label->text());
    }
    if (!QAccessible::isActive() || !label->buddy())
        return;
    for (QComboBox* list : label->window()->findChildren<QComboBox*>())
        if (rows::boxOf(list) == label->buddy()) {
            QAccessibleEvent renamed(list, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
}

}  // namespace accessible
