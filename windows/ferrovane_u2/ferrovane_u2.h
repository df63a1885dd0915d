#pragma once

#include <QDialog>

// The series/parallel window: the total capacitance of two to four capacitors. Shown modally; closing it only hides it.
class TfCircuits : public QDialog {
public:
    explicit TfCircuits(QWidget* mainWindow);

private:
    void FormCreate();
};

extern TfCircuits* fCircuits;
