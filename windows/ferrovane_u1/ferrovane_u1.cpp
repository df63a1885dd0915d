#include "windows/ferrovane_u1/ferrovane_u1.h"

#include "app/design.h"
#include "app/handlers.h"
#include "app/messages.h"
#include "app/regional.h"
#include "app/shown.h"
#include "app/texts.h"
#include "core/capacitance.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"
#include "windows/ferrovane_u4/ferrovane_u4.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <algorithm>

TfFerrovane* fFerrovane = nullptr;

namespace {

using ferrovane::UnitList;

bool voltageTyped() {
    return fFerrovane->mOptionsInputV->isChecked();
}

ferrovane::CapacitorShape shapeOf(int mode) {
    return ferrovane::calculatedShape(mode, fFerrovane->selectedShape());
}

QString mirrored(const QString& plate1Text) {
    return texts::fromCore(ferrovane::mirroredCharge(texts::toCore(plate1Text)));
}

// The second plate's unit is the first plate's: the list's pick while the
// charge is typed, the label's unit while it is computed.
void showPlate2Unit() {
    const TfFerrovane& window = *fFerrovane;
    design::setCaption(window.laUPlatesCharge2, window.cobUPlatesCharge1->isHidden()
                                                    ? window.laUPlatesCharge1->text()
                                                    : window.cobUPlatesCharge1->currentText());
}

// The parameter boxes and unit lists of the main window, as the core's
// reading asks for them.
class ParamBoxes : public ferrovane::CapacitorBoxes {
public:
    explicit ParamBoxes(const std::array<QLineEdit*, ferrovane::row::kCount>& edits) : edits_(edits) {}

    std::optional<double> decimalInRow(int row) override {
        if (edits_[row]->text().isEmpty())
            return std::nullopt;
        return regional::decimalIn(edits_[row]);
    }
    std::optional<int> wholeInRow(int row) override {
        if (edits_[row]->text().isEmpty())
            return std::nullopt;
        return regional::wholeIn(edits_[row]);
    }
    int selectedItem(UnitList list) override {
        const TfFerrovane& window = *fFerrovane;
        switch (list) {
            case UnitList::PlatesArea:
                return window.cobUPlatesArea->currentIndex();
            case UnitList::PlatesDistance:
                return window.cobUPlatesDistance->currentIndex();
            case UnitList::CylinderRadius1:
                return window.cobUCylinderRadius1->currentIndex();
            case UnitList::CylinderRadius2:
                return window.cobUCylinderRadius2->currentIndex();
            case UnitList::CylinderLength:
                return window.cobUCylinderLength->currentIndex();
            case UnitList::PlatesCharge1:
                return window.cobUPlatesCharge1->currentIndex();
        }
        return -1;
    }

private:
    const std::array<QLineEdit*, ferrovane::row::kCount>& edits_;
};

}  // namespace

TfFerrovane::TfFerrovane() {
    // FormCreate already reaches the window through fFerrovane.
    fFerrovane = this;
    setCentralWidget(new QWidget(this));
    buildMenu();
    buildDesign();
    connect(btCalc, &QPushButton::clicked, this, handlers::handler([this] { btCalcClick(); }));
    radioGroup_ = {{{rbCapacitor1, [this] { rbCapacitor1Change(); }},
                    {rbCapacitor2, [this] { rbCapacitor2Change(); }},
                    {rbCapacitor3, [this] { rbCapacitor3Change(); }},
                    {rbCapacitor4, [this] { rbCapacitor4Change(); }},
                    {rbDielectrics1, [this] { rbDielectrics1Change(); }},
                    {rbDielectrics2, [this] { rbDielectrics2Change(); }},
                    {rbDielectrics3, [this] { rbDielectrics3Change(); }},
                    {rbDielectrics4, [this] { rbDielectrics4Change(); }}}};
    selection::connectGroup(this, radioGroup_);
    connect(edParam5, &QLineEdit::textChanged, this, handlers::handler([this] { edParam5Change(); }));
    connect(cobUPlatesCharge1, &QComboBox::activated, this, handlers::handler([this] { cobUPlatesCharge1Change(); }));
    connect(cobDielectrics, &QComboBox::activated, this, handlers::handler([this] { cobDielectricsChange(); }));

    handlers::runHandler([this] { FormCreate(); });
}

void TfFerrovane::FormCreate() {
    edParams = {edParam0, edParam1, edParam2, edParam3, edParam4, edParam5, edParam6, edParam7, edParam8, edParam9};
    laParams = {laParam0, laParam1, laParam2, laParam3, laParam4, laParam5, laParam6, laParam7, laParam8, laParam9};
    laUParams = {nullptr, nullptr, nullptr, nullptr, laUParam4, nullptr, nullptr, laUParam7, laUParam8, laUParam9};

    for (auto [label, digit] : {std::pair{laParam5, 1}, std::pair{laParam6, 2}})
        design::setCaption(label, texts::withSubscript(label->text(), QStringLiteral("Q"), digit));

    // A materials file that cannot be read ends FormCreate here, and the
    // window stays as designed.
    Dielectrics.clear();
    ReadDielectrics(Dielectrics);

    // Called, not triggered: a picture that fails to load must end FormCreate
    // here as well.
    mCalcCapacitance1Click();
}

void TfFerrovane::mCalcCircuitsClick() {
    CalcMode = 2;
    mOptionsInput->menuAction()->setEnabled(false);
    fCircuits->exec();
}

void TfFerrovane::mCalcChargeClick() {
    CalcMode = 3;
    mOptionsInput->menuAction()->setEnabled(false);
    fDC->exec();
}

void TfFerrovane::mCalcExitClick() {
    close();
}

void TfFerrovane::mHelpHelpClick() {
    if (fHelp->isVisible())
        fHelp->close();
    else
        fHelp->show();
}

void TfFerrovane::mHelpAboutClick() {
    const QString text = QStringLiteral(
        "Electronics: Capacitor calculations.\r\n"
        "Capacitance for different capacitor shapes and dielectrics. Capacitors in series and in parallel. "
        "Charge and discharge of a capacitor.\r\n"
        "\r\n"
        "Version 1.0, July - August 2021.");
    QMessageBox box(QMessageBox::Information, QStringLiteral("About \"Ferrovane\""), text, QMessageBox::Ok, this);
    box.exec();
}

void TfFerrovane::btCalcClick() {
    if (CalcMode != 0 && CalcMode != 1)
        return;
    QString message;
    ReadCapacitorInput(CalcMode, edParams, PlatesArea, PlatesDistance, PlatesNumber, InnerRadius, OuterRadius,
                       CylinderLength, DielectricConstant, Voltage, Charge1, Charge2, message);
    if (!message.isEmpty())
        return;

    const ferrovane::CapacitorShape shape = shapeOf(CalcMode);
    const ferrovane::CapacitorInput input{PlatesArea,     PlatesDistance,     PlatesNumber, InnerRadius, OuterRadius,
                                          CylinderLength, DielectricConstant, Voltage,      Charge1,     Charge2};
    Capacitance = ferrovane::capacitance(shape, input);
    shown::write(edParam4, laUParam4, ferrovane::shownCapacitance(Capacitance));

    if (voltageTyped()) {
        Charge1 = ferrovane::plateCharge(Voltage, Capacitance);
        Charge2 = -Charge1;
        const ferrovane::Shown charge = ferrovane::shownCharge(Charge1);
        shown::write(edParam5, laUPlatesCharge1, charge);
        cobUPlatesCharge1->setCurrentIndex(ferrovane::units::itemOf(ferrovane::units::kCharges, charge.unit));
        edParam6->setText(mirrored(edParam5->text()));
        showPlate2Unit();
    } else {
        Voltage = ferrovane::voltageFromCharge(Charge1, Capacitance);
        shown::write(edParam7, laUParam7, ferrovane::shownVoltage(Voltage));
    }

    Energy = ferrovane::storedEnergy(Voltage, Capacitance);
    shown::write(edParam8, laUParam8, ferrovane::shownEnergy(Energy));

    if (shape == ferrovane::CapacitorShape::ParallelPlates) {
        ElectricField = ferrovane::electricField(Voltage, PlatesDistance);
        shown::write(edParam9, laUParam9, ferrovane::shownField(ElectricField));
    }
}

void TfFerrovane::edParam5Change() {
    edParam6->setText(mirrored(edParam5->text()));
}

void TfFerrovane::cobUPlatesCharge1Change() {
    showPlate2Unit();
}

void ReadCapacitorInput(int Mode, const std::array<QLineEdit*, ferrovane::row::kCount>& Edits, double& PlatesArea,
                        double& PlatesDistance, int& PlatesNumber, double& InnerRadius, double& OuterRadius,
                        double& CylinderLength, double& DielectricConstant, double& Voltage, double& Charge1,
                        double& Charge2, QString& Message) {
    Message.clear();
    ferrovane::CapacitorInput input;
    // The outputs get what was read also when a box that is no number ends
    // the reading half-way.
    const auto deliver = qScopeGuard([&] {
        PlatesArea = input.platesArea;
        PlatesDistance = input.platesDistance;
        PlatesNumber = input.platesNumber;
        InnerRadius = input.innerRadius;
        OuterRadius = input.outerRadius;
        CylinderLength = input.cylinderLength;
        DielectricConstant = input.dielectricConstant;
        Voltage = input.voltage;
        Charge1 = input.charge1;
        Charge2 = input.charge2;
    });

    ParamBoxes boxes(Edits);
    const bool typedVoltage = voltageTyped();
    if (const auto error = ferrovane::readCapacitorBoxes(shapeOf(Mode), typedVoltage, boxes, input)) {
        Message = texts::fromCore(error->message);
        messages::invalidData(Edits[error->focusRow], Message);
        return;
    }
    if (!typedVoltage) {
        Edits[ferrovane::row::kCharge2]->setText(mirrored(Edits[ferrovane::row::kCharge1]->text()));
        showPlate2Unit();
    }
}
