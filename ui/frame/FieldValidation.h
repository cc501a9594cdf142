#pragma once

#include "core/report/FieldRules.h"

class QWidget;

namespace velmora {

// Shows, while the user types, which numeric fields under root their rule
// refuses: the field's base turns the error colour and its tool tip says why
// (the field's own tip returns once the text is fine). Fields are found by
// objectName in the rule table of the page, the opening grid by its cells.
void WatchTypedFields(QWidget* root, FieldPage page);

// Gives the input focus to the field an error names (a grid: its cell) and
// selects its text.
void FocusField(QWidget* root, const FieldRef& field);

}  // namespace velmora
