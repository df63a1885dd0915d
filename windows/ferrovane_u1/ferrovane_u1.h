#pragma once

#include "app/selection.h"
#include "core/capacitance.h"
#include "core/dielectrics.h"
#include "core/subscripts.h"

#include <QMainWindow>

#include <array>
#include <string_view>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

using ferrovane::ReadDielectrics;
using ferrovane::Subscripts;
using ferrovane::TDielectric;
using ferrovane::TDielectrics;

// The main window: the capacitance calculator, and the program's menu from
// which the other windows are reached. Closing it ends the program.
class TfFerrovane : public QMainWindow {
public:
    // The shape buttons, and the category buttons that take their place
    // with a given dielectric.
    static constexpr std::size_t kShapeCount = ferrovane::kShapeCount;
    static constexpr std::size_t kCategoryCount = 4;

    TfFerrovane();

    QMenuBar* mMenu = nullptr;
    QMenu* mCalc = nullptr;
    QAction* mCalcCapacitance1 = nullptr;
    QAction* mCalcCapacitance2 = nullptr;
    QAction* mCalcCircuits = nullptr;
    QAction* mCalcCharge = nullptr;
    QAction* mCalcExit = nullptr;
    QMenu* mOptions = nullptr;
    QMenu* mOptionsInput = nullptr;
    QAction* mOptionsInputV = nullptr;
    QAction* mOptionsInputQ = nullptr;
    QMenu* mHelp = nullptr;
    QAction* mHelpHelp = nullptr;
    QAction* mHelpAbout = nullptr;

    QLabel* stTitle = nullptr;
    QRadioButton* rbCapacitor1 = nullptr;
    QRadioButton* rbCapacitor2 = nullptr;
    QRadioButton* rbCapacitor3 = nullptr;
    QRadioButton* rbCapacitor4 = nullptr;
    QLabel* imCalc = nullptr;
    QLabel* laParam0 = nullptr;
    QLineEdit* edParam0 = nullptr;
    QComboBox* cobUPlatesArea = nullptr;
    QComboBox* cobUCylinderRadius1 = nullptr;
    QLabel* laParam1 = nullptr;
    QLineEdit* edParam1 = nullptr;
    QComboBox* cobUPlatesDistance = nullptr;
    QComboBox* cobUCylinderRadius2 = nullptr;
    QLabel* laParam2 = nullptr;
    QLineEdit* edParam2 = nullptr;
    QComboBox* cobUCylinderLength = nullptr;
    QComboBox* cobDielectrics = nullptr;
    QLabel* laParam3 = nullptr;
    QLineEdit* edParam3 = nullptr;
    QLabel* laParam4 = nullptr;
    QLineEdit* edParam4 = nullptr;
    QLabel* laUParam4 = nullptr;
    QLabel* laParam5 = nullptr;
    QLineEdit* edParam5 = nullptr;
    QComboBox* cobUPlatesCharge1 = nullptr;
    QLabel* laUPlatesCharge1 = nullptr;
    QLabel* laParam6 = nullptr;
    QLineEdit* edParam6 = nullptr;
    QLabel* laUPlatesCharge2 = nullptr;
    QLabel* laParam7 = nullptr;
    QLineEdit* edParam7 = nullptr;
    QLabel* laUParam7 = nullptr;
    QLabel* laParam8 = nullptr;
    QLineEdit* edParam8 = nullptr;
    QLabel* laUParam8 = nullptr;
    QLabel* laParam9 = nullptr;
    QLineEdit* edParam9 = nullptr;
    QLabel* laUParam9 = nullptr;
    QPushButton* btCalc = nullptr;
    QRadioButton* rbDielectrics1 = nullptr;
    QRadioButton* rbDielectrics2 = nullptr;
    QRadioButton* rbDielectrics3 = nullptr;
    QRadioButton* rbDielectrics4 = nullptr;

    // The shape buttons, each at its shape's place.
    std::array<QRadioButton*, kShapeCount> shapeButtons() const {
        return {rbCapacitor1, rbCapacitor2, rbCapacitor3, rbCapacitor4};
    }
    // The shape whose button is selected; parallel plates while a category
    // button is, with a given dielectric.
    ferrovane::CapacitorShape selectedShape() const;

    // The ten parameter rows by index; laUParams has no label in rows 0 to
    // 3, 5 and 6. Filled once by FormCreate.
    std::array<QLineEdit*, ferrovane::row::kCount> edParams{};
    std::array<QLabel*, ferrovane::row::kCount> laParams{};
    std::array<QLabel*, ferrovane::row::kCount> laUParams{};

    // 0 capacitance of given shape, 1 with given dielectric,
    // 2 series/parallel, 3 charge/discharge.
    int CalcMode = 0;
    int PlatesNumber = 0;
    double PlatesArea = 0;
    double PlatesDistance = 0;
    double InnerRadius = 0;
    double OuterRadius = 0;
    double CylinderLength = 0;
    double DielectricConstant = 0;
    double Voltage = 0;
    double Charge1 = 0;
    double Charge2 = 0;
    double Capacitance = 0;
    double Energy = 0;
    double ElectricField = 0;
    // The materials read at start-up, in file order.
    TDielectrics Dielectrics;

private:
    void buildDesign();
    void buildMenu();
    void FormCreate();

    void mCalcCapacitance1Click();
    void mCalcCapacitance2Click();
    void mCalcCircuitsClick();
    void mCalcChargeClick();
    void mCalcExitClick();
    void mOptionsInputVClick();
    void mOptionsInputQClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

    void btCalcClick();

    void rbCapacitor1Change();
    void rbCapacitor2Change();
    void rbCapacitor3Change();
    void rbCapacitor4Change();
    void rbDielectrics1Change();
    void rbDielectrics2Change();
    void rbDielectrics3Change();
    void rbDielectrics4Change();
    void edParam5Change();
    void cobUPlatesCharge1Change();
    void cobDielectricsChange();

    void arrangeInputOption();
    // The reactions shared by the shape and the category buttons: the shape,
    // and the category button's place in its row, 0 to 3.
    void shapeChosen(ferrovane::CapacitorShape shape);
    void categoryChosen(int category);

    // The shape buttons and the category buttons are the window's one radio
    // group; each has its handler.
    std::array<selection::Choice, kShapeCount + kCategoryCount> radioGroup_;
    // While a capacitance entry runs a shape's reaction: the entry loads the
    // picture itself, once every row is arranged.
    bool holdShapePicture_ = false;
};

extern TfFerrovane* fFerrovane;

// The title of each capacitance calculation, by CalcMode.
inline constexpr std::array<const char*, 2> Titles{"Capacitance for capacitor with given shape",
                                                   "Capacitance for capacitor with given dielectric"};

// Reads and checks the capacitor's values from the parameter boxes into the
// outputs, reporting the first failed check in the error box with the focus
// in its box; Message is then that check's message, otherwise empty. With
// the charge typed and valid it also writes the second plate's charge and
// unit. Reaches the shape buttons, unit lists and option marks through
// fFerrovane.
void ReadCapacitorInput(int Mode, const std::array<QLineEdit*, ferrovane::row::kCount>& Edits, double& PlatesArea,
                        double& PlatesDistance, int& PlatesNumber, double& InnerRadius, double& OuterRadius,
                        double& CylinderLength, double& DielectricConstant, double& Voltage, double& Charge1,
                        double& Charge2, QString& Message);

// Empties the rows a change of calculation mode empties, shows the shape or
// the category buttons and the title of Mode, and hides the rows and unit
// controls that the mode's entry then shows as it needs them.
void SetupCalcMode(int Mode, const std::array<QLineEdit*, ferrovane::row::kCount>& Edits,
                   const std::array<QLabel*, ferrovane::row::kCount>& Labels,
                   const std::array<QLabel*, ferrovane::row::kCount>& UnitLabels);

// Fills the material list with the materials of the category Code, in file
// order and by their list items, and writes the first one's constant into
// the dielectric-constant box. Filled from code, the list raises no event.
void FillDielectricList(const TDielectrics& Dielectrics, std::string_view Code);
