#include "windows/ferrovane_u1/ferrovane_u1.h"

#include "app/announce.h"
#include "app/regional.h"
#include "app/spoken.h"
#include "core/capacitance.h"

#include <QAction>
#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

// The given-dielectric calculation's materials: the four categories, the
// material list and the constant of the material picked.

namespace {

// A list item keeps the bytes of the material's name that it shows, since
// materials are matched byte for byte: an item read back from its shown
// text would have lost the bytes that are no UTF-8.
constexpr int kItemBytes = Qt::UserRole;

std::string_view bytesOf(const QByteArray& bytes) {
    return {bytes.constData(), std::size_t(bytes.size())};
}

}  // namespace

void TfFerrovane::categoryChosen(int category) {
    static constexpr const char* kCodes[] = {"NM", "CE", "PF", "EL"};
    const QRadioButton* const buttons[] = {rbDielectrics1, rbDielectrics2, rbDielectrics3, rbDielectrics4};
    if (!buttons[category]->isChecked())
        return;
    // The typed charge or voltage stays; what the option makes a result goes.
    const bool voltageTyped = mOptionsInputV->isChecked();
    const bool chargeTyped = mOptionsInputQ->isChecked();
    using namespace ferrovane::row;
    for (int row = kDielectricConstant; row <= kField; ++row) {
        const bool charge = row == kCharge1 || row == kCharge2;
        if ((!charge && row != kVoltage) || (charge && voltageTyped) || (row == kVoltage && chargeTyped))
            edParams[row]->clear();
    }
    FillDielectricList(Dielectrics, kCodes[category]);
}

// A category without materials leaves the constant box empty, as the
// reaction left it, so that "Calculate" asks for a constant.
void FillDielectricList(const TDielectrics& Dielectrics, std::string_view Code) {
    TfFerrovane& window = *fFerrovane;
    const ferrovane::DielectricList list = ferrovane::listDielectrics(Dielectrics, Code);
    window.cobDielectrics->clear();
    for (const std::string& item : list.items) {
        const QByteArray bytes(item.data(), qsizetype(item.size()));
        window.cobDielectrics->addItem(QString::fromUtf8(bytes), bytes);
    }
    if (window.cobDielectrics->count() > 0)
        window.cobDielectrics->setCurrentIndex(0);
    if (list.firstKappa)
        window.edParam3->setText(regional::general(*list.firstKappa));
}

void TfFerrovane::cobDielectricsChange() {
    const QVariant bytes = cobDielectrics->currentData(kItemBytes);
    const QByteArray item = bytes.isValid() ? bytes.toByteArray() : cobDielectrics->currentText().toUtf8();
    DielectricConstant = ferrovane::pickedKappa(Dielectrics, bytesOf(item), DielectricConstant);
    edParam3->setText(regional::general(DielectricConstant));
    // The focus stays on the category button: the pick is said.
    announce::say(this, cobDielectrics->currentText() + QStringLiteral(", ") + spoken::heard(edParam3));
}
