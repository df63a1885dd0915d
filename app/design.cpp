#include "app/design.h"

#include "app/accessible.h"
#include "app/edit_style.h"
#include "app/first_show.h"
#include "app/keyboard.h"
#include "app/picture.h"
#include "app/qt_faults/bridge_warnings.h"
#include "app/qt_faults/inherited_fonts.h"
#include "app/qt_faults/menus.h"
#include "app/qt_faults/modal.h"
#include "app/qt_faults/undo_history.h"
#include "app/qt_faults/visible_state.h"
#include "app/result_view.h"
#include "app/spoken.h"
#include "app/widget_state.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace design {
namespace {

constexpr int kListItemHeight = 23;

int scaled(int units, double scale) {
    return static_cast<int>(std::lround(units * scale));
}

// Edges are scaled rather than sizes, so that controls that touch in the
// design still touch on the screen.
QRect scaled(const QRect& units, double scale) {
    const int left = scaled(units.left(), scale);
    const int top = scaled(units.top(), scale);
    return {left, top, scaled(units.left() + units.width(), scale) - left,
            scaled(units.top() + units.height(), scale) - top};
}

void setFontHeight(QWidget* widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(std::max(1, pixels));
    widget->setFont(font);
}

void setItemHeights(QComboBox* list, int first, int last, double scale) {
    const QSize item(0, scaled(kListItemHeight, scale));
    for (int i = first; i <= last; ++i)
        list->setItemData(i, item, Qt::SizeHintRole);
}

// The design's unit lists are narrow, and styles draw a list's drop-down
// arrow at a fixed width: at 96 dpi that would leave "mV" or "MΩ" too
// little room. Below the design's own scale the arrow is scaled with the
// window, so that it takes the share of the list it takes at 120 dpi.
//
// Styles whose lists drop down as a menu (Fusion among them) size the
// menu's rows themselves and pass over the items' size hints; the rows are
// given the design's height here. Styles that drop down an item view take
// it from the size hints (setItemHeights).
//
// The wheel over a closed list changes nothing, as in styles that leave
// wheel scrolling out: an item is chosen only when the user picks it, never
// by a wheel turned to scroll past (the windows do not scroll, so the turn is
// lost). Inside an open drop-down the wheel scrolls its items as ever.
//
// It is the program's one style, set before the first window creates its
// controls: a style of a list's own would make the list build its drop-down
// at once, and it changes nothing but lists.
class ListStyle : public QProxyStyle {
public:
    static void setForProgram() {
        if (!dynamic_cast<ListStyle*>(QApplication::style()))
            QApplication::setStyle(new ListStyle);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox || !widget || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return rect;
        const double scale = scaleOf(widget->window());
        if (scale >= 1)
            return rect;
        const int arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget).width();
        const int freed = arrow - scaled(arrow, scale);
        if (part == SC_ComboBoxArrow)
            rect.setLeft(rect.left() + freed);
        else
            rect.setRight(rect.right() + freed);
        return rect;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_AllowWheelScrolling)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_MenuItem && qobject_cast<const QComboBox*>(widget))
            size.setHeight(scaled(kListItemHeight, scaleOf(widget->window())));
        return size;
    }
};

// The layouts were drawn for a face of Segoe UI's or Arial's widths; the
// usual Linux faces are wider and would push captions under the boxes
// beside them. The first installed face of the list is taken, the desktop's
// own where there is none. Those not installed are left out, once: the font
// matching would otherwise ask fontconfig for stand-ins of each missing face
// for every font and script.
QStringList designedFaces() {
    static const QStringList installed = [] {
        const QStringList families = QFontDatabase::families();
        QStringList faces;
        for (const char* face : {"Segoe UI", "Liberation Sans", "Arimo", "Nimbus Sans", "Helvetica", "Arial"})
            if (families.contains(QLatin1String(face), Qt::CaseInsensitive))
                faces << QString::fromLatin1(face);
        return faces;
    }();
    return installed;
}

void resizeWindow(QWidget* window, double scale) {
    const QSize client = stateOf(window).clientSize.value_or(QSize());
    int menuHeight = 0;
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget())
        menuHeight = main->menuWidget()->sizeHint().height();
    window->resize(scaled(client.width(), scale), scaled(client.height(), scale) + menuHeight);
}

bool growsToItsCaption(const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    return (label && label->pixmap().isNull() && !label->text().isEmpty()) ||
           qobject_cast<const QRadioButton*>(control);
}

// A window that is scaled only when first shown measures its captions as
// designed, the first time: a caption its creation handler changed before
// ("C₁" for "C1") keeps the width the designed caption needs, as it does in a
// window scaled before its creation handler runs.
template <class Captioned>
int designedWidth(Captioned* control, const QString& caption) {
    if (control->text() == caption)
        return control->sizeHint().width();
    Captioned probe(caption);
    probe.setFont(control->font());
    return probe.sizeHint().width();
}

int captionWidth(QWidget* control) {
    WidgetState& state = stateOf(control);
    const std::optional<QString> designed = std::exchange(state.designedCaption, std::nullopt);
    if (!designed)
        return control->sizeHint().width();
    int width = 0;
    if (auto* label = qobject_cast<QLabel*>(control))
        width = designedWidth(label, *designed);
    else
        width = designedWidth(static_cast<QRadioButton*>(control), *designed);
    // A caption set through setCaption before grows to its own text too.
    if (std::exchange(state.captionGrown, false))
        width = std::max(width, control->sizeHint().width());
    return width;
}

void placeControl(QWidget* control, double scale) {
    const WidgetState& state = stateOf(control);
    if (state.fontHeight)
        setFontHeight(control, scaled(*state.fontHeight, scale));
    QRect geometry = scaled(state.geometry.value_or(QRect()), scale);
    // Captions grow to their text where the font is wider than the one the
    // window was designed with, instead of being cut off.
    if (growsToItsCaption(control))
        geometry.setWidth(std::max(geometry.width(), captionWidth(control)));
    control->setGeometry(geometry);
    if (auto* list = qobject_cast<QComboBox*>(control))
        setItemHeights(list, 0, list->count() - 1, scale);
    if (auto* label = qobject_cast<QLabel*>(control))
        picture::followScreen(label);
}

// The window's pictures at their own size in the pixels of its current
// screen.
void fitPictures(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (stateOf(label).geometry && label->window() == window)
            picture::followScreen(label);
}

// Follows the window to screens of another dpi, and to screens of another
// device-pixel ratio alone (outputs of another scale under Wayland, at 96
// dpi on each), where only the pictures change. Qt gives a window its
// QWindow only when it is first shown, so the connection is made then.
class ScreenFollower : public QObject {
public:
    explicit ScreenFollower(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window not scaled yet is scaled as Qt creates its native window,
        // the first step of its first showing, before its controls are shown
        // (showing its owner polishes it already).
        if (watched == window_ && event->type() == QEvent::WinIdChange && !stateOf(window_).scale)
            rescale(window_);
        if (watched == window_ && event->type() == QEvent::Show && !connected_) {
            if (QWindow* handle = window_->windowHandle()) {
                connect(handle, &QWindow::screenChanged, this, [this] { rescaleIfNeeded(); });
                connected_ = true;
            }
            rescaleIfNeeded();
        }
        return false;
    }

private:
    void rescaleIfNeeded() {
        if (stateOf(window_).scale != scaleOf(window_)) {
            inherited_fonts::release(window_);
            rescale(window_);
        } else {
            fitPictures(window_);
        }
    }

    QWidget* window_;
    bool connected_ = false;
};

}  // namespace

double scaleOf(const QWidget* window) {
    const QScreen* screen = window->screen();
    return screen ? screen->logicalDotsPerInchY() / 120.0 : 0.8;
}

void rescale(QWidget* window) {
    const double scale = scaleOf(window);
    WidgetState& state = stateOf(window);
    state.scale = scale;
    setFontHeight(window, scaled(state.fontHeight.value_or(0), scale));
    // The windows it owns are scaled for themselves.
    for (QWidget* control : window->findChildren<QWidget*>())
        if (stateOf(control).geometry && control->window() == window)
            placeControl(control, scale);

    resizeWindow(window, scale);
}

void setCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    if (WidgetState& state = stateOf(label); state.designedCaption)
        state.captionGrown = true;  // the window is not scaled yet
    else
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    // A label has no signal for its caption: the box whose unit it shows and
    // screen readers hear of it here.
    result_view::unitChanged(label);
    if (auto* box = qobject_cast<QLineEdit*>(label->buddy()))
        result_view::update(box);
    accessible::captionChanged(label);
}

QString plainText(const QPlainTextEdit* box) {
    const std::optional<QString>& kept = stateOf(box).plainText;
    return kept ? *kept : box->toPlainText();
}

void setPlainText(QPlainTextEdit* box, const QString& text) {
    WidgetState& state = stateOf(box);
    if (state.plainText && !box->isVisible()) {
        state.plainText = text;  // kept until the box is first shown
        return;
    }
    state.plainText.reset();
    box->setPlainText(text);
}

namespace {

// A window of this kind starts hidden.
bool startsHidden(const Frame& frame) {
    return (frame.kind & Qt::WindowType_Mask) == Qt::Dialog;
}

void addDesignedItems(QComboBox* list, const QString& items, int current) {
    list->addItems(items.split(u'\n'));
    list->setCurrentIndex(current);
}

}  // namespace

QComboBox* list(QComboBox* designed) {
    WidgetState& state = stateOf(designed);
    if (const char* items = std::exchange(state.designedItems, nullptr))
        addDesignedItems(designed, QString::fromUtf8(items), state.designedCurrent);
    return designed;
}

namespace {

void setUpControl(QWidget* control, const Control& look, bool inHiddenWindow) {
    control->setObjectName(QString::fromUtf8(look.name));
    WidgetState& state = stateOf(control);
    state.geometry = look.geometry;
    if (look.fontHeight > 0)
        state.fontHeight = look.fontHeight;
    if (look.flags & (Bold | Underline)) {
        QFont font;  // only what is set here overrides the window's font
        font.setBold(look.flags & Bold);
        font.setUnderline(look.flags & Underline);
        control->setFont(font);
        state.ownFont = font;
    }
    const QString text = QString::fromUtf8(look.text);

    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (look.flags & Picture) {
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture::describe(label, look.pictures);
            picture::showBuiltIn(label, text);
        } else {
            label->setText(text);
        }
        if (look.flags & Heading)
            accessible::describeWindowBy(label);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setEditStyle(edit, (look.flags & Result) ? EditStyle::Result : EditStyle::Input);
        result_view::follow(edit);
        undo_history::bound(edit);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        // A window that starts hidden gives its lists their items when they
        // are first needed (design::list), so that no drop-down is built at
        // start-up.
        if (inHiddenWindow) {
            state.designedItems = look.text;
            state.designedCurrent = look.current;
        } else {
            addDesignedItems(list, text, look.current);
        }
        // Items put in later get the same height as the designed ones.
        QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                         [list](const QModelIndex&, int first, int last) {
                             setItemHeights(list, first, last, scaleOf(list->window()));
                         });
        list->setFocusPolicy(Qt::ClickFocus);
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        radio->setText(text);
        radio->setChecked(look.flags & Selected);
        QObject::connect(radio, &QRadioButton::toggled, radio, [radio](bool checked) {
            if (checked)
                spoken::selected(radio);
        });
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(text);
        button->setAutoDefault(false);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        // Kept aside until the box is first shown: laying a long text out
        // costs, the window's creation handler may change it (plainText,
        // setPlainText), and the window may give it a face of its own then.
        state.plainText = text;
        first_show::onFirstShow(memo, [memo] {
            if (const std::optional<QString> kept = std::exchange(stateOf(memo).plainText, std::nullopt))
                memo->setPlainText(*kept);
        });
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    if (qobject_cast<QRadioButton*>(control) && !(look.flags & Selected))
        control->setFocusPolicy(Qt::ClickFocus);
    if (look.flags & Hidden)
        control->hide();
}

}  // namespace

void prepare(QWidget& window, const Frame& frame) {
    ListStyle::setForProgram();
    // From the application's font, so that a second call changes nothing.
    QFont font = QApplication::font(&window);
    font.setFamilies(designedFaces() << font.family());
    font.setPixelSize(std::max(1, scaled(frame.fontHeight, scaleOf(&window))));
    window.setFont(font);
}

namespace {

// Places the controls named in tabOrder in that order; buttons and text
// boxes outside it still take the focus when clicked.
void setTabOrder(std::span<QWidget* const> controls, std::span<const Control> looks,
                 std::span<const std::string_view> tabOrder) {
    auto controlNamed = [&](std::string_view name) {
        for (std::size_t i = 0; i < looks.size(); ++i)
            if (name == looks[i].name)
                return controls[i];
        qFatal("The tab order names no control %.*s", int(name.size()), name.data());
    };
    QWidget* previous = nullptr;
    for (const std::string_view name : tabOrder) {
        QWidget* control = controlNamed(name);
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    for (std::size_t i = 0; i < looks.size(); ++i)
        if ((qobject_cast<QAbstractButton*>(controls[i]) || qobject_cast<QPlainTextEdit*>(controls[i])) &&
            std::find(tabOrder.begin(), tabOrder.end(), looks[i].name) == tabOrder.end())
            controls[i]->setFocusPolicy(Qt::ClickFocus);
}

void finish(QWidget* window, const Frame& frame, std::span<QWidget* const> controls, std::span<const Control> looks,
            std::span<const std::string_view> tabOrder) {
    window->setWindowTitle(QString::fromUtf8(frame.caption));
    window->setWindowFlags(Qt::CustomizeWindowHint | frame.kind);
    WidgetState& state = stateOf(window);
    state.clientSize = frame.clientSize;
    state.fontHeight = frame.fontHeight;
    setTabOrder(controls, looks, tabOrder);

    // A dialog starts hidden: it is scaled when it is first shown, and only
    // given its size now, as a window that is not shown yet has it.
    if (startsHidden(frame)) {
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (growsToItsCaption(controls[i]))
                stateOf(controls[i]).designedCaption = QString::fromUtf8(looks[i].text);
        resizeWindow(window, scaleOf(window));
        // Every list has its items once the window is shown, one hidden
        // then as well.
        first_show::onFirstShow(window, [window] {
            for (QComboBox* designed : window->findChildren<QComboBox*>())
                list(designed);
        });
    } else {
        rescale(window);
    }
    // Placed once: a window the user moved to another screen stays where it
    // was put and is only scaled again.
    window->move(scaled(frame.position.x(), scaleOf(window)), scaled(frame.position.y(), scaleOf(window)));
    new ScreenFollower(window);
    keyboard::watch(window);
    modal::bringsBackItsModalWindow(window);
    menus::follow(window);
    visible_state::follow();
    bridge_warnings::quieten();
}

}  // namespace

void build(QWidget& window, QWidget& client, const Frame& frame, std::span<const Control> controls,
           std::span<const std::string_view> tabOrder) {
    accessible::nameLists();  // before any list exists, so that no list keeps Qt's own naming
    prepare(window, frame);
    std::vector<QWidget*> created;
    created.reserve(controls.size());
    for (const Control& control : controls) {
        created.push_back(control.create(window, client));
        setUpControl(created.back(), control, startsHidden(frame));
    }
    finish(&window, frame, created, controls, tabOrder);
}

}  // namespace design
