#include "windows/ferrovane_u2/ferrovane_u2.h"

#include "app/design.h"
#include "app/handlers.h"
#include "app/messages.h"
#include "app/picture.h"
#include "app/regional.h"
#include "app/rows.h"
#include "app/shown.h"
#include "app/texts.h"
#include "core/circuits.h"
#include "core/units.h"

TfCircuits* fCircuits = nullptr;

namespace {

using ferrovane::circuits::Connection;
using ferrovane::units::kCapacitances;
using ferrovane::units::kLines;

const design::Frame kFrame{"Ferrovane",
                           {303, 171},
                           {929, 306},
                           17,
                           Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint};

// The radio buttons come last in the tab order, and only the selected one of
// them is a tab stop.
const design::Control<TfCircuits> kControls[] = {
    {&TfCircuits::stTitle,
     {"stTitle",
      {10, 10, 729, 30},
      "Capacitors in parallel and capacitors in series.",
      -1,
      design::Bold | design::Heading,
      20}},
    {&TfCircuits::Label5, {"Label5", {282, 192, 147, 23}, "Total capacitance C", -1, design::Underline}},
    {&TfCircuits::rbParallel, {"rbParallel", {10, 56, 188, 27}, " Capacitors in parallel", 5, design::Selected}},
    {&TfCircuits::rbSeries, {"rbSeries", {282, 56, 175, 27}, " Capacitors in series", 6}},
    {&TfCircuits::imCalc, {"imCalc", {10, 104, 244, 195}, ":/designed/circuits.jpg", -1, design::Picture}},
    {&TfCircuits::laCapacitance1, {"laCapacitance1", {280, 108, 118, 23}, "Capacitance C1"}},
    {&TfCircuits::laCapacitance2, {"laCapacitance2", {632, 108, 118, 23}, "Capacitance C2"}},
    {&TfCircuits::laCapacitance3, {"laCapacitance3", {282, 148, 118, 23}, "Capacitance C3"}},
    {&TfCircuits::laCapacitance4, {"laCapacitance4", {632, 148, 118, 23}, "Capacitance C4"}},
    {&TfCircuits::edCapacitance1, {"edCapacitance1", {408, 104, 100, 31}, "", 0}},
    {&TfCircuits::edCapacitance2, {"edCapacitance2", {757, 104, 100, 31}, "", 2}},
    {&TfCircuits::edCapacitance3, {"edCapacitance3", {408, 144, 100, 31}, "", 1}},
    {&TfCircuits::edCapacitance4, {"edCapacitance4", {757, 144, 100, 31}, "", 3}},
    {&TfCircuits::edCapacitance, {"edCapacitance", {282, 224, 100, 31}, "", -1, design::Result}},
    {&TfCircuits::cobUCapacitance1, {"cobUCapacitance1", {515, 104, 56, 31}, kLines<kCapacitances>.data()}},
    {&TfCircuits::cobUCapacitance2, {"cobUCapacitance2", {864, 104, 56, 31}, kLines<kCapacitances>.data()}},
    {&TfCircuits::cobUCapacitance3, {"cobUCapacitance3", {515, 144, 56, 31}, kLines<kCapacitances>.data()}},
    {&TfCircuits::cobUCapacitance4, {"cobUCapacitance4", {864, 144, 56, 31}, kLines<kCapacitances>.data()}},
    {&TfCircuits::laUCapacitance, {"laUCapacitance", {390, 228, 18, 23}, "\u00B5F"}},
    {&TfCircuits::btCalc, {"btCalc", {600, 268, 94, 31}, "Calculate", 4, design::Bold}},
    {&TfCircuits::btClear, {"btClear", {713, 268, 94, 31}, "Clear"}},
    {&TfCircuits::btClose, {"btClose", {826, 268, 94, 31}, "Close"}},
};

constexpr rows::Row kRows[] = {
    {"edCapacitance1", {"cobUCapacitance1"}}, {"edCapacitance2", {"cobUCapacitance2"}},
    {"edCapacitance3", {"cobUCapacitance3"}}, {"edCapacitance4", {"cobUCapacitance4"}},
    {"edCapacitance", {"laUCapacitance"}},
};

}  // namespace

// A child of the main window, so that it closes with it and never keeps the
// program running on its own.
TfCircuits::TfCircuits(QWidget* mainWindow) : QDialog(mainWindow) {
    fCircuits = this;
    design::build(*this, *this, kFrame, kControls);
    rows::set(*this, kRows);

    connect(btCalc, &QPushButton::clicked, this, handlers::handler([this] { btCalcClick(); }));
    connect(btClear, &QPushButton::clicked, this, handlers::handler([this] { btClearClick(); }));
    connect(btClose, &QPushButton::clicked, this, handlers::handler([this] { btCloseClick(); }));
    connect(rbParallel, &QRadioButton::toggled, this, handlers::handler([this] { rbParallelChange(); }));
    connect(rbSeries, &QRadioButton::toggled, this, handlers::handler([this] { rbSeriesChange(); }));

    handlers::runHandler([this] { FormCreate(); });

    // Screen readers name each box by its caption, and each list by its row.
    Label5->setBuddy(edCapacitance);
    for (std::size_t i = 0; i < edCapacitances.size(); ++i)
        laCapacitances[i]->setBuddy(edCapacitances[i]);
}

void TfCircuits::FormCreate() {
    laCapacitances = {laCapacitance1, laCapacitance2, laCapacitance3, laCapacitance4};
    edCapacitances = {edCapacitance1, edCapacitance2, edCapacitance3, edCapacitance4};
    cobUCapacitances = {cobUCapacitance1, cobUCapacitance2, cobUCapacitance3, cobUCapacitance4};
    for (std::size_t i = 0; i < laCapacitances.size(); ++i)
        laCapacitances[i]->setText(texts::withSubscript(laCapacitances[i]->text(), QString(), int(i) + 1));
}

void TfCircuits::btCalcClick() {
    std::array<ferrovane::circuits::Row, ferrovane::circuits::kRowCount> rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = {texts::toCore(edCapacitances[i]->text()), cobUCapacitances[i]->currentIndex()};
    if (const auto rejection = ferrovane::circuits::readCapacitances(rows, regional::separators(), Capacitances)) {
        // Without a row at fault the focus stays where it is.
        QWidget* focus = rejection->row ? edCapacitances[*rejection->row] : focusWidget();
        messages::invalidData(focus ? focus : this, texts::fromCore(rejection->message));
        return;
    }

    TotalCapacitance =
        ferrovane::circuits::total(Capacitances, rbSeries->isChecked() ? Connection::Series : Connection::Parallel);
    shown::write(edCapacitance, laUCapacitance, ferrovane::circuits::shownTotal(TotalCapacitance));
}

void TfCircuits::btClearClick() {
    for (QLineEdit* box : edCapacitances)
        box->clear();
    edCapacitance->clear();
}

// Shown modally, the window ends its showing with "cancel" and is hidden,
// keeping everything for the next showing.
void TfCircuits::btCloseClick() {
    reject();
}

void TfCircuits::rbParallelChange() {
    if (!rbParallel->isChecked())
        return;
    picture::load(imCalc, QStringLiteral("parallel.jpg"));
    edCapacitance->clear();
}

void TfCircuits::rbSeriesChange() {
    if (!rbSeries->isChecked())
        return;
    picture::load(imCalc, QStringLiteral("series.jpg"));
    edCapacitance->clear();
}
