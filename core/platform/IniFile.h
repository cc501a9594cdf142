#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// The INI container of both project files. Reading is forgiving (BOM, CR LF or
// LF, names without regard to ASCII case, values trimmed, getters never throw);
// writing keeps the leading comment lines, writes each section once at the place
// of its first key, CR LF line ends and one empty line between sections.
// Names to positions in a vector of their owner, without regard to ASCII case: an
// open-addressed table of positions and hashes, so adding a name copies nothing and
// allocates no node, and the table stays valid when the owner's vector moves. The
// owner tells the name at a position (nameOf).
class NameTable {
public:
    // The position of the name (the first added under it), or -1.
    template <class NameOf>
    long Find(std::string_view name, const NameOf& nameOf) const;
    // Adds the position under the name unless the name is there already.
    template <class NameOf>
    void Add(std::string_view name, size_t position, const NameOf& nameOf);

private:
    std::vector<std::pair<unsigned, unsigned>> slots_;  // position + 1 (0: free), hash
    size_t count_ = 0;
};

class IniFile {
public:
    IniFile() = default;

    // FileError (without a path) for a text with more sections or lines than any
    // project has: such a text is refused as soon as it passes the bound, so that a
    // hostile file cannot take memory and time out of proportion to its size.
    static IniFile Parse(std::string_view text);
    // The file decoded to UTF-8 (DecodeTextFile); FileError when it cannot be read.
    static IniFile Load(const std::string& path);

    // The bounds of Parse: ten thousand network segments of 16 lines each fit twice.
    static constexpr size_t kMaxSections = 20000;
    static constexpr size_t kMaxLines = 400000;
    // FileError naming the file as no project of the kind when it has none of
    // the sections given (an empty file has none).
    void RequireAnySection(const std::string& path, std::initializer_list<std::string_view> sections,
                           const std::string& kind) const;

    bool HasSection(std::string_view section) const;
    // The trimmed value, or nothing when the section or key is absent.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // The same in place, without a copy: null when absent; valid until the file changes.
    const std::string* FindValue(std::string_view section, std::string_view key) const;

    std::string ReadString(std::string_view section, std::string_view key, const std::string& def) const;
    // Decimal integer with an optional sign; anything else gives the default.
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    // An integer other than 0 is true; a value that is no integer gives the default.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

    // What a reader never asked for, so that a load can say what it left unread:
    // every value found by Value, FindValue or the Read getters counts as asked, and
    // so does every section looked into that way (a key asked and absent too).
    struct Unread {
        std::string section;
        std::string key;    // empty: the whole section was never looked into
        std::string value;
        bool repeated = false;  // the key stands earlier in the section, and that value was read
    };
    // The first `max` of them in file order; total counts them all.
    std::vector<Unread> UnreadEntries(size_t max, size_t& total) const;
    // Marks a section and all its keys as asked.
    void MarkRead(std::string_view section) const;

    // Lines inside sections that are neither a comment nor "key=value" with a key
    // (also any such line before the first section); they are not kept.
    size_t SkippedLines() const { return skipped_; }
    size_t FirstSkippedLine() const { return firstSkipped_; }  // 1-based; 0 when none
    // The last "key=value" line when the text does not end with a line end (a file
    // cut short ends that way, the writer never), its first 256 bytes; empty otherwise.
    const std::string& OpenLastLine() const { return openLast_; }

    // Comment lines before the first section, without line ends (";..." each).
    const std::vector<std::string>& LeadingComments() const { return leading_; }
    void SetLeadingComments(std::vector<std::string> lines) { leading_ = std::move(lines); }

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, long long value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    std::string Serialize() const;
    // Atomic; FileError when the file cannot be written.
    void Save(const std::string& path) const;

private:
    struct Line {
        bool comment = false;
        mutable bool read = false;
        std::string key;    // comment: the whole line
        std::string value;
    };
    // Sections are found through an index, so reading and writing stay linear in the
    // size of the file; the vectors keep the order. A section's keys are few and
    // scanned; a long section (over kKeysScanned) indexes its keys as well.
    static constexpr size_t kKeysScanned = 16;
    struct Section {
        std::string name;
        std::vector<Line> lines;
        NameTable keys;  // key -> line, the first when repeated; only in long sections
        mutable bool looked = false;
    };

    const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);
    Section& AddSection(std::string_view name);
    // The line of a key in section s (the first when repeated); -1 when absent.
    long FindKey(size_t s, std::string_view key) const;
    void AddLine(size_t s, Line line);

    std::vector<std::string> leading_;
    std::vector<Section> sections_;
    NameTable index_;  // section name -> section, the first when repeated
    size_t skipped_ = 0;
    size_t firstSkipped_ = 0;
    std::string openLast_;
};

// ASCII-only case-insensitive comparison, as section and key names are matched.
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace velmora
