#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmora {

// A numeric control as a project file stores it: the number a run reads from
// it when the text is one by the typed-number rules (a pasted minus or en dash,
// a blank before the sign, digit groups, either separator), so that the file
// holds what was computed; any other text is read forgivingly as before, so that
// a page that is not finished can still be saved.
double SavedControlReal(const std::string& text);
// A whole-number control: a typed number that is whole and fits, else the
// forgiving digits.
int SavedControlInt(const std::string& text);

// While one lives, the texts that SavedControlReal and SavedControlInt could not
// read as a run reads them (empty texts too) are kept, each with its place among
// the texts read. A run reads no number from such a text, so two saves of the
// same numbers are the same inputs only when these agree as well. One per
// thread at a time; nested logs see only their own reads.
class UntypedControlTexts {
public:
    UntypedControlTexts();
    ~UntypedControlTexts();
    UntypedControlTexts(const UntypedControlTexts&) = delete;
    UntypedControlTexts& operator=(const UntypedControlTexts&) = delete;

    const std::vector<std::pair<int, std::string>>& texts() const { return texts_; }
    // The first text that holds more than blanks; null when there is none.
    const std::string* firstNotBlank() const;
    // The texts and their places as one string, for comparing.
    std::string summary() const;

private:
    void read(const std::string& text, bool typed);

    int count_ = 0;
    std::vector<std::pair<int, std::string>> texts_;
    UntypedControlTexts* outer_;
    friend double SavedControlReal(const std::string& text);
    friend int SavedControlInt(const std::string& text);
};

}  // namespace velmora
