#pragma once

#include <QDialog>

// The charge/discharge window: a capacitor charged or discharged through a resistor. Shown modally; closing it only
// hides it.
class TfDC : public QDialog {
public:
    explicit TfDC(QWidget* mainWindow);

private:
    void FormCreate();
};

extern TfDC* fDC;
