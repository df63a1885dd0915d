#include "windows/ferrovane_u1/ferrovane_u1.h"

#include <QRadioButton>

// The given-dielectric calculation's material categories.

void TfFerrovane::categoryChosen(int category) {
    const QRadioButton* const buttons[] = {rbDielectrics1, rbDielectrics2, rbDielectrics3, rbDielectrics4};
    if (!buttons[category]->isChecked())
        return;
    // The material list and its constant come with the materials file.
}
