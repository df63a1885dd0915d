#include "windows/ferrovane_u2/ferrovane_u2.h"

#include "app/accessible.h"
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
using ferrovane::units::kCircuitCapacitances;
using ferrovane::units::kLines;

const design::Frame kFrame{"Ferrovane",
                           {303, 171},
                           {929, 306},
                           17,
                           Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint};

// What the picture box shows for each connection, for screen readers.
constexpr picture::Described kPictures[] = {
    {":/designed/circuits.jpg", "Capacitors C₁, C₂ to Cₙ in parallel"},
    {"parallel.jpg", "Capacitors C₁, C₂ to Cₙ in parallel"},
    {"series.jpg", "Capacitors C₁, C₂ to Cₙ in series"},
};

const design::Control kControls[] = {
    {DESIGNED(TfCircuits, stTitle), .geometry = {10, 10, 729, 30},
     .text = "Capacitors in parallel and capacitors in series.", .flags = design::Bold | design::Heading,
     .fontHeight = 20},
    {DESIGNED(TfCircuits, Label5), .geometry = {282, 192, 147, 23}, .text = "Total capacitance C",
     .flags = design::Underline},
    {DESIGNED(TfCircuits, rbParallel), .geometry = {10, 56, 188, 27}, .text = " Capacitors in parallel",
     .flags = design::Selected},
    {DESIGNED(TfCircuits, rbSeries), .geometry = {282, 56, 175, 27}, .text = " Capacitors in series"},
    {DESIGNED(TfCircuits, imCalc), .geometry = {10, 104, 244, 195}, .text = ":/designed/circuits.jpg",
     .flags = design::Picture, .pictures = kPictures},
    {DESIGNED(TfCircuits, laCapacitance1), .geometry = {280, 108, 118, 23}, .text = "Capacitance C1"},
    {DESIGNED(TfCircuits, laCapacitance2), .geometry = {632, 108, 118, 23}, .text = "Capacitance C2"},
    {DESIGNED(TfCircuits, laCapacitance3), .geometry = {282, 148, 118, 23}, .text = "Capacitance C3"},
    {DESIGNED(TfCircuits, laCapacitance4), .geometry = {632, 148, 118, 23}, .text = "Capacitance C4"},
    {DESIGNED(TfCircuits, edCapacitance1), .geometry = {408, 104, 100, 31}},
    {DESIGNED(TfCircuits, edCapacitance2), .geometry = {757, 104, 100, 31}},
    {DESIGNED(TfCircuits, edCapacitance3), .geometry = {408, 144, 100, 31}},
    {DESIGNED(TfCircuits, edCapacitance4), .geometry = {757, 144, 100, 31}},
    {DESIGNED(TfCircuits, edCapacitance), .geometry = {282, 224, 100, 31}, .flags = design::Result},
    {DESIGNED(TfCircuits, cobUCapacitance1), .geometry = {515, 104, 56, 31},
     .text = kLines<kCircuitCapacitances>.data()},
    {DESIGNED(TfCircuits, cobUCapacitance2), .geometry = {864, 104, 56, 31},
     .text = kLines<kCircuitCapacitances>.data()},
    {DESIGNED(TfCircuits, cobUCapacitance3), .geometry = {515, 144, 56, 31},
     .text = kLines<kCircuitCapacitances>.data()},
    {DESIGNED(TfCircuits, cobUCapacitance4), .geometry = {864, 144, 56, 31},
     .text = kLines<kCircuitCapacitances>.data()},
    {DESIGNED(TfCircuits, laUCapacitance), .geometry = {390, 228, 18, 23}, .text = "\u00B5F"},
    {DESIGNED(TfCircuits, btCalc), .geometry = {600, 268, 94, 31}, .text = "Calculate", .flags = design::Bold},
    {DESIGNED(TfCircuits, btClear), .geometry = {713, 268, 94, 31}, .text = "Clear"},
    {DESIGNED(TfCircuits, btClose), .geometry = {826, 268, 94, 31}, .text = "Close"},
};

// The order Tab goes through the controls. The radio buttons come last,
// and only the selected one of them is a tab stop.
constexpr std::string_view kTabOrder[] = {"edCapacitance1", "edCapacitance3", "edCapacitance2", "edCapacitance4",
                                          "btCalc",         "rbParallel",     "rbSeries"};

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
    design::build(*this, *this, kFrame, kControls, kTabOrder);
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
    accessible::followCaptions(this);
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
        rows[i] = {texts::toCore(edCapacitances[i]->text()), design::list(cobUCapacitances[i])->currentIndex()};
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
