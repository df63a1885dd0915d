#pragma once

#include <QMainWindow>

class QMenuBar;

// The main window: the capacitance calculator, and the program's menu from
// which the other windows are reached. Closing it ends the program.
class TfFerrovane : public QMainWindow {
public:
    TfFerrovane();

    QMenuBar* mMenu = nullptr;

private:
    void FormCreate();
};

extern TfFerrovane* fFerrovane;
