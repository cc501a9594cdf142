// The RTF reader: bytes -> paragraphs and tables (RtfViewModel.h).
//
// One pass over the bytes with a stack of group states, as RTF defines it. Every
// length and count read from the input is clamped, and every loop advances, so junk
// costs at most time and memory in proportion to its size.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "ui/rtfview/RtfViewCodepages.h"
#include "ui/rtfview/RtfViewReader.h"

namespace velmora::rtf {

namespace {

// Where the current group's text goes. Byte, Word and AddChar branch on it; Skip drops everything
// until the group closes, and because OpenGroup copies the enclosing group, every group nested in
// a skipped one is skipped too.
enum class Dest : unsigned char { Body, Skip, FontTable, FontAltName, ColorTable, Footer, Pict, FieldInst };

// The state RTF scopes to braces. OpenGroup pushes a copy of the enclosing group and CloseGroup
// pops it, so a property set inside {...} is undone at the closing brace.
struct Group {
    Dest dest = Dest::Body;
    CharProps chr;
    ParaProps para;
    int uc = 1;        // fallback characters after \u
    int field = -1;    // index into Parser::fields_ of the field this group belongs to
    // These two flags mark the group in which \pict or \fldinst started, so only that group's
    // closing brace ends the picture or the instruction; OpenGroup clears them in nested copies.
    bool opensPicture = false;
    bool opensFieldInst = false;
};

// A \field met in the input. Its instruction text is gathered while the \fldinst group is open and
// classified when that group closes; inFooter records whether the field began inside the footer
// destination.
struct Field {
    enum class Kind { Other, Page, NumPages };
    QString instruction;
    Kind kind = Kind::Other;
    bool inFooter = false;
};

// The control words the reader acts on. Several RTF words map to one value: all underline styles
// to Ul, the unshown destinations to SkipDest, the row and paragraph borders to OtherBorder.
enum class Kw {
    // destinations
    Fonttbl, Colortbl, Footer, Pict, Field, Fldinst, Fldrslt, Fname, Shppict, SkipDest,
    // document
    Deff, Deftab, Ansicpg, Bin,
    // characters
    B, I, Ul, Ulnone, Strike, Sub, Super, Nosupersub, Plain, F, Fs, Cf, Highlight, Cb, U, Uc,
    // special characters
    Tab, Line, Emdash, Endash, Bullet, Lquote, Rquote, Ldblquote, Rdblquote, Emspace, Enspace,
    Qmspace, Chpgn,
    // paragraphs
    Par, Sect, Page, Pard, Fi, Li, Ri, Sb, Sa, Sl, Slmult, Ql, Qc, Qr, Qj, Intbl, Tx, Tqr, Tqc,
    Tqdec,
    // tables
    Cell, Row, Trowd, Trleft, Trgaph, Trql, Trqc, Trqr, Cellx, Clbrdrt, Clbrdrl, Clbrdrb, Clbrdrr,
    OtherBorder, Brdrs, Brdrdb, Brdrdot, Brdrdash, Brdrnone, Brdrth, Brdrw, Brdrcf, Clcbpat,
    Clvertalt, Clvertalc, Clvertalb,
    // pictures
    Pngblip, Jpegblip, OtherPicture, Picw, Pich, Picwgoal, Pichgoal, Picscalex, Picscaley,
    // font table
    Fcharset, Fnil, Froman, Fswiss, Fmodern, Fscript, Fdecor, Ftech,
    // colour table
    Red, Green, Blue,
};

// Built once, on the first call. The keys are views of string literals, so a lookup with a view
// into the input allocates nothing. Only \footer and \footerr become the shown footer; the
// left-page and first-page footers are skipped.
const std::unordered_map<std::string_view, Kw>& Keywords() {
    static const std::unordered_map<std::string_view, Kw> map = {
        {"fonttbl", Kw::Fonttbl}, {"colortbl", Kw::Colortbl}, {"footer", Kw::Footer},
        {"footerr", Kw::Footer}, {"pict", Kw::Pict}, {"field", Kw::Field}, {"fldinst", Kw::Fldinst},
        {"fldrslt", Kw::Fldrslt}, {"fname", Kw::Fname}, {"shppict", Kw::Shppict},
        // Destinations whose content is not shown.
        {"info", Kw::SkipDest}, {"stylesheet", Kw::SkipDest}, {"header", Kw::SkipDest},
        {"headerl", Kw::SkipDest}, {"headerr", Kw::SkipDest}, {"headerf", Kw::SkipDest},
        {"footerl", Kw::SkipDest}, {"footerf", Kw::SkipDest}, {"footnote", Kw::SkipDest},
        {"listtable", Kw::SkipDest}, {"listoverridetable", Kw::SkipDest}, {"revtbl", Kw::SkipDest},
        {"rsidtbl", Kw::SkipDest}, {"pn", Kw::SkipDest}, {"xe", Kw::SkipDest}, {"tc", Kw::SkipDest},
        {"annotation", Kw::SkipDest}, {"atnid", Kw::SkipDest}, {"atnauthor", Kw::SkipDest},
        {"nonshppict", Kw::SkipDest}, {"filetbl", Kw::SkipDest}, {"private", Kw::SkipDest},
        {"objdata", Kw::SkipDest}, {"themedata", Kw::SkipDest}, {"datastore", Kw::SkipDest},
        {"deff", Kw::Deff}, {"deftab", Kw::Deftab}, {"ansicpg", Kw::Ansicpg}, {"bin", Kw::Bin},
        {"b", Kw::B}, {"i", Kw::I}, {"ul", Kw::Ul}, {"uld", Kw::Ul}, {"uldb", Kw::Ul},
        {"ulw", Kw::Ul}, {"ulth", Kw::Ul}, {"uldash", Kw::Ul}, {"ulwave", Kw::Ul},
        {"ulnone", Kw::Ulnone}, {"strike", Kw::Strike}, {"sub", Kw::Sub}, {"super", Kw::Super},
        {"nosupersub", Kw::Nosupersub}, {"plain", Kw::Plain}, {"f", Kw::F}, {"fs", Kw::Fs},
        {"cf", Kw::Cf}, {"highlight", Kw::Highlight}, {"cb", Kw::Cb}, {"u", Kw::U}, {"uc", Kw::Uc},
        {"tab", Kw::Tab}, {"line", Kw::Line}, {"emdash", Kw::Emdash}, {"endash", Kw::Endash},
        {"bullet", Kw::Bullet}, {"lquote", Kw::Lquote}, {"rquote", Kw::Rquote},
        {"ldblquote", Kw::Ldblquote}, {"rdblquote", Kw::Rdblquote}, {"emspace", Kw::Emspace},
        {"enspace", Kw::Enspace}, {"qmspace", Kw::Qmspace}, {"chpgn", Kw::Chpgn},
        {"par", Kw::Par}, {"sect", Kw::Sect}, {"page", Kw::Page}, {"pard", Kw::Pard}, {"fi", Kw::Fi},
        {"li", Kw::Li}, {"ri", Kw::Ri}, {"sb", Kw::Sb}, {"sa", Kw::Sa}, {"sl", Kw::Sl},
        {"slmult", Kw::Slmult}, {"ql", Kw::Ql}, {"qc", Kw::Qc}, {"qr", Kw::Qr}, {"qj", Kw::Qj},
        {"intbl", Kw::Intbl}, {"tx", Kw::Tx}, {"tqr", Kw::Tqr}, {"tqc", Kw::Tqc},
        {"tqdec", Kw::Tqdec},
        {"cell", Kw::Cell}, {"row", Kw::Row}, {"trowd", Kw::Trowd}, {"trleft", Kw::Trleft},
        {"trgaph", Kw::Trgaph}, {"trql", Kw::Trql}, {"trqc", Kw::Trqc}, {"trqr", Kw::Trqr},
        {"cellx", Kw::Cellx}, {"clbrdrt", Kw::Clbrdrt}, {"clbrdrl", Kw::Clbrdrl},
        {"clbrdrb", Kw::Clbrdrb}, {"clbrdrr", Kw::Clbrdrr}, {"trbrdrt", Kw::OtherBorder},
        {"trbrdrl", Kw::OtherBorder}, {"trbrdrb", Kw::OtherBorder}, {"trbrdrr", Kw::OtherBorder},
        {"trbrdrh", Kw::OtherBorder}, {"trbrdrv", Kw::OtherBorder}, {"brdrt", Kw::OtherBorder},
        {"brdrl", Kw::OtherBorder}, {"brdrb", Kw::OtherBorder}, {"brdrr", Kw::OtherBorder},
        {"box", Kw::OtherBorder}, {"brdrs", Kw::Brdrs}, {"brdrdb", Kw::Brdrdb},
        {"brdrdot", Kw::Brdrdot}, {"brdrdash", Kw::Brdrdash}, {"brdrnone", Kw::Brdrnone},
        {"brdrnil", Kw::Brdrnone}, {"brdrth", Kw::Brdrth}, {"brdrw", Kw::Brdrw},
        {"brdrcf", Kw::Brdrcf}, {"clcbpat", Kw::Clcbpat}, {"clvertalt", Kw::Clvertalt},
        {"clvertalc", Kw::Clvertalc}, {"clvertalb", Kw::Clvertalb},
        {"pngblip", Kw::Pngblip}, {"jpegblip", Kw::Jpegblip}, {"wmetafile", Kw::OtherPicture},
        {"emfblip", Kw::OtherPicture}, {"macpict", Kw::OtherPicture},
        {"dibitmap", Kw::OtherPicture}, {"wbitmap", Kw::OtherPicture},
        {"pmmetafile", Kw::OtherPicture}, {"picw", Kw::Picw}, {"pich", Kw::Pich},
        {"picwgoal", Kw::Picwgoal}, {"pichgoal", Kw::Pichgoal}, {"picscalex", Kw::Picscalex},
        {"picscaley", Kw::Picscaley},
        {"fcharset", Kw::Fcharset}, {"fnil", Kw::Fnil}, {"froman", Kw::Froman},
        {"fswiss", Kw::Fswiss}, {"fmodern", Kw::Fmodern}, {"fscript", Kw::Fscript},
        {"fdecor", Kw::Fdecor}, {"ftech", Kw::Ftech},
        {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue},
    };
    return map;
}

// \u comes once for every letter of Cyrillic text: it is not hashed.
std::optional<Kw> FindKeyword(std::string_view word) {
    // Checked before the hash lookup as a fast path.
    if (word.size() == 1 && word[0] == 'u') return Kw::U;
    const auto& map = Keywords();
    const auto it = map.find(word);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

// Clamps a length to the largest page size, e.g. \li99999 gives 31680 and \li-99999 gives -31680.
int ClampTwips(long long v) { return static_cast<int>(std::clamp<long long>(v, -kMaxTwips, kMaxTwips)); }

// -1 for any byte that is not a hex digit; callers use it to reject \'xx escapes and to skip
// spaces in picture data.
int HexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// ASCII letters only, independent of the C locale that std::isalpha would consult.
bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Characters that would change the document's structure if inserted as text
// (block and frame separators, the image placeholder) or that cannot be shown.
QString Sanitized(std::u16string& text) {
    // Edits the buffer in place, replacing each bad unit with U+FFFD, e.g. "a", 0x01, "b" becomes
    // "a", U+FFFD, "b". Tab is kept, and so is U+2028 from \line, because the fast range below
    // stops just before U+2029.
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0x20 && c < 0x2029) continue;  // most text: nothing to check
        // A well-formed surrogate pair is kept and both units are passed; a lone surrogate falls
        // through and is replaced below.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1])) {
            ++i;
            continue;
        }
        const bool bad = (c < 0x20 && c != u'\t') || QChar::isSurrogate(c) || c == 0x2029 || c == 0xFFFC ||
                         c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFE || c == 0xFFFF;
        if (bad) text[i] = 0xFFFD;
    }
    // char16_t and QChar are both 16-bit UTF-16 units, so the buffer is copied into the QString as
    // it stands.
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// Used once per input: ParseRtf constructs it, calls Parse, and moves the Document out.
class Parser {
public:
    explicit Parser(std::string_view input) : in_(input) {}

    // Control and data follow one path: braces change the group stack, a backslash starts a
    // control word or symbol, and any other byte is text for the current destination. Bare CR and
    // LF bytes carry no meaning in RTF and are dropped.
    Document Parse() {
        stack_.push_back(Group{});
        // Set by the first '{'. The brace that later brings the stack back to the root ends the
        // document, so bytes after the final '}' are not read.
        bool opened = false;
        while (pos_ < in_.size()) {
            const unsigned char c = static_cast<unsigned char>(in_[pos_]);
            if (c == '{') {
                ++pos_;
                OpenGroup();
                opened = true;
            } else if (c == '}') {
                ++pos_;
                CloseGroup();
                // The overflow check keeps a brace that closes an uncounted group, one past the
                // depth limit, from ending the document early.
                if (opened && stack_.size() == 1 && overflowDepth_ == 0) break;  // the document's end
            } else if (c == '\\') {
                ++pos_;
                ControlSequence();
            } else {
                ++pos_;
                if (c != '\r' && c != '\n') Byte(c);
            }
        }
        while (stack_.size() > 1) CloseGroup();  // a cut-off file: close what is open
        Finish();
        return std::move(doc_);
    }

private:
    // Never empty: Parse pushes the root group first, and CloseGroup never pops it.
    Group& cur() { return stack_.back(); }

    // ---- groups ----------------------------------------------------------------
    void OpenGroup() {
        skipChars_ = 0;
        starPending_ = false;
        // At most kMaxGroupDepth + 1 groups are kept. Deeper braces are only counted in
        // overflowDepth_, and their content goes to the deepest kept group.
        if (static_cast<int>(stack_.size()) > kMaxGroupDepth) {
            ++overflowDepth_;
            return;
        }
        Group g = cur();
        g.opensPicture = false;
        g.opensFieldInst = false;
        stack_.push_back(std::move(g));
    }

    void CloseGroup() {
        skipChars_ = 0;
        starPending_ = false;
        if (overflowDepth_ > 0) {
            --overflowDepth_;
            return;
        }
        if (stack_.size() <= 1) return;  // an extra closing brace
        // A font name without a closing ';', as in {\f0 Arial}, is stored here. This runs before
        // the pop because EndFontName reads the closing group's destination.
        if (cur().dest == Dest::FontTable || cur().dest == Dest::FontAltName) EndFontName();
        Group closed = std::move(stack_.back());
        stack_.pop_back();
        // These run after the pop, so cur() is the enclosing group: a picture is kept only in body
        // text, and a field's footer placeholder is added only when the instruction closes back
        // into the footer.
        if (closed.opensPicture) EndPicture();
        if (closed.opensFieldInst) EndFieldInstruction(closed.field);
    }

    // ---- input -------------------------------------------------------------------
    void ControlSequence() {
        // A backslash at the very end of the input is dropped.
        if (pos_ >= in_.size()) return;
        const unsigned char c = static_cast<unsigned char>(in_[pos_]);
        if (IsLetter(c)) {
            const size_t start = pos_;
            while (pos_ < in_.size() && IsLetter(static_cast<unsigned char>(in_[pos_]))) ++pos_;
            // Every letter is consumed, but only the first 32 are matched, so an overlong word
            // finds no keyword.
            const std::string_view word = in_.substr(start, std::min<size_t>(pos_ - start, 32));
            bool hasParam = false;
            bool negative = false;
            long long value = 0;
            // A '-' counts as a sign only when a digit follows; in "\li-x" the word has no
            // parameter and '-' is read as text.
            if (pos_ + 1 < in_.size() && in_[pos_] == '-' && std::isdigit(static_cast<unsigned char>(in_[pos_ + 1]))) {
                negative = true;
                ++pos_;
            }
            while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
                hasParam = true;
                // Digits stop adding to the value once it reaches 10^10, which keeps it inside
                // long long; all digits are still consumed. The result is then clamped to int,
                // e.g. \fs99999999999 gives INT32_MAX, and \fs later clamps that to 3276.
                if (value < 10'000'000'000LL) value = value * 10 + (in_[pos_] - '0');
                ++pos_;
            }
            // One space after a control word only delimits it and is part of it.
            if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
            const long long clamped = std::clamp<long long>(negative ? -value : value, INT32_MIN, INT32_MAX);
            Word(word, hasParam, static_cast<int>(clamped));
            return;
        }
        ++pos_;
        switch (c) {
        case '\\': case '{': case '}':
            Literal(c);
            break;
        // \'hh yields one byte. Without two hex digits nothing is emitted, and the characters that
        // follow are read as ordinary input.
        case '\'': {
            int byte = -1;
            if (pos_ + 1 < in_.size()) {
                const int hi = HexValue(static_cast<unsigned char>(in_[pos_]));
                const int lo = HexValue(static_cast<unsigned char>(in_[pos_ + 1]));
                if (hi >= 0 && lo >= 0) {
                    byte = hi * 16 + lo;
                    pos_ += 2;
                }
            }
            if (byte >= 0) Literal(static_cast<unsigned char>(byte));
            break;
        }
        // Marks the next control word as an optional destination; Word consumes the mark.
        case '*':
            starPending_ = true;
            break;
        case '~': Special(u'\u00A0'); break;
        case '_': Special(u'\u2011'); break;
        case '-': Special(0); break;  // optional hyphen: nothing to show
        case '\t': Special(u'\t'); break;
        // A backslash followed by a line break ends the paragraph in body text, like \par.
        case '\r': case '\n':
            if (!SkipOne() && cur().dest == Dest::Body) EndParagraph();
            break;
        default:
            break;
        }
    }

    // A byte that is not markup.
    void Byte(unsigned char c) {
        if (cur().dest == Dest::Pict) {
            PictureByte(c);
            return;
        }
        if (SkipOne()) return;
        if (c == '\t') {
            AddChar(u'\t');
            return;
        }
        // Other control bytes carry no text and are dropped.
        if (c < 0x20) return;
        // ';' is an entry separator only inside the font and colour tables; everywhere else it is
        // text.
        if (c == ';' && Separator()) return;
        AddChar(Decode(c));
    }

    // An escaped byte (\\ \{ \} \'hh): always a character, never a separator.
    void Literal(unsigned char c) {
        // An escaped byte inside picture data is not part of the hex stream and is ignored.
        if (cur().dest == Dest::Pict) return;
        if (SkipOne()) return;
        AddChar(Decode(c));
    }

    void Special(char16_t c) {
        if (SkipOne()) return;
        if (c != 0) AddChar(c);
    }

    // Counts off one fallback character of a \u escape; true when this one is skipped.
    bool SkipOne() {
        if (skipChars_ <= 0) return false;
        --skipChars_;
        return true;
    }

    // Bytes below 0x80 are taken as ASCII. Higher bytes use the code page of the current font's
    // \fcharset, or, in the font table, that of the font being defined; a zero from
    // CodePageOfCharset falls back to \ansicpg.
    char16_t Decode(unsigned char c) {
        if (c < 0x80) return c;
        int codePage = 0;
        if (cur().dest == Dest::Body || cur().dest == Dest::Footer) {
            const int font = cur().chr.font >= 0 ? cur().chr.font : doc_.defaultFont;
            const auto it = doc_.fonts.find(font);
            if (it != doc_.fonts.end()) codePage = CodePageOfCharset(it->second.charset);
        } else if (cur().dest == Dest::FontTable) {
            const auto it = doc_.fonts.find(currentFont_);
            if (it != doc_.fonts.end()) codePage = CodePageOfCharset(it->second.charset);
        }
        return DecodeAnsiByte(c, codePage ? codePage : ansiCodePage_);
    }

    // ';' ends an entry of the font and colour tables.
    bool Separator() {
        switch (cur().dest) {
        case Dest::FontTable:
        case Dest::FontAltName:
            EndFontName();
            return true;
        case Dest::ColorTable:
            // At most 4096 entries are kept. An entry with no \red, \green or \blue, as in
            // "\colortbl;", becomes an invalid QColor, which the model treats as automatic. The
            // components reset after each entry.
            if (doc_.colors.size() < 4096) doc_.colors.push_back(colorSet_ ? QColor(red_, green_, blue_) : QColor());
            red_ = green_ = blue_ = 0;
            colorSet_ = false;
            return true;
        default:
            return false;
        }
    }

    // Body text is collected in text_ until the character properties change; FlushRun then turns
    // it into a Run. For example, "a{\b b}c" gives three runs.
    void AddChar(char16_t c) {
        switch (cur().dest) {
        case Dest::Body:
            if (textProps_ != cur().chr) {
                FlushRun();
                textProps_ = cur().chr;
            }
            text_.push_back(c);
            break;
        case Dest::Footer:
            AddFooter(c);
            break;
        case Dest::FieldInst:
            if (cur().field >= 0) fields_[static_cast<size_t>(cur().field)].instruction += QChar(c);
            break;
        case Dest::FontTable:
        case Dest::FontAltName:
            fontName_ += QChar(c);
            break;
        default:
            break;
        }
    }

    void AddCodePoint(long long cp) {
        if (cp <= 0 || cp > 0x10FFFF) cp = 0xFFFD;
        // Code points beyond the BMP are added as a surrogate pair, e.g. 0x1F600 becomes 0xD83D,
        // 0xDE00.
        if (cp >= 0x10000) {
            const char32_t c = static_cast<char32_t>(cp);
            AddChar(QChar::highSurrogate(c));
            AddChar(QChar::lowSurrogate(c));
        } else {
            AddChar(static_cast<char16_t>(cp));
        }
    }

    // The footer's character properties and alignment are those in force at its first character.
    // Its text is capped at 256 units.
    void AddFooter(char16_t c) {
        Footer& f = doc_.footer;
        if (f.text.isEmpty()) {
            f.props = cur().chr;
            f.align = cur().para.align;
        }
        if (f.text.size() < 256) f.text += QChar(c);
    }

    // ---- control words -------------------------------------------------------------
    void Word(std::string_view word, bool hasParam, int param) {
        // \bin is handled before the fallback and Skip checks because its raw bytes must be
        // stepped over in every state; otherwise they would be read as markup.
        if (word == "bin") {  // raw bytes follow, whatever the state
            Binary(hasParam ? param : 0);
            return;
        }
        if (SkipOne()) return;
        const bool starred = starPending_;
        starPending_ = false;
        Group& g = cur();
        if (g.dest == Dest::Skip) return;
        const std::optional<Kw> found = FindKeyword(word);
        if (!found) {
            // An unknown word after \* skips the whole group. A known starred word also skips it,
            // except for the three destinations this reader shows.
            if (starred) g.dest = Dest::Skip;  // an optional destination we do not know
            return;
        }
        const Kw kw = *found;
        if (starred && kw != Kw::Fldinst && kw != Kw::Fname && kw != Kw::Shppict) {
            g.dest = Dest::Skip;
            return;
        }
        // Inside the picture, font table and colour table, words go to their own handlers only,
        // and every other word is ignored there.
        switch (g.dest) {
        case Dest::Pict: PictureWord(kw, param); return;
        case Dest::FontTable: FontWord(kw, hasParam, param); return;
        case Dest::ColorTable: ColorWord(kw, param); return;
        default: break;
        }
        // A toggle with no number switches on, so \b sets bold and \b0 clears it.
        const int p = hasParam ? param : 1;  // toggles without a number switch on
        switch (kw) {
        case Kw::Fonttbl: g.dest = Dest::FontTable; return;
        case Kw::Colortbl: g.dest = Dest::ColorTable; return;
        case Kw::Footer:
            // Only the first footer is shown. A footer met anywhere but body text is skipped.
            if (doc_.footer.present || g.dest != Dest::Body) {
                g.dest = Dest::Skip;
            } else {
                g.dest = Dest::Footer;
                doc_.footer.present = true;
            }
            return;
        case Kw::SkipDest: g.dest = Dest::Skip; return;
        case Kw::Pict:
            // Pictures are shown only in body text; a \pict in the footer or a table destination
            // skips its group.
            if (g.dest != Dest::Body) {
                g.dest = Dest::Skip;
                return;
            }
            g.dest = Dest::Pict;
            g.opensPicture = true;
            picture_ = Picture{};
            nibble_ = -1;
            return;
        case Kw::Field:
            // At most 100000 fields are recorded; past that, a \field records nothing.
            if (fields_.size() < 100000) {
                fields_.push_back(Field{QString(), Field::Kind::Other, g.dest == Dest::Footer});
                g.field = static_cast<int>(fields_.size()) - 1;
            }
            return;
        case Kw::Fldinst:
            g.dest = Dest::FieldInst;
            g.opensFieldInst = true;
            return;
        // In RTF order \fldinst closes before \fldrslt, so the kind is known here. A PAGE or
        // NUMPAGES field in the footer already put its placeholder in, so the saved result is
        // skipped; any other field's result is read as text.
        case Kw::Fldrslt:
            // The footer shows its own page numbers, not the value saved with the file.
            if (g.field >= 0 && fields_[static_cast<size_t>(g.field)].inFooter &&
                fields_[static_cast<size_t>(g.field)].kind != Field::Kind::Other)
                g.dest = Dest::Skip;
            return;
        // \*\fname gives an alternative name only inside the font table; anywhere else its group
        // is skipped.
        case Kw::Fname:
            if (g.dest == Dest::FontTable) {
                EndFontName();
                g.dest = Dest::FontAltName;
            } else {
                g.dest = Dest::Skip;
            }
            return;
        // The content of \shppict is read as it stands, so its \pict is shown, while \nonshppict
        // is skipped.
        case Kw::Shppict: return;
        // With no number, param is 0, so a bare \deff makes font 0 the default.
        case Kw::Deff: doc_.defaultFont = param; return;
        case Kw::Deftab:
            if (hasParam && param > 0) doc_.defaultTab = std::min(param, kMaxTwips);
            return;
        case Kw::Ansicpg: ansiCodePage_ = param; return;

        case Kw::B: g.chr.bold = p != 0; return;
        case Kw::I: g.chr.italic = p != 0; return;
        case Kw::Ul: g.chr.underline = p != 0; return;
        case Kw::Ulnone: g.chr.underline = false; return;
        case Kw::Strike: g.chr.strike = p != 0; return;
        case Kw::Sub: g.chr.valign = VAlign::Sub; return;
        case Kw::Super: g.chr.valign = VAlign::Super; return;
        case Kw::Nosupersub: g.chr.valign = VAlign::Normal; return;
        case Kw::Plain: g.chr = CharProps{}; return;
        case Kw::F: g.chr.font = hasParam ? param : -1; return;
        // Half-points, e.g. \fs20 is 10 pt. The value is clamped to 2..3276, and a missing or
        // non-positive value resets to 24 (12 pt).
        case Kw::Fs: g.chr.halfPoints = hasParam && param > 0 ? std::clamp(param, 2, 3276) : 24; return;
        case Kw::Cf: g.chr.color = std::max(param, 0); return;
        case Kw::Highlight:
        case Kw::Cb: g.chr.background = std::max(param, 0); return;
        case Kw::U:
            if (!hasParam) return;
            AddCodePoint(param < 0 ? param + 65536LL : param);
            skipChars_ = g.uc;
            return;
        case Kw::Uc: g.uc = std::clamp(param, 0, 16); return;

        case Kw::Tab: AddChar(u'\t'); return;
        case Kw::Line: AddChar(u'\u2028'); return;
        case Kw::Emdash: AddChar(u'\u2014'); return;
        case Kw::Endash: AddChar(u'\u2013'); return;
        case Kw::Bullet: AddChar(u'\u2022'); return;
        case Kw::Lquote: AddChar(u'\u2018'); return;
        case Kw::Rquote: AddChar(u'\u2019'); return;
        case Kw::Ldblquote: AddChar(u'\u201C'); return;
        case Kw::Rdblquote: AddChar(u'\u201D'); return;
        case Kw::Emspace: AddChar(u'\u2003'); return;
        case Kw::Enspace: AddChar(u'\u2002'); return;
        case Kw::Qmspace: AddChar(u'\u2005'); return;
        case Kw::Chpgn:
            // \chpgn inserts the page-number placeholder only in the footer.
            if (g.dest == Dest::Footer) AddFooter(Footer::kPage);
            return;
        default: break;
        }
        // In other destinations, such as the footer, only \pard and the alignment words take
        // effect.
        if (g.dest != Dest::Body) {
            // Paragraph alignment still matters for the footer.
            if (kw == Kw::Pard) g.para = ParaProps{};
            if (kw == Kw::Qc) g.para.align = Align::Center;
            if (kw == Kw::Qr) g.para.align = Align::Right;
            if (kw == Kw::Ql) g.para.align = Align::Left;
            return;
        }
        BodyWord(kw, hasParam, param);
    }

    void BodyWord(Kw kw, bool hasParam, int param) {
        ParaProps& pp = cur().para;
        switch (kw) {
        case Kw::Par:
        case Kw::Sect: EndParagraph(); return;
        // A page break inside a table is ignored. Otherwise a non-empty paragraph is ended, and
        // the next paragraph is marked to start a new page; an empty pending paragraph is not
        // emitted.
        case Kw::Page:
            if (cur().para.inTable) return;
            if (!para_.runs.empty() || !text_.empty()) EndParagraph();
            pageBreakPending_ = true;
            return;
        // Resets all paragraph properties, including \intbl and the tab stops.
        case Kw::Pard: pp = ParaProps{}; return;
        case Kw::Fi: pp.firstIndent = ClampTwips(param); return;
        case Kw::Li: pp.leftIndent = ClampTwips(param); return;
        case Kw::Ri: pp.rightIndent = ClampTwips(param); return;
        // Negative spacing is floored at 0.
        case Kw::Sb: pp.spaceBefore = std::max(0, ClampTwips(param)); return;
        case Kw::Sa: pp.spaceAfter = std::max(0, ClampTwips(param)); return;
        case Kw::Sl: pp.lineSpacing = hasParam ? ClampTwips(param) : 0; return;
        case Kw::Slmult: pp.lineMultiple = param != 0; return;
        case Kw::Ql: pp.align = Align::Left; return;
        case Kw::Qc: pp.align = Align::Center; return;
        case Kw::Qr: pp.align = Align::Right; return;
        case Kw::Qj: pp.align = Align::Justify; return;
        case Kw::Intbl: pp.inTable = true; return;
        // The tab kind applies to the next \tx only; \tx then resets it to left.
        case Kw::Tqr: tabKind_ = TabKind::Right; return;
        case Kw::Tqc: tabKind_ = TabKind::Center; return;
        case Kw::Tqdec: tabKind_ = TabKind::Decimal; return;
        case Kw::Tx:
            // At most 64 tab stops per paragraph.
            if (pp.tabs.size() < 64) pp.tabs.push_back(TabStop{std::max(0, ClampTwips(param)), tabKind_});
            tabKind_ = TabKind::Left;
            return;

        case Kw::Cell: EndCell(); return;
        case Kw::Row: EndRow(); return;
        // The row definition is parser state, not group state, so braces do not restore it; \trowd
        // starts it afresh.
        case Kw::Trowd:
            rowDef_ = RowDef{};
            cellDef_ = CellDef{};
            border_ = -1;
            return;
        case Kw::Trleft: rowDef_.left = ClampTwips(param); return;
        case Kw::Trgaph: rowDef_.gap = std::clamp(param, 0, 1440); return;
        case Kw::Trql: rowDef_.align = Align::Left; return;
        case Kw::Trqc: rowDef_.align = Align::Center; return;
        case Kw::Trqr: rowDef_.align = Align::Right; return;
        // Completes the cell definition built from the border, shading and alignment words since
        // the previous \cellx. At most kMaxColumns are kept, and extra \cellx words are dropped.
        case Kw::Cellx:
            cellDef_.right = ClampTwips(param);
            if (static_cast<int>(rowDef_.cells.size()) < kMaxColumns) rowDef_.cells.push_back(cellDef_);
            cellDef_ = CellDef{};
            border_ = -1;
            return;
        case Kw::Clbrdrt: border_ = kTop; return;
        case Kw::Clbrdrl: border_ = kLeft; return;
        case Kw::Clbrdrb: border_ = kBottom; return;
        case Kw::Clbrdrr: border_ = kRight; return;
        // -2 makes the \brdr words after a row or paragraph border change no cell border.
        case Kw::OtherBorder: border_ = -2; return;
        case Kw::Brdrs:
        case Kw::Brdrdb:
        case Kw::Brdrdot:
        case Kw::Brdrdash:
        case Kw::Brdrnone:
        case Kw::Brdrth:
        case Kw::Brdrw:
        case Kw::Brdrcf:
            if (border_ >= 0) BorderWord(cellDef_.borders[static_cast<size_t>(border_)], kw, param);
            return;
        case Kw::Clcbpat: cellDef_.shading = std::max(param, 0); return;
        case Kw::Clvertalt: cellDef_.valign = CellVAlign::Top; return;
        case Kw::Clvertalc: cellDef_.valign = CellVAlign::Center; return;
        case Kw::Clvertalb: cellDef_.valign = CellVAlign::Bottom; return;
        default: return;
        }
    }

    static void BorderWord(Border& b, Kw kw, int param) {
        switch (kw) {
        case Kw::Brdrs: b.style = BorderStyle::Single; break;
        case Kw::Brdrdb: b.style = BorderStyle::Double; break;
        case Kw::Brdrdot: b.style = BorderStyle::Dotted; break;
        case Kw::Brdrdash: b.style = BorderStyle::Dashed; break;
        case Kw::Brdrnone: b.style = BorderStyle::None; break;
        // \brdrth implies a single line drawn thick.
        case Kw::Brdrth:
            b.style = BorderStyle::Single;
            b.thick = true;
            break;
        case Kw::Brdrw: b.width = std::clamp(param, 0, 255); break;
        case Kw::Brdrcf: b.color = std::max(param, 0); break;
        default: break;
        }
    }

    // \fN starts a new entry and replaces any earlier one with the same number. At most 4096
    // numbers are kept; beyond that, currentFont_ goes back to its starting value INT32_MIN and
    // the entry's words are not stored.
    void FontWord(Kw kw, bool hasParam, int param) {
        if (kw == Kw::F && hasParam) {
            // Any pending name is stored first, so it goes to the previous font and not to this
            // one.
            EndFontName();
            if (doc_.fonts.size() < 4096 || doc_.fonts.count(param)) {
                currentFont_ = param;
                doc_.fonts[param] = Font{};
            } else {
                currentFont_ = INT32_MIN;
            }
            return;
        }
        const auto it = doc_.fonts.find(currentFont_);
        if (it == doc_.fonts.end()) return;
        Font& f = it->second;
        switch (kw) {
        case Kw::Fcharset: f.charset = param; break;
        case Kw::Fnil: f.family = Font::Family::Nil; break;
        case Kw::Froman: f.family = Font::Family::Roman; break;
        case Kw::Fswiss: f.family = Font::Family::Swiss; break;
        case Kw::Fmodern: f.family = Font::Family::Modern; break;
        case Kw::Fscript: f.family = Font::Family::Script; break;
        case Kw::Fdecor: f.family = Font::Family::Decor; break;
        case Kw::Ftech: f.family = Font::Family::Tech; break;
        case Kw::Fname:
            EndFontName();
            cur().dest = Dest::FontAltName;
            break;
        default: break;
        }
    }

    // Only the first non-empty name of each kind is kept, trimmed and capped at 128 characters.
    // For example, "{\f1\fswiss Arial;}" gives the name "Arial"; the destination selects name or
    // altName.
    void EndFontName() {
        const QString name = fontName_.trimmed();
        fontName_.clear();
        if (name.isEmpty()) return;
        const auto it = doc_.fonts.find(currentFont_);
        if (it == doc_.fonts.end()) return;
        QString& target = cur().dest == Dest::FontAltName ? it->second.altName : it->second.name;
        if (target.isEmpty()) target = name.left(128);
    }

    void ColorWord(Kw kw, int param) {
        const int v = std::clamp(param, 0, 255);
        if (kw == Kw::Red) red_ = v;
        else if (kw == Kw::Green) green_ = v;
        else if (kw == Kw::Blue) blue_ = v;
        else return;
        // Marks the entry as given, so ';' stores the colour and not an automatic one.
        colorSet_ = true;
    }

    // ---- pictures -----------------------------------------------------------------
    void PictureWord(Kw kw, int param) {
        // The size words are clamped: \picscalex and \picscaley to 1..1000 percent, the goal sizes
        // to the page limit.
        switch (kw) {
        case Kw::Pngblip: picture_.kind = Picture::Kind::Png; break;
        case Kw::Jpegblip: picture_.kind = Picture::Kind::Jpeg; break;
        case Kw::OtherPicture: picture_.kind = Picture::Kind::Other; break;
        case Kw::Picw: picture_.picW = std::clamp(param, 0, 1 << 20); break;
        case Kw::Pich: picture_.picH = std::clamp(param, 0, 1 << 20); break;
        case Kw::Picwgoal: picture_.goalW = std::clamp(param, 0, kMaxTwips); break;
        case Kw::Pichgoal: picture_.goalH = std::clamp(param, 0, kMaxTwips); break;
        case Kw::Picscalex: picture_.scaleX = std::clamp(param, 1, 1000); break;
        case Kw::Picscaley: picture_.scaleY = std::clamp(param, 1, 1000); break;
        default: break;
        }
    }

    // Hex digits are paired into bytes, e.g. "a1 b2" gives 0xA1 and 0xB2. Non-hex bytes such as
    // spaces are ignored, and data of other kinds is not stored. An odd last digit never makes a
    // byte.
    void PictureByte(unsigned char c) {
        const int v = HexValue(c);
        if (v < 0 || picture_.kind == Picture::Kind::Other) return;
        if (nibble_ < 0) {
            nibble_ = v;
        } else {
            picture_.data += static_cast<char>(nibble_ * 16 + v);
            nibble_ = -1;
        }
    }

    void Binary(int count) {
        // The count is limited to what is left of the input, and a missing or negative count is 0.
        // The bytes are stepped over always, but stored only in a PNG or JPEG picture.
        const size_t n = std::min<size_t>(count > 0 ? static_cast<size_t>(count) : 0, in_.size() - pos_);
        if (cur().dest == Dest::Pict && picture_.kind != Picture::Kind::Other) picture_.data.append(in_.substr(pos_, n));
        pos_ += n;
    }

    // Runs after the picture group is popped. Pending text is flushed first, so the picture run
    // keeps its place after the text before it and takes the enclosing group's character
    // properties.
    void EndPicture() {
        if (cur().dest != Dest::Body) return;
        FlushRun();
        doc_.pictures.push_back(std::move(picture_));
        picture_ = Picture{};
        Run run;
        run.props = cur().chr;
        run.picture = static_cast<int>(doc_.pictures.size()) - 1;
        para_.runs.push_back(std::move(run));
    }

    // ---- fields --------------------------------------------------------------------
    void EndFieldInstruction(int index) {
        // -1 means the group belonged to no recorded field.
        if (index < 0) return;
        Field& f = fields_[static_cast<size_t>(index)];
        // Only the first word counts, case-insensitively, e.g. " page \* MERGEFORMAT " gives
        // "PAGE".
        const QString first = f.instruction.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
        if (first == QLatin1String("PAGE")) f.kind = Field::Kind::Page;
        else if (first == QLatin1String("NUMPAGES")) f.kind = Field::Kind::NumPages;
        if (f.inFooter && f.kind != Field::Kind::Other && cur().dest == Dest::Footer)
            AddFooter(f.kind == Field::Kind::Page ? Footer::kPage : Footer::kPages);
    }

    // ---- paragraphs and tables ------------------------------------------------------
    void FlushRun() {
        // No run is made for empty text.
        if (text_.empty()) return;
        para_.runs.push_back(Run{textProps_, Sanitized(text_), -1});
        text_.clear();  // keeps its storage for the next run
    }

    // Paragraph properties are those in force at the paragraph's end, and mark takes the character
    // properties of that point. para_ is left empty for the next paragraph.
    Paragraph TakeParagraph() {
        FlushRun();
        Paragraph p = std::move(para_);
        para_ = Paragraph{};
        p.props = cur().para;
        p.mark = cur().chr;
        return p;
    }

    void EndParagraph() {
        Paragraph p = TakeParagraph();
        // \intbl paragraphs go to the current cell. Any other paragraph first flushes an open
        // table, so the table comes before it in blocks.
        if (p.props.inTable) {
            cell_.paragraphs.push_back(std::move(p));
            return;
        }
        FlushTable();
        // A pending page break is used by one paragraph only.
        p.pageBreakBefore = pageBreakPending_;
        pageBreakPending_ = false;
        doc_.blocks.emplace_back(std::move(p));
    }

    void EndCell() {
        cell_.paragraphs.push_back(TakeParagraph());
        // Cells beyond kMaxColumns are merged into the last cell, e.g. the 64th \cell's paragraphs
        // are appended to the 63rd, so no text is lost.
        if (static_cast<int>(row_.cells.size()) < kMaxColumns) {
            row_.cells.push_back(std::move(cell_));
        } else {
            auto& last = row_.cells.back().paragraphs;
            for (auto& p : cell_.paragraphs) last.push_back(std::move(p));
        }
        cell_ = Cell{};
    }

    void EndRow() {
        FlushRun();
        // Text left without a closing \cell becomes the row's last cell.
        if (!para_.runs.empty() || !cell_.paragraphs.empty()) EndCell();
        // A row with neither cells nor cell definitions is dropped. A kept row copies the
        // definition in force at \row, and the definition stays for following rows that have no
        // \trowd.
        if (row_.cells.empty() && rowDef_.cells.empty()) return;
        row_.def = rowDef_;
        table_.rows.push_back(std::move(row_));
        row_ = Row{};
    }

    void FlushTable() {
        // A cell or row that was never closed is still added to the table.
        if (!cell_.paragraphs.empty()) EndCell();
        if (!row_.cells.empty()) EndRow();
        if (table_.rows.empty()) return;
        doc_.blocks.emplace_back(std::move(table_));
        table_ = Table{};
    }

    // Text after the last \par becomes a final paragraph, and an open table is closed.
    void Finish() {
        FlushRun();
        if (!para_.runs.empty()) EndParagraph();
        FlushTable();
    }

    // Views the caller's input, so the input must outlive Parse; ParseRtf keeps it alive for that
    // long.
    std::string_view in_;
    size_t pos_ = 0;
    Document doc_;
    std::vector<Group> stack_;
    // The number of braces opened past the depth limit that are not yet closed.
    int overflowDepth_ = 0;
    // Used for bytes above 0x7F until \ansicpg replaces it.
    int ansiCodePage_ = 1252;
    int skipChars_ = 0;
    bool starPending_ = false;

    // The paragraph being built: its runs so far, without its properties, which TakeParagraph
    // adds.
    Paragraph para_;
    std::u16string text_;  // the run being read
    // The character properties of the text in text_.
    CharProps textProps_;
    bool pageBreakPending_ = false;
    TabKind tabKind_ = TabKind::Left;

    RowDef rowDef_;
    CellDef cellDef_;
    // Reset by \trowd and \cellx, so border words after them describe no side until a \clbrdr word
    // names one.
    int border_ = -1;  // side of cellDef_ the \brdr words describe; -2: a border we do not draw
    Cell cell_;
    Row row_;
    Table table_;

    // The font the font table's words and name apply to.
    int currentFont_ = INT32_MIN;
    QString fontName_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;

    Picture picture_;
    // The first hex digit of a byte still waiting for its second; -1 when none is waiting.
    int nibble_ = -1;
    // Indexed by Group::field, so entries are only added and never removed.
    std::vector<Field> fields_;
};

}  // namespace

// Any byte string gives a Document; from a cut-off file it holds what was read before the cut.
Document ParseRtf(std::string_view rtf) { return Parser(rtf).Parse(); }

}  // namespace velmora::rtf
