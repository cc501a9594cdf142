#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A growable byte buffer with a write position; appending writes at the end.
class ReportBuffer {
public:
    const std::string& bytes() const { return data_; }
    size_t size() const { return data_.size(); }
    size_t position() const { return position_; }
    void setPosition(size_t position) { position_ = position; }
    void truncate() { data_.clear(); position_ = 0; }
    void append(std::string_view fragment);
    // The fragment escaped as RTFEscape does, written straight into the buffer.
    void appendEscaped(std::string_view text);
    // The pieces escaped one after another as one fragment.
    void appendEscaped(std::initializer_list<std::string_view> pieces);
    void reserve(size_t n) { data_.reserve(n); }

private:
    friend void RTFBegin(ReportBuffer& buffer);
    std::string data_;
    size_t position_ = 0;
};

struct TRTFTableCell {
    int Width = 0;       // twips
    std::string Text;    // RTF fragment
    int Reserved = 0;
    bool Bold = false;
};
using TRTFTableRow = std::vector<TRTFTableCell>;
using TRTFTable = std::vector<TRTFTableRow>;

// The fixed document header (the outermost group stays open).
extern const char* const kRtfHeader;

// Escapes every non-ASCII character as \uN? ; ASCII and malformed bytes pass unchanged.
std::string RTFEscape(std::string_view text);
// The same, appended to out.
void RTFEscapeAppend(std::string& out, std::string_view text);

void RTFBegin(ReportBuffer& buffer);
void RTFWriteRaw(ReportBuffer& buffer, std::string_view fragment);
void RTFWriteText(ReportBuffer& buffer, std::string_view text);
void RTFHeading(ReportBuffer& buffer, std::string_view text);
void RTFWriteResource(ReportBuffer& buffer, std::string_view resourceName);
void RTFTitleTable(ReportBuffer& buffer, bool borders, std::string_view resourceName,
                   std::string_view title, std::string_view subtitle);
void RTFWriteTable(ReportBuffer& buffer, const TRTFTable& table);

// What one calculation window puts into the title row of its document.
struct ReportTitle {
    std::string logoResource;  // "RTFLOGOR" / "RTFLOGOB"
    std::string title;         // RTF fragment
};

extern const ReportTitle kExhaustReportTitle;
extern const ReportTitle kInletReportTitle;

// Rebuilds doc from scratch: header, "\par ", the title row with the system
// name, the body, "}".
void ReportAssemble(ReportBuffer& doc, ReportBuffer& body, const ReportTitle& title,
                    std::string_view systemName);

}  // namespace velmora
