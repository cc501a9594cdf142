#pragma once

#include "core/report/FieldRules.h"

class QWidget;

namespace velmora {

// Shows, while the user types, which numeric fields under root their rule
// refuses: the field's base turns the error colour and its tool tip says why
// (the field's own tip returns once the text is fine). Fields are found by
// objectName in the rule table of the page, the opening grid by its cells.
void WatchTypedFields(QWidget* root, FieldPage page);

// Whether the ruled fields under root may be left empty ("not given", as in the
// segment editor's group mode) whatever their rules say; their marks follow at once.
void AllowEmptyFields(QWidget* root, FieldPage page, bool allowed);

// Gives the input focus to the field an error names (a grid: its cell) and
// selects its text.
void FocusField(QWidget* root, const FieldRef& field);

}  // namespace velmora
