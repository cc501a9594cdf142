#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/Errors.h"

namespace velmora {

// What a numeric control may hold when a person types into it.
enum class FieldKind { Real, Integer };

// The window or dialog a control belongs to (names repeat between windows).
enum class FieldPage { Exhaust, Inlet, Segment, FireLoad, ResistCoef };

struct FieldRule {
    FieldPage page;
    const char* control;  // objectName of the control
    const char* label;    // the field's caption as the page shows it
    FieldKind kind = FieldKind::Real;
    double min = 0;
    double max = 0;
    bool minOpen = false;      // the value must be greater than min (a divisor)
    bool emptyNotGiven = false;  // an empty field reads 0, meaning "not given"
};

// Every numeric control of both calculation windows and their dialogs.
const std::vector<FieldRule>& FieldRules();
// The rule of a control; null for a control without one.
const FieldRule* FindFieldRule(FieldPage page, std::string_view control);

// A form text named: the control to focus (with the cell of a grid), the rule
// it is read by, and the label when it differs from the rule's (a grid row).
struct FieldRef {
    std::string control;  // empty: the text is no control of the form
    int row = -1, column = -1;
    std::string rule;
    std::string label;
};
inline FieldRef ControlField(std::string name) {
    FieldRef f;
    f.control = std::move(name);
    return f;
}

// A typed field that does not hold what its rule allows. The message names the
// field by its label and quotes the text; field() says what to focus.
class FieldError : public ConversionError {
public:
    FieldError(FieldRef field, const std::string& message) : ConversionError(message), field_(std::move(field)) {}
    const FieldRef& field() const { return field_; }
    const std::string& control() const { return field_.control; }

private:
    FieldRef field_;
};

struct FieldCheck {
    bool ok = false;
    double value = 0;
    std::string message;  // empty when ok
};

// Reads a typed text by its rule (the strict reader, then the empty, whole
// number and range rules). label overrides the rule's label (a grid cell).
FieldCheck CheckField(const FieldRule& rule, std::string_view text, std::string_view label = {});
// A value that was never typed (a project file's segment or fire load) checked
// by the same rule; the message quotes it in the general format.
FieldCheck CheckFieldValue(const FieldRule& rule, double value, std::string_view label = {});
// The same for a named form text; FieldError when it fails. A control without
// a rule is read by the strict reader alone.
double ReadField(FieldPage page, const FieldRef& field, std::string_view text);

// The edits a project key ("Section.Key") fills when a project is loaded.
struct ProjectKeyControls {
    std::string key;
    std::vector<std::string*> texts;
};

// A text member of a form as a run reads it: its place in the form object, the
// rule it is read by (null: a control without a rule, any number) and what a
// FieldError names.
struct FormField {
    size_t offset = 0;
    const FieldRule* rule = nullptr;
    FieldRef ref;
};

// The text members of one form type by their place in a form object. Built once
// per type from a sample object: a run then finds the field of a text it reads
// by its address, with the rule already resolved and nothing built on the way.
class FormFields {
public:
    FormFields(FieldPage page, size_t formSize) : page_(page), size_(formSize) {}
    // text is a member of form (any object of the type); the first field added
    // for a place wins.
    void add(const void* form, const std::string& text, FieldRef ref);
    // The field of a text of form; null for a text that is no member of it.
    const FormField* find(const void* form, const std::string* text) const;

private:
    FieldPage page_;
    size_t size_;
    std::vector<FormField> byOffset_;
};

// While a calculation run reads its form, the controls of that form are read
// strictly; any other text is read forgivingly, as outside a run.
// Scopes nest (the innermost one reads); each thread has its own.
class StrictFormScope {
public:
    StrictFormScope(const FormFields& fields, const void* form);
    ~StrictFormScope();
    StrictFormScope(const StrictFormScope&) = delete;
    StrictFormScope& operator=(const StrictFormScope&) = delete;

private:
    // The field of the current scope's form that text is; null outside a scope.
    static const FormField* FieldOf(const std::string& text);

    const FormFields& fields_;
    const void* form_;
    const StrictFormScope* outer_;
    friend double ReadControlReal(const std::string& text);
    friend int ReadControlInt(const std::string& text);
};

// A decimal control as a run reads it: strictly by its rule inside a
// StrictFormScope (FieldError), elsewhere forgiving as before (ReadInputNum).
double ReadControlReal(const std::string& text);
// A whole-number control: strictly inside a scope, else DigitsOnly + TextToInt.
int ReadControlInt(const std::string& text);

}  // namespace velmora
