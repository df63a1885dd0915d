#pragma once

#include <QDialog>

// The help window with the formulas. Not modal; the main window's "Help" shows and hides it, closing it only hides it.
class TfHelp : public QDialog {
public:
    explicit TfHelp(QWidget* mainWindow);

private:
    void FormCreate();
};

extern TfHelp* fHelp;
