#include "windows/ferrovane_u4/ferrovane_u4.h"

#include "app/design.h"
#include "app/handlers.h"
#include "core/help_text.h"

#include <QFontDatabase>

TfHelp* fHelp = nullptr;

namespace {

const design::Frame kFrame{"Ferrovane",
                           {303, 171},
                           {952, 537},
                           17,
                           Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint};

const design::Control<TfHelp> kControls[] = {
    {&TfHelp::StaticText1, {"StaticText1", {10, 10, 206, 30}, "Ferrovane help.", -1, design::Bold | design::Heading, 20}},
    {&TfHelp::Memo1, {"Memo1", {10, 56, 934, 432}, ferrovane::storedHelpText().c_str(), -1, 0, 17}},
    {&TfHelp::btClose, {"btClose", {850, 500, 94, 31}, "Close", 0}},
};

// The formulas are lined up for a fixed-width face. Only the face is taken
// from here: the pixel height stays the design's, and rescaling the window
// later changes nothing but that height.
QFont helpTextFont(const QFont& designed) {
    const QString consolas = QStringLiteral("Consolas");
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontDatabase::hasFamily(consolas))
        font.setFamily(consolas);
    font.setPixelSize(designed.pixelSize());
    return font;
}

}  // namespace

// A child of the main window, so that it closes with it and never keeps the
// program running on its own.
TfHelp::TfHelp(QWidget* mainWindow) : QDialog(mainWindow) {
    fHelp = this;
    design::build(*this, *this, kFrame, kControls);
    Memo1->setFont(helpTextFont(Memo1->font()));
    StaticText1->setBuddy(Memo1);  // screen readers name the text after the title
    connect(btClose, &QPushButton::clicked, this, handlers::handler([this] { btCloseClick(); }));
    handlers::runHandler([this] { FormCreate(); });
}

void TfHelp::FormCreate() {
    const std::string stored = Memo1->toPlainText().toStdString();
    Memo1->setPlainText(QString::fromStdString(ferrovane::rewriteHelpFormulas(stored)));
}

void TfHelp::btCloseClick() {
    close();
}
