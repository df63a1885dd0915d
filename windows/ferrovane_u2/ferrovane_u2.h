#pragma once

#include "core/circuits.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The series/parallel window: the total capacitance of two to four
// capacitors. Shown modally; closing it only hides it.
class TfCircuits : public QDialog {
public:
    explicit TfCircuits(QWidget* mainWindow);

    QLabel* stTitle = nullptr;
    QLabel* Label5 = nullptr;
    QRadioButton* rbParallel = nullptr;
    QRadioButton* rbSeries = nullptr;
    QLabel* imCalc = nullptr;
    QLabel* laCapacitance1 = nullptr;
    QLabel* laCapacitance2 = nullptr;
    QLabel* laCapacitance3 = nullptr;
    QLabel* laCapacitance4 = nullptr;
    QLineEdit* edCapacitance1 = nullptr;
    QLineEdit* edCapacitance2 = nullptr;
    QLineEdit* edCapacitance3 = nullptr;
    QLineEdit* edCapacitance4 = nullptr;
    QLineEdit* edCapacitance = nullptr;
    QComboBox* cobUCapacitance1 = nullptr;
    QComboBox* cobUCapacitance2 = nullptr;
    QComboBox* cobUCapacitance3 = nullptr;
    QComboBox* cobUCapacitance4 = nullptr;
    QLabel* laUCapacitance = nullptr;
    QPushButton* btCalc = nullptr;
    QPushButton* btClear = nullptr;
    QPushButton* btClose = nullptr;

    // In farads, as the last "Calculate" left them. Row n is at n - 1; a
    // row whose box was empty holds ferrovane::circuits::kUnusedRow.
    double TotalCapacitance = 0;
    std::array<double, ferrovane::circuits::kRowCount> Capacitances{};
    std::array<QLabel*, ferrovane::circuits::kRowCount> laCapacitances{};
    std::array<QLineEdit*, ferrovane::circuits::kRowCount> edCapacitances{};
    std::array<QComboBox*, ferrovane::circuits::kRowCount> cobUCapacitances{};

private:
    void FormCreate();
    void btCalcClick();
    void btClearClick();
    void btCloseClick();
    void rbParallelChange();
    void rbSeriesChange();
};

extern TfCircuits* fCircuits;
