#pragma once

class QLineEdit;
class QString;
class QWidget;

// What an edit box shows and tells beyond its text. A result box always
// shows the beginning of its text, sign and leading digits, also where the
// text is wider than the box, and then ends what it shows with an ellipsis
// and offers the whole text as its tooltip.
// A double-click in a result box selects its whole number, where a line
// edit would stop at the decimal separator. Every box tells screen readers
// its unit as its accessible description, which they say after its text
// ("nF"; "unit V" where the box's caption holds it). Input boxes keep their
// editing as it is, but gain the focus without telling screen readers that
// their selection changed.
//
// A box follows its text, size, font and style by itself, a unit list its
// current item and any unit control its being shown or hidden; a label has
// no signal for its caption, so whoever changes a unit's caption says so.
namespace result_view {

// Once for every edit box, when it is built.
void follow(QLineEdit* box);

// Once for every control that shows a box's unit, once the rows are known.
void followUnit(QWidget* unit);

// The caption of a control that may show a box's unit has changed.
void unitChanged(const QWidget* unit);

// The box's text with its unit, as a screen reader hears it ("8.850 nF"),
// the unit alone while the box is empty.
QString valueOf(const QLineEdit* box);

// Brings the box's view, tooltip and description up to date.
void update(QLineEdit* box);

}  // namespace result_view
