#include "app/shown.h"

#include "app/design.h"
#include "app/regional.h"
#include "app/spoken.h"
#include "app/texts.h"

#include <QLabel>
#include <QLineEdit>

namespace shown {
namespace {

QString number(const ferrovane::Shown& result) {
    return result.form == ferrovane::NumberForm::Exponent4 ? regional::exponent4(result.value)
                                                           : regional::fixed3(result.value);
}

}  // namespace

void write(QLineEdit* box, QLabel* unit, const ferrovane::Shown& result) {
    box->setText(number(result));
    design::setCaption(unit, texts::fromCore(result.unit));
    spoken::resultWritten(box);
}

}  // namespace shown
