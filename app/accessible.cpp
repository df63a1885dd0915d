#include "app/accessible.h"

#include "app/announce.h"
#include "app/first_show.h"
#include "app/qt_faults/plain_text_end.h"
#include "app/rows.h"
#include "app/visible_state.h"
#include "app/widget_state.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <memory>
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
            listOpened(list());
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

// A line edit as Qt presents it (Qt 6.4's QAccessibleLineEdit, which is
// private), but with one run of text attributes over its whole text. Qt's
// own reports an empty run at every offset, from which Orca, which reads a
// line by its runs, reads a box's value one character short ("8.67" for
// "8.673") whenever the box gets the focus.
class BoxInterface : public QAccessibleWidget,
                     public QAccessibleTextInterface,
                     public QAccessibleEditableTextInterface {
public:
    explicit BoxInterface(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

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
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + box()->selectionLength();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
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
        if (offset < 0 || offset >= text.size())
            return {};
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(box()->font());
        const int cursor = box()->cursorPosition();
        const int left = caret.x() + (offset >= cursor ? metrics.horizontalAdvance(text.mid(cursor, offset - cursor))
                                                       : -metrics.horizontalAdvance(text.mid(offset, cursor - offset)));
        const QRect place(left, caret.y(), metrics.horizontalAdvance(text.at(offset)), caret.height());
        return {box()->mapToGlobal(place.topLeft()), place.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void deleteText(int start, int end) override { box()->setText(box()->text().remove(start, end - start)); }
    void insertText(int offset, const QString& text) override { box()->setText(box()->text().insert(offset, text)); }
    void replaceText(int start, int end, const QString& text) override {
        box()->setText(box()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* boxInterface(const QString& className, QObject* object) {
    auto* box = qobject_cast<QLineEdit*>(object);
    if (className != QLatin1String("QLineEdit") || !box || box->echoMode() != QLineEdit::Normal)
        return nullptr;
    return new BoxInterface(box);
}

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

// Between closing one menu of the bar and opening the next, Qt gives the
// focus back to the window's focused control for a moment, and screen
// readers hear that control last: the menu just opened goes unheard. Nor
// does Qt tell them anything when a submenu closes and its menu has the
// focus again. Once a menu has opened or closed, the item chosen in the
// innermost open menu is the focus again, and a menu of the bar that opened
// with an item chosen is said by its title: a screen reader names no menu
// it finds an item in, and passes over a focus on the title that another
// focus follows at once.
//
// Orca 48 reads the keys from the display itself, beside the program. When
// the window that an item opens has taken the focus before Orca has handled
// the key that chose the item, Orca takes that window's focused control for
// its focus unsaid and passes over the control's own focus event: the box a
// window opens on goes unheard. So while a screen reader listens, the key
// that chooses such an item reaches the menu a tenth of a second later: Orca
// asks about a key within a millisecond or so, and is told of the old window.
// The window's control that the closing menu then gives the focus back to
// for a moment is not told. Other items are chosen at once: held, the
// heading that a new calculation says went unheard by Orca 43.
constexpr char kOpensWindow[] = "ferrovaneOpensWindow";

class MenuFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && event->type() == QEvent::KeyPress && holdsBack(menu, static_cast<QKeyEvent*>(event)))
            return true;
        if (menu && event->type() == QEvent::Show)
            opened_ = menu;
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !pending_ && menu) {
            pending_ = true;
            QMetaObject::invokeMethod(this, &MenuFollower::focusChosenItem, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static constexpr int kHeldMs = 100;

    bool holdsBack(QMenu* menu, const QKeyEvent* key) {
        const bool chooses = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        QAction* item = menu->activeAction();
        if (key == passing_ || !chooses || !item || !item->property(kOpensWindow).toBool() || !QAccessible::isActive())
            return false;
        std::shared_ptr<QKeyEvent> held(key->clone());
        QTimer::singleShot(kHeldMs, menu, [this, menu, item = QPointer<QAction>(item), held] {
            if (!menu->isVisible() || menu->activeAction() != item)
                return;
            passing_ = held.get();
            visible_state::passOverFocusIn(static_cast<QWidget*>(parent()));
            QCoreApplication::sendEvent(menu, held.get());
            passing_ = nullptr;
        });
        return true;
    }

    void focusChosenItem() {
        pending_ = false;
        const QMenu* opened = std::exchange(opened_, nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* item = menu ? menu->activeAction() : nullptr;
        if (!item || !announce::heard())
            return;
        QAccessibleEvent focus(menu, QAccessible::Focus);
        focus.setChild(static_cast<int>(menu->actions().indexOf(item)));
        QAccessible::updateAccessibility(&focus);
        if (menu == opened && qobject_cast<QMenuBar*>(menu->parentWidget()))
            announce::say(menu->window(), menu->title());
    }

    bool pending_ = false;
    const QKeyEvent* passing_ = nullptr;
    QPointer<QMenu> opened_;
};

}  // namespace

void followMenus(QWidget* window) {
    auto* follower = new MenuFollower(window);
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        // Named after its title, which Qt leaves out, so that a screen
        // reader can tell which menu an item is in.
        menu->setAccessibleName(menu->title());
        menu->installEventFilter(follower);
    }
}

void opensWindow(QAction* item) {
    item->setProperty(kOpensWindow, true);
}

void nameLists() {
    // Qt asks the factories installed last first, so this one comes before
    // Qt's own, which the application installed when it was created.
    static const bool installed = [] {
        QAccessible::installFactory(listInterface);
        QAccessible::installFactory(boxInterface);
        QAccessible::installFactory(captionInterface);
        QAccessible::installFactory(qt_faults::plainTextInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void listOpened(QComboBox* list) {
    // Qt makes the list's current item current before its pop-up has the
    // focus, and tells screen readers of the item only when it changes:
    // they hear a list that opens without the item it is on.
    QMetaObject::invokeMethod(
        list,
        [list] {
            QAbstractItemView* items = list->view();
            if (!announce::heard() || !items->isVisible() || !items->currentIndex().isValid())
                return;
            QAccessibleEvent focus(items, QAccessible::Focus);
            focus.setChild(items->currentIndex().row());
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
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
