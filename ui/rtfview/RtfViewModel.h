#pragma once

// What the RTF reader makes of a document before it becomes a QTextDocument:
// paragraphs and tables with their RTF properties, lengths still in twips.

#include <QColor>
#include <QFont>
#include <QString>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::rtf {

enum class VAlign : unsigned char { Normal, Sub, Super };
enum class Align : unsigned char { Left, Center, Right, Justify };

struct CharProps {
    int font = -1;          // RTF font number; -1 = the document's default font
    int halfPoints = 24;    // \fs
    int color = 0;          // \cf; 0 = automatic
    int background = 0;     // \highlight / \cb; 0 = none
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    VAlign valign = VAlign::Normal;
    bool operator==(const CharProps&) const = default;
};

enum class TabKind : unsigned char { Left, Center, Right, Decimal };
struct TabStop {
    int position = 0;  // twips from the left margin
    TabKind kind = TabKind::Left;
    bool operator==(const TabStop&) const = default;
};

struct ParaProps {
    int firstIndent = 0;  // \fi
    int leftIndent = 0;   // \li
    int rightIndent = 0;  // \ri
    int spaceBefore = 0;  // \sb
    int spaceAfter = 0;   // \sa
    int lineSpacing = 0;  // \sl: >0 at least, <0 exactly, 0 single
    bool lineMultiple = false;  // \slmult1: \sl is in 240ths of a line
    Align align = Align::Left;
    bool inTable = false;  // \intbl
    std::vector<TabStop> tabs;
    bool operator==(const ParaProps&) const = default;
};

struct Picture {
    enum class Kind { Png, Jpeg, Other };
    Kind kind = Kind::Other;
    std::string data;  // decoded bytes
    int picW = 0, picH = 0;          // \picw \pich
    int goalW = 0, goalH = 0;        // \picwgoal \pichgoal, twips
    int scaleX = 100, scaleY = 100;  // \picscalex \picscaley, percent
};

struct Run {
    CharProps props;
    QString text;
    int picture = -1;  // index into Document::pictures when the run is a picture
};

struct Paragraph {
    ParaProps props;
    CharProps mark;  // the paragraph mark's character properties (height of an empty line)
    std::vector<Run> runs;
    bool pageBreakBefore = false;
};

enum class BorderStyle : unsigned char { None, Single, Double, Dotted, Dashed };
struct Border {
    BorderStyle style = BorderStyle::None;
    int width = 0;  // \brdrw, twips
    int color = 0;  // \brdrcf
    bool thick = false;  // \brdrth
};

enum Side { kTop, kLeft, kBottom, kRight };
enum class CellVAlign : unsigned char { Top, Center, Bottom };

struct CellDef {
    int right = 0;  // \cellx, twips from the left margin
    std::array<Border, 4> borders;  // by Side
    int shading = 0;  // \clcbpat colour; 0 = none
    CellVAlign valign = CellVAlign::Top;
};

struct RowDef {
    int left = 0;  // \trleft
    int gap = 0;   // \trgaph: half the space between cells (the cells' side padding)
    Align align = Align::Left;
    std::vector<CellDef> cells;
};

struct Cell {
    std::vector<Paragraph> paragraphs;
};

struct Row {
    RowDef def;
    std::vector<Cell> cells;
};

struct Table {
    std::vector<Row> rows;
};

using Block = std::variant<Paragraph, Table>;

struct Font {
    QString name;     // as written in the table, e.g. "Arial CYR"
    QString altName;  // {\*\fname Arial;}
    int charset = -1;
    enum class Family { Nil, Roman, Swiss, Modern, Script, Decor, Tech } family = Family::Nil;
};

// A page footer as text with the page number and page count fields in it.
struct Footer {
    static constexpr char16_t kPage = u'\uE000';
    static constexpr char16_t kPages = u'\uE001';
    bool present = false;
    QString text;
    CharProps props;
    Align align = Align::Left;
};

struct Document {
    std::vector<Block> blocks;
    std::map<int, Font> fonts;
    std::vector<QColor> colors;  // index 0 = automatic (invalid colour)
    std::vector<Picture> pictures;
    Footer footer;
    int defaultFont = 0;   // \deff
    int defaultTab = 720;  // \deftab, twips
};

// Hard limits that keep hostile input from costing without bound.
inline constexpr int kMaxGroupDepth = 512;
inline constexpr int kMaxColumns = 63;
inline constexpr int kMaxTwips = 31680;  // 22 inches, the largest page Word knows

}  // namespace velmora::rtf
