#include "app/edit_style.h"

#include <QLineEdit>
#include <QPalette>

void setEditStyle(QLineEdit* box, EditStyle style) {
    if (style == EditStyle::Input) {
        box->setReadOnly(false);
        box->setPalette(QPalette());  // an empty palette falls back to the theme's
        box->setFocusPolicy(Qt::StrongFocus);
        return;
    }
    // Cream background with a dark text colour of its own, so results stay
    // readable under a dark theme whose text colour is light.
    QPalette cream = box->palette();
    cream.setColor(QPalette::Base, QColor(255, 251, 240));
    cream.setColor(QPalette::Text, QColor(0, 0, 0));
    box->setPalette(cream);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
}

EditStyle editStyle(const QLineEdit* box) {
    return box->isReadOnly() ? EditStyle::Result : EditStyle::Input;
}
