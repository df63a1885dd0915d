#include "app/result_view.h"

#include "app/rows.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace result_view {
namespace {

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int kTextMargin = 2;

// The box's frame as QLineEdit hands it to the style.
QStyleOptionFrame frameOption(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

// What QLineEdit draws the text in, inside its frame: it lays the text out
// kTextMargin pixels further in, but draws up to these edges.
QRect textContents(const QLineEdit* box, const QStyleOptionFrame& option) {
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
}

QRect textRoom(const QLineEdit* box, const QStyleOptionFrame& option) {
    return textContents(box, option).adjusted(kTextMargin, 0, -kTextMargin, 0);
}

// Whether the box draws the whole text, reckoned as QLineEdit does when it
// decides between aligning the text and scrolling it.
bool fits(const QLineEdit* box, const QString& text) {
    if (text.isEmpty())
        return true;
    const int used = static_cast<int>(std::lround(QFontMetricsF(box->font()).horizontalAdvance(text))) + 1;
    return used <= textRoom(box, frameOption(box)).width();
}

// A result wider than its box, shown from its beginning, would read as a
// smaller number: its right end gives way to an ellipsis, in the place and
// colour a right-aligned box draws one, after the last character that
// shows whole. Only while the box shows its beginning unselected; the text,
// its tooltip and what screen readers get stay whole.
bool showsCut(const QLineEdit* box) {
    return box->isReadOnly() && box->cursorPosition() == 0 && !box->hasSelectedText() && !fits(box, box->text());
}

void drawEllipsis(QLineEdit* box) {
    const QStyleOptionFrame option = frameOption(box);
    const QRect room = textRoom(box, option);
    const QFontMetricsF metrics(box->font());
    const QString ellipsis(QChar(0x2026));
    // Where QLineEdit puts the text it right-aligns, one pixel from the
    // room's right edge; the text's top is the cursor's.
    const qreal ellipsisLeft = room.right() - std::round(metrics.horizontalAdvance(ellipsis)) - 1;
    const int top = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().top();
    const QString text = box->text();
    qsizetype kept = 0;
    while (kept < text.size() && room.left() + metrics.horizontalAdvance(text.left(kept + 1)) <= ellipsisLeft - 1)
        ++kept;
    const qreal cut = std::ceil(room.left() + metrics.horizontalAdvance(text.left(kept)));

    const QRect contents = textContents(box, option);
    QPainter painter(box);
    painter.setClipRect(contents);
    painter.fillRect(QRectF(cut, contents.top(), contents.right() + 1 - cut, contents.height()),
                     option.palette.brush(QPalette::Base));
    painter.setFont(box->font());
    painter.setPen(option.palette.color(QPalette::Text));
    painter.drawText(QPointF(ellipsisLeft, top + metrics.ascent()), ellipsis);
}

// The unit alone: screen readers say the box's text before its description,
// and a box that held its text again would be heard with its value twice.
QString descriptionOf(const QLineEdit* box) {
    const QWidget* unit = rows::unitOf(box);
    QString unitText = unit ? rows::unitText(unit) : QString();
    // Screen readers leave out a description that the box's caption
    // already holds, as "Capacitor voltage (V)" holds "V".
    if (!unitText.isEmpty() && rows::captionOf(box).contains(unitText, Qt::CaseInsensitive))
        return QStringLiteral("unit ") + unitText;
    return unitText;
}

// A line edit scrolls its text so that the cursor stays in view, and
// setText() puts the cursor at the end; right-aligned, a text wider than
// the box would show its tail. A result box keeps its cursor at the
// beginning instead, except while the user works in it: there a click, the
// arrow keys or a selection move through the text as in any box, and
// leaving the box brings its beginning back.
void refresh(QLineEdit* box, bool textChanged) {
    const QString description = descriptionOf(box);
    if (box->accessibleDescription() != description)
        box->setAccessibleDescription(description);

    const bool result = box->isReadOnly();
    const QString tip = result && !fits(box, box->text()) ? box->text() : QString();
    if (box->toolTip() != tip)
        box->setToolTip(tip);
    if (result && (textChanged || !box->hasFocus()) && box->cursorPosition() != 0)
        box->setCursorPosition(0);
}

// A double-click selects a word, and to a line edit a number's separators
// end one: "3" of "3.578". In a result box, which holds one number, the
// selection is widened to the whole number, sign, separators and exponent,
// as far as the blanks around it (the characters the number reader trims,
// U+0020 and below; a group separator such as U+202F is none).
void selectWholeNumber(QLineEdit* box) {
    if (!box->hasSelectedText())
        return;
    const QString text = box->text();
    auto blank = [&text](qsizetype at) { return text.at(at).unicode() <= u' '; };
    qsizetype from = box->selectionStart();
    qsizetype to = box->selectionEnd();
    while (from > 0 && !blank(from - 1))
        --from;
    while (to < text.size() && !blank(to))
        ++to;
    // Selected from its end, so that the box shows the number's beginning.
    box->setSelection(static_cast<int>(to), static_cast<int>(from - to));
}

// Runs change without telling screen readers of it.
template <class Change>
void unheard(Change change) {
    const QAccessible::UpdateHandler telling = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    change();
    QAccessible::installUpdateHandler(telling);
}

// One watcher for every box and unit control: events that change how a box
// draws its text, or which control shows its unit.
class Watcher : public QObject {
public:
    using QObject::QObject;

    static Watcher* instance() {
        static Watcher* const watcher = new Watcher(qApp);
        return watcher;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            switch (event->type()) {
                case QEvent::Resize:
                case QEvent::FontChange:
                case QEvent::StyleChange:
                case QEvent::ReadOnlyChange:
                case QEvent::Show:
                    refresh(box, false);
                    break;
                case QEvent::Paint:
                    if (showsCut(box)) {
                        box->event(event);
                        drawEllipsis(box);
                        return true;
                    }
                    break;
                case QEvent::MouseButtonDblClick:
                    // The box's own double-click first: its word selected,
                    // and a third click in time selecting the whole text.
                    if (box->isReadOnly() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                        box->event(event);
                        selectWholeNumber(box);
                        return true;
                    }
                    break;
                case QEvent::FocusIn:
                    // Tab selects the box's text before Qt tells screen
                    // readers that the focus moved, and Orca, hearing the
                    // selection first, would say the value once more before
                    // the box. They ask for the selection with the focus.
                    unheard([box, event] { box->event(event); });
                    return true;
                case QEvent::FocusOut: {
                    // A result box left shows its beginning again, but not
                    // while the user has gone to another window or a menu,
                    // perhaps to paste what they selected here.
                    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                        break;
                    if (box->isReadOnly())
                        box->setCursorPosition(0);
                    break;
                }
                default:
                    break;
            }
            return false;
        }
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            unitChanged(static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void follow(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { refresh(box, true); });
    box->installEventFilter(Watcher::instance());
    refresh(box, false);
}

void followUnit(QWidget* unit) {
    if (auto* list = qobject_cast<QComboBox*>(unit))
        QObject::connect(list, &QComboBox::currentTextChanged, list, [list] { unitChanged(list); });
    unit->installEventFilter(Watcher::instance());
}

void unitChanged(const QWidget* unit) {
    if (QLineEdit* box = rows::boxOf(unit))
        refresh(box, false);
}

QString valueOf(const QLineEdit* box) {
    const QWidget* unit = rows::unitOf(box);
    const QString unitText = unit ? rows::unitText(unit) : QString();
    if (box->text().isEmpty() || unitText.isEmpty())
        return box->text().isEmpty() ? unitText : box->text();
    return box->text() + u' ' + unitText;
}

void update(QLineEdit* box) {
    refresh(box, false);
}

}  // namespace result_view
