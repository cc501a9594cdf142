#include "core/report/ReportRtf.h"

#include "core/report/ReportLogos.h"

namespace velmora {

const char* const kRtfHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\info{\\title Smoke Removal Project}{\\author Kelmoor}}\r\n"
    "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset204{\\*\\fname Arial;}Arial CYR;}"
    "{\\f1\\froman\\fprq2\\fcharset204{\\*\\fname Times New Roman;}Times New Roman CYR;}"
    "{\\f2\\froman\\fprq2\\fcharset161{\\*\\fname Times New Roman;}Times New Roman Greek;}"
    "{\\f3\\fswiss\\fcharset204{\\*\\fname Arial;}Arial CYR;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;\\red47\\green84\\blue150;}\r\n"
    "{\\footer {\\pard\\fi0\\qc \\chpgn  / {\\field{\\*\\fldinst  NUMPAGES }}\\par}}\r\n"
    "\\viewkind4";

const ReportTitle kExhaustReportTitle{
    "RTFLOGOR",
    "\\b\\f0\\fs22 РАСЧЁТ СИСТЕМЫ \\i\\cf3 ВЫТЯЖНОЙ\\cf0\\i0  ПРОТИВОДЫМНОЙ ВЕНТИЛЯЦИИ\\b0"};
const ReportTitle kInletReportTitle{
    "RTFLOGOB",
    "\\b\\f0\\fs22 РАСЧЁТ СИСТЕМЫ \\i\\cf4 ПРИТОЧНОЙ\\cf0\\i0  ПРОТИВОДЫМНОЙ ВЕНТИЛЯЦИИ\\b0"};

std::string_view ReportResource(std::string_view name) {
    if (name == "RTFLOGOR") return kLogoExhaust;
    if (name == "RTFLOGOB") return kLogoInlet;
    return {};
}

void ReportBuffer::append(std::string_view fragment) {
    if (fragment.empty()) return;
    position_ = data_.size();
    data_.append(fragment);
}

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::string RTFEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        // Runs of ASCII, most of a report, are copied as they are.
        size_t ascii = i;
        while (ascii < n && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
        out.append(text.data() + i, ascii - i);
        i = ascii;
        if (i == n) break;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t len = 0;
        unsigned cp = 0;
        unsigned minimum = 0;
        if (c >= 0xC0 && c < 0xE0) { len = 2; cp = c & 0x1F; minimum = 0x80; }
        else if (c >= 0xE0 && c < 0xF0) { len = 3; cp = c & 0x0F; minimum = 0x800; }
        else if (c >= 0xF0 && c < 0xF8) { len = 4; cp = c & 0x07; minimum = 0x10000; }
        bool complete = len > 0 && i + len <= n;
        for (size_t k = 1; complete && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(cc)) complete = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        if (!complete) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (cp < minimum) cp = 0;
        out += "\\u";
        out += std::to_string(cp);
        out += '?';
        i += len;
    }
    return out;
}

void RTFBegin(ReportBuffer& buffer) {
    buffer.data_.assign(kRtfHeader);
    buffer.position_ = 0;
}

void RTFWriteRaw(ReportBuffer& buffer, std::string_view fragment) { buffer.append(fragment); }

void RTFWriteText(ReportBuffer& buffer, std::string_view text) { buffer.append(RTFEscape(text)); }

void RTFHeading(ReportBuffer& buffer, std::string_view text) {
    RTFWriteRaw(buffer, "\\pard\\fi708\\b\\f0\\fs22\\par\\par ");
    RTFWriteText(buffer, text);
    RTFWriteRaw(buffer, "\\par\\pard\\fi118\\b0");
}

void RTFWriteResource(ReportBuffer& buffer, std::string_view resourceName) {
    if (resourceName.empty()) return;
    const std::string_view data = ReportResource(resourceName);
    if (!data.empty()) buffer.append(data);
}

void RTFTitleTable(ReportBuffer& buffer, bool borders, std::string_view resourceName,
                   std::string_view title, std::string_view subtitle) {
    const std::string b = borders ? "\\clbrdrt\\brdrs\\brdrw1\\brdrcf2 \\clbrdrl\\brdrs\\brdrw1\\brdrcf2 "
                                    "\\clbrdrb\\brdrs\\brdrw1\\brdrcf2 \\clbrdrr\\brdrs\\brdrw1\\brdrcf2 "
                                  : "";
    RTFWriteRaw(buffer, "\\trowd\\trgaph108\\trleft118" + b + "\\cellx" + std::to_string(1258) + " " + b +
                            "\\cellx" + std::to_string(9808) + " " + "\\pard\\intbl ");
    RTFWriteRaw(buffer, "\\sb36 ");
    RTFWriteResource(buffer, resourceName);
    std::string cell = "\\cell \\sb144 ";
    cell += title;
    cell += "\\par ";
    cell += subtitle;
    cell += "\\cell \\row \\pard ";
    RTFWriteText(buffer, cell);
}

void RTFWriteTable(ReportBuffer& buffer, const TRTFTable& table) {
    if (table.empty()) return;
    size_t columns = table.front().size();
    for (const auto& row : table) columns = std::min(columns, row.size());
    if (columns == 0) return;
    static const char* const kBorder =
        "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 ";
    std::string s;
    for (const auto& row : table) {
        s += "\\trowd\\trgaph108\\trleft500";
        long long x = 500;
        for (size_t c = 0; c < columns; ++c) {
            x += row[c].Width;
            s += kBorder;
            s += "\\cellx" + std::to_string(x) + " ";
        }
        s += "\\pard\\intbl ";
        for (size_t c = 0; c < columns; ++c) {
            if (row[c].Bold) s += "\\b ";
            s += row[c].Text;
            if (row[c].Bold) s += "\\b0 ";
            s += "\\cell ";
        }
        s += "\\row ";
    }
    s += "\\pard ";
    RTFWriteText(buffer, s);
}

void ReportAssemble(ReportBuffer& doc, ReportBuffer& body, const ReportTitle& title,
                    std::string_view systemName) {
    doc.truncate();
    RTFBegin(doc);
    RTFWriteRaw(doc, "\\par ");
    std::string subtitle = "\\b Название системы:    ";
    subtitle += systemName;
    subtitle += "\\b0";
    RTFTitleTable(doc, true, title.logoResource, title.title, subtitle);
    if (body.size() > 0) {
        body.setPosition(0);
        doc.reserve(doc.size() + body.size() + 1);
        doc.append(body.bytes());
    }
    RTFWriteRaw(doc, "}");
}

}  // namespace velmora
