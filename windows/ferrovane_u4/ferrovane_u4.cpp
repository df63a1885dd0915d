#include "windows/ferrovane_u4/ferrovane_u4.h"

#include "app/design.h"
#include "app/first_show.h"
#include "app/handlers.h"
#include "app/keyboard.h"
#include "app/texts.h"
#include "core/help_text.h"
#include "windows/ferrovane_u4/help_font.h"

#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <optional>

TfHelp* fHelp = nullptr;

namespace {

const design::Frame kFrame{"Ferrovane",
                           {303, 171},
                           {952, 537},
                           17,
                           Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint};

const design::Control kControls[] = {
    {DESIGNED(TfHelp, StaticText1), .geometry = {10, 10, 206, 30}, .text = "Ferrovane help.",
     .flags = design::Bold | design::Heading, .fontHeight = 20},
    {DESIGNED(TfHelp, Memo1), .geometry = {10, 56, 934, 432}, .text = ferrovane::storedHelpText().c_str(),
     .fontHeight = 17},
    {DESIGNED(TfHelp, btClose), .geometry = {850, 500, 94, 31}, .text = "Close"},
};

// The order Tab goes through the controls.
constexpr std::string_view kTabOrder[] = {"btClose"};

// The scrolling of the text that a key asks for, if any.
std::optional<QAbstractSlider::SliderAction> scrollingOf(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = keyboard::modifiersOf(key);
    if (modifiers == Qt::NoModifier)
        switch (key->key()) {
            case Qt::Key_Up:
                return QAbstractSlider::SliderSingleStepSub;
            case Qt::Key_Down:
                return QAbstractSlider::SliderSingleStepAdd;
            case Qt::Key_PageUp:
                return QAbstractSlider::SliderPageStepSub;
            case Qt::Key_PageDown:
                return QAbstractSlider::SliderPageStepAdd;
            default:
                return std::nullopt;
        }
    if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_Home)
        return QAbstractSlider::SliderToMinimum;
    if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_End)
        return QAbstractSlider::SliderToMaximum;
    return std::nullopt;
}

}  // namespace

// A child of the main window, so that it closes with it and never keeps the
// program running on its own.
TfHelp::TfHelp(QWidget* mainWindow) : QDialog(mainWindow) {
    fHelp = this;
    design::build(*this, *this, kFrame, kControls, kTabOrder);
    // The help text's face is chosen when the window is first shown: telling
    // whether a face really has one width loads the face, and start-up need
    // not wait for that in a window that starts hidden. Only the face is
    // chosen: the pixel height stays the design's, and rescaling the window
    // changes nothing but that height. Given after the builder's, it comes
    // first, and the text is laid out once, in that face.
    first_show::onFirstShow(Memo1, [this] {
        Memo1->setFont(helpTextFont(QFontDatabase::systemFont(QFontDatabase::FixedFont), Memo1->font().pixelSize()));
    });
    StaticText1->setBuddy(Memo1);  // screen readers name the text after the title
    // A caret to read the text by, and the focus in it when the window is
    // first shown; "Close" stays the only tab stop.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocus();
    QWidget* const scrollingFrom[] = {this, Memo1, btClose};
    for (QWidget* control : scrollingFrom)
        control->installEventFilter(this);
    connect(btClose, &QPushButton::clicked, this, handlers::handler([this] { btCloseClick(); }));
    handlers::runHandler([this] { FormCreate(); });
}

void TfHelp::FormCreate() {
    const std::string stored = texts::toCore(design::plainText(Memo1));
    design::setPlainText(Memo1, texts::fromCore(ferrovane::rewriteHelpFormulas(stored)));
}

// The keys that scroll a text scroll it from anywhere in the window, and
// bring the focus into the text, whose caret goes along with the lines:
// a screen reader reads the line the caret comes to. The text is out of
// the tab order, so that is how the keyboard comes back to it from "Close".
bool TfHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        if (const auto scrolling = scrollingOf(static_cast<QKeyEvent*>(event))) {
            scrollText(*scrolling);
            return true;
        }
    return QDialog::eventFilter(watched, event);
}

// The caret keeps its place among the lines shown while the text scrolls,
// and moves on where the text can scroll no further, to the first or the
// last line; a caret out of view starts from the first line shown.
void TfHelp::scrollText(QAbstractSlider::SliderAction scrolling) {
    QScrollBar* bar = Memo1->verticalScrollBar();
    QTextCursor caret = Memo1->textCursor();
    if (!Memo1->viewport()->rect().contains(Memo1->cursorRect(caret).center()))
        caret = Memo1->cursorForPosition({0, 0});
    bar->triggerAction(scrolling);
    switch (scrolling) {
        case QAbstractSlider::SliderToMinimum:
            caret.movePosition(QTextCursor::Start);
            break;
        case QAbstractSlider::SliderToMaximum:
            // At the start of the last line, where it reads that line.
            caret.movePosition(QTextCursor::End);
            caret.movePosition(QTextCursor::StartOfLine);
            break;
        case QAbstractSlider::SliderSingleStepSub:
        case QAbstractSlider::SliderPageStepSub:
            caret.movePosition(QTextCursor::Up, QTextCursor::MoveAnchor,
                               scrolling == QAbstractSlider::SliderPageStepSub ? bar->pageStep() : 1);
            break;
        default:
            caret.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor,
                               scrolling == QAbstractSlider::SliderPageStepAdd ? bar->pageStep() : 1);
            break;
    }
    Memo1->setFocus(Qt::OtherFocusReason);
    Memo1->setTextCursor(caret);
}

void TfHelp::btCloseClick() {
    close();
}
