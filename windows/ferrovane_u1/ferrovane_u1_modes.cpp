#include "windows/ferrovane_u1/ferrovane_u1.h"

#include "app/announce.h"
#include "app/design.h"
#include "app/edit_style.h"
#include "app/picture.h"
#include "app/rows.h"
#include "app/texts.h"
#include "core/capacitance.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStringList>

#include <algorithm>
#include <span>
#include <type_traits>

// The two capacitance calculations, the four shapes and the voltage/charge
// option: which rows the main window shows, with which captions, unit
// controls and picture, and which boxes take input.

namespace {

// "Inner radius (r₁)" and the like.
QString subscripted(const char* caption, char symbol, int digit) {
    return QString::fromUtf8(caption) + QStringLiteral(" (") + QChar::fromLatin1(symbol) +
           texts::fromCore(Subscripts[digit]) + u')';
}

const QString& areaCaption() {
    static const QString caption = QStringLiteral("Area of the plates (A)");
    return caption;
}

const QString& distanceCaption() {
    static const QString caption = QStringLiteral("Plates distance (d)");
    return caption;
}

// What a shape shows in the rows it changes; the other rows keep theirs.
struct ShapeArrangement {
    QString caption0{};
    QString caption1{};
    bool plateUnits = false;  // area and distance units, else the two radius units
    QString row2{};           // caption of row 2, empty where the row is hidden
    bool lengthUnit = false;
    QString caption5{};
    bool plate2Row = false;
    bool fieldRow = false;
    const char* picture = "";
};

const ShapeArrangement& arrangementOf(ferrovane::CapacitorShape shape) {
    static const QString& area = areaCaption();
    static const QString& distance = distanceCaption();
    static const QString r1 = subscripted("Inner radius", 'r', 1);
    static const QString r2 = subscripted("Outer radius", 'r', 2);
    static const QString q1 = subscripted("Charge plate 1", 'Q', 1);
    static const QString charge = QStringLiteral("Charge");
    static const QString plates = QStringLiteral("Number of plates (n)");
    static const QString length = QStringLiteral("Cylinder length (l)");
    // By shape: parallel plates, interleaved, spherical, cylindrical.
    static const ShapeArrangement shapes[] = {
        {.caption0 = area,
         .caption1 = distance,
         .plateUnits = true,
         .caption5 = q1,
         .plate2Row = true,
         .fieldRow = true,
         .picture = "plates.jpg"},
        {.caption0 = area,
         .caption1 = distance,
         .plateUnits = true,
         .row2 = plates,
         .caption5 = charge,
         .picture = "interleaved.jpg"},
        {.caption0 = r1, .caption1 = r2, .caption5 = charge, .picture = "sphere.jpg"},
        {.caption0 = r1,
         .caption1 = r2,
         .row2 = length,
         .lengthUnit = true,
         .caption5 = charge,
         .picture = "cylinder.jpg"},
    };
    static_assert(std::extent_v<decltype(shapes)> == TfFerrovane::kShapeCount,
                  "every shape button has its arrangement");
    return shapes[std::size_t(shape)];
}

void setShown(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* control : controls)
        control->setVisible(visible);
}

}  // namespace

void SetupCalcMode(int Mode, const std::array<QLineEdit*, ferrovane::row::kCount>& Edits,
                   const std::array<QLabel*, ferrovane::row::kCount>& Labels,
                   const std::array<QLabel*, ferrovane::row::kCount>& UnitLabels) {
    TfFerrovane& window = *fFerrovane;
    const auto shapes = window.shapeButtons();
    const std::array categories{window.rbDielectrics1, window.rbDielectrics2, window.rbDielectrics3,
                                window.rbDielectrics4};
    using Buttons = std::span<QRadioButton* const>;
    for (Buttons buttons : {Buttons(shapes), Buttons(categories)})
        for (QRadioButton* button : buttons)
            button->hide();
    for (QRadioButton* button : Mode == 0 ? Buttons(shapes) : Buttons(categories))
        button->show();
    design::setCaption(window.stTitle, QString::fromUtf8(Titles.at(Mode)) + u'.');
    window.mOptionsInput->menuAction()->setEnabled(true);

    for (int i = 0; i < 10; ++i) {
        if (i == ferrovane::row::kDielectricConstant) {
            // A constant typed or picked before survives the change of mode.
            if (Mode == 0) {
                setEditStyle(Edits[i], EditStyle::Input);
                if (Edits[i]->text().isEmpty())
                    Edits[i]->setText(QStringLiteral("1"));
            } else {
                setEditStyle(Edits[i], EditStyle::Result);
            }
            continue;
        }
        Edits[i]->clear();
        if (i == ferrovane::row::kPlatesOrLength || i == ferrovane::row::kField) {
            Edits[i]->hide();
            Labels[i]->hide();
            if (UnitLabels[i])
                UnitLabels[i]->hide();
        }
    }

    setShown({window.cobUPlatesArea, window.cobUPlatesDistance, window.cobUPlatesCharge1, window.laUPlatesCharge1,
              window.cobUCylinderRadius1, window.cobUCylinderRadius2, window.cobUCylinderLength, window.cobDielectrics},
             false);
}

// Both entries arrange every row first and load their picture last, as a
// shape's reaction does, so that a picture that fails to load leaves a
// window that works.
void TfFerrovane::mCalcCapacitance1Click() {
    CalcMode = 0;
    SetupCalcMode(0, edParams, laParams, laUParams);
    {
        // The parallel-plate reaction, run here when the button was not
        // selected, leaves its picture, the same one, to the entry's end.
        const QScopedValueRollback holding(holdShapePicture_, true);
        selection::select(rbCapacitor1, radioGroup_);
    }
    arrangeInputOption();
    design::setCaption(laParam0, areaCaption());
    design::setCaption(laParam1, distanceCaption());
    setShown({cobUPlatesArea, cobUPlatesDistance}, true);
    setShown({laParam9, edParam9, laUParam9}, true);
    picture::load(imCalc, QStringLiteral("plates.jpg"));
}

void TfFerrovane::mCalcCapacitance2Click() {
    CalcMode = 1;
    SetupCalcMode(1, edParams, laParams, laUParams);
    selection::select(rbDielectrics1, radioGroup_);
    design::setCaption(laParam5, arrangementOf(ferrovane::CapacitorShape::ParallelPlates).caption5);
    setShown({laParam6, edParam6}, true);
    setShown({cobUPlatesCharge1, laUPlatesCharge1}, false);
    laUPlatesCharge2->show();
    arrangeInputOption();
    design::setCaption(laParam0, areaCaption());
    design::setCaption(laParam1, distanceCaption());
    setShown({cobUPlatesArea, cobUPlatesDistance}, true);
    laParam2->show();
    design::setCaption(laParam2, QStringLiteral("Dielectric material"));
    cobDielectrics->show();
    setShown({laParam9, edParam9, laUParam9}, true);
    picture::load(imCalc, QStringLiteral("plates.jpg"));
}

void TfFerrovane::arrangeInputOption() {
    if (mOptionsInputV->isChecked()) {
        setEditStyle(edParam5, EditStyle::Result);
        setEditStyle(edParam7, EditStyle::Input);
        laUPlatesCharge1->show();
    } else {
        setEditStyle(edParam5, EditStyle::Input);
        setEditStyle(edParam7, EditStyle::Result);
        cobUPlatesCharge1->show();
    }
}

void TfFerrovane::rbCapacitor1Change() {
    shapeChosen(ferrovane::CapacitorShape::ParallelPlates);
}

void TfFerrovane::rbCapacitor2Change() {
    shapeChosen(ferrovane::CapacitorShape::InterleavedPlates);
}

void TfFerrovane::rbCapacitor3Change() {
    shapeChosen(ferrovane::CapacitorShape::Spherical);
}

void TfFerrovane::rbCapacitor4Change() {
    shapeChosen(ferrovane::CapacitorShape::Cylindrical);
}

ferrovane::CapacitorShape TfFerrovane::selectedShape() const {
    const auto buttons = shapeButtons();
    for (std::size_t shape = 0; shape < buttons.size(); ++shape)
        if (buttons[shape]->isChecked())
            return ferrovane::CapacitorShape(shape);
    return ferrovane::CapacitorShape::ParallelPlates;
}

void TfFerrovane::shapeChosen(ferrovane::CapacitorShape shape) {
    if (!shapeButtons()[std::size_t(shape)]->isChecked())
        return;
    // The dielectric constant is the one value a new shape keeps.
    for (int row = 0; row < ferrovane::row::kCount; ++row)
        if (row != ferrovane::row::kDielectricConstant)
            edParams[row]->clear();
    mOptionsInput->menuAction()->setEnabled(true);

    const ShapeArrangement& arrangement = arrangementOf(shape);
    design::setCaption(laParam0, arrangement.caption0);
    design::setCaption(laParam1, arrangement.caption1);
    setShown({cobUPlatesArea, cobUPlatesDistance}, arrangement.plateUnits);
    setShown({cobUCylinderRadius1, cobUCylinderRadius2}, !arrangement.plateUnits);
    setShown({laParam2, edParam2}, !arrangement.row2.isEmpty());
    if (!arrangement.row2.isEmpty())
        design::setCaption(laParam2, arrangement.row2);
    cobUCylinderLength->setVisible(arrangement.lengthUnit);
    design::setCaption(laParam5, arrangement.caption5);
    setShown({laParam6, edParam6, laUPlatesCharge2}, arrangement.plate2Row);
    setShown({laParam9, edParam9, laUParam9}, arrangement.fieldRow);

    setShown({cobUPlatesCharge1, laUPlatesCharge1}, false);
    if (mOptionsInputQ->isChecked())
        cobUPlatesCharge1->show();
    else
        laUPlatesCharge1->show();
    // A screen reader says the shape the user chose among the buttons (the
    // arrows click one before it has the focus), but not that the boxes
    // were emptied: said are those that now ask for a value.
    const auto buttons = shapeButtons();
    if (std::any_of(std::begin(buttons), std::end(buttons),
                    [](const QRadioButton* button) { return button->hasFocus(); })) {
        QStringList empty;
        for (const QLineEdit* box : edParams)
            if (box->isVisibleTo(this) && editStyle(box) == EditStyle::Input && box->text().isEmpty())
                empty.append(rows::captionOf(box));
        announce::say(this, QStringLiteral("Empty: ") + empty.join(QStringLiteral(", ")));
    }
    // Last, so that a picture that fails to load leaves the rows arranged.
    if (!holdShapePicture_)
        picture::load(imCalc, QString::fromLatin1(arrangement.picture));
}

void TfFerrovane::mOptionsInputVClick() {
    mOptionsInputV->setChecked(true);
    mOptionsInputQ->setChecked(false);
    // The label takes the unit the charge was typed in, so that the box,
    // now a result, still says the same quantity as the second plate's.
    design::setCaption(laUPlatesCharge1, cobUPlatesCharge1->currentText());
    cobUPlatesCharge1->hide();
    laUPlatesCharge1->show();
    setEditStyle(edParam5, EditStyle::Result);
    setEditStyle(edParam7, EditStyle::Input);
}

void TfFerrovane::mOptionsInputQClick() {
    mOptionsInputV->setChecked(false);
    mOptionsInputQ->setChecked(true);
    cobUPlatesCharge1->show();
    laUPlatesCharge1->hide();
    setEditStyle(edParam5, EditStyle::Input);
    setEditStyle(edParam7, EditStyle::Result);
}

void TfFerrovane::rbDielectrics1Change() {
    categoryChosen(0);
}

void TfFerrovane::rbDielectrics2Change() {
    categoryChosen(1);
}

void TfFerrovane::rbDielectrics3Change() {
    categoryChosen(2);
}

void TfFerrovane::rbDielectrics4Change() {
    categoryChosen(3);
}
