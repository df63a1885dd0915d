#pragma once

#include <QAbstractSlider>
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The help window with the formulas. Not modal; the main window's "Help"
// shows and hides it, closing it only hides it.
class TfHelp : public QDialog {
public:
    explicit TfHelp(QWidget* mainWindow);

    QLabel* StaticText1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void scrollText(QAbstractSlider::SliderAction scrolling);
    void btCloseClick();
};

extern TfHelp* fHelp;
