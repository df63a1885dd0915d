#pragma once

#include "core/rc.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The charge/discharge window: a capacitor charged or discharged through a
// resistor. Shown modally; closing it only hides it.
class TfDC : public QDialog {
public:
    explicit TfDC(QWidget* mainWindow);

    QLabel* stTitle = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* rbCharge = nullptr;
    QRadioButton* rbDischarge = nullptr;
    QLabel* imCalc = nullptr;
    QLabel* laVS = nullptr;
    QLabel* laCapacitance = nullptr;
    QLabel* laR = nullptr;
    QLabel* laV0 = nullptr;
    QLabel* laI0 = nullptr;
    QLabel* laTau = nullptr;
    QLabel* laTCharge = nullptr;
    QLineEdit* edVS = nullptr;
    QLineEdit* edC = nullptr;
    QLineEdit* edR = nullptr;
    QLineEdit* edV0 = nullptr;
    QLineEdit* edI0 = nullptr;
    QLineEdit* edTau = nullptr;
    QLineEdit* edTCharge = nullptr;
    QLineEdit* edT = nullptr;
    QLineEdit* edV = nullptr;
    QLineEdit* edI = nullptr;
    QComboBox* cobUVS = nullptr;
    QComboBox* cobUC = nullptr;
    QComboBox* cobUR = nullptr;
    QComboBox* cobUT = nullptr;
    QLabel* laUV0 = nullptr;
    QLabel* laUI0 = nullptr;
    QLabel* laUTau = nullptr;
    QLabel* laUTCharge = nullptr;
    QLabel* laUV = nullptr;
    QLabel* laUI = nullptr;
    QPushButton* btCalc = nullptr;
    QPushButton* btTau = nullptr;
    QPushButton* btClear = nullptr;
    QPushButton* btClose = nullptr;

    // The calculation's working values, in volts, ohms, farads, amperes and
    // seconds; an input left empty holds ferrovane::rc::kNotEntered.
    double VS = ferrovane::rc::kNotEntered;
    double R = ferrovane::rc::kNotEntered;
    double C = ferrovane::rc::kNotEntered;
    double V0 = 0;
    double I0 = 0;
    double Tau = 0;
    double TCharge = 0;
    double T = ferrovane::rc::kNotEntered;
    double Vt = 0;
    double It = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void btCalcClick();
    void btTauClick();
    void btClearClick();
    void btCloseClick();
    void rbChargeChange();
    void rbDischargeChange();
};

extern TfDC* fDC;

// Empties the result boxes, and the inputs too when ClearInputs is set, then
// puts the focus where the user goes on: the source voltage when it is empty,
// otherwise "Calculate".
void ClearFields(bool ClearInputs);
