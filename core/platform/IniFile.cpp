/*
 * Turns INI text into an ordered list of sections, each an ordered list of comment and key=value
 * lines, and serializes that list back. Load reads and decodes the file, then Parse splits it into
 * lines and bounds its size. Parse builds sections through AddSection and AddLine, which keep the
 * case-insensitive NameTable indexes in step with the vectors. Every getter goes through
 * FindValue, which sets the looked and read flags that UnreadEntries later reports. The writers
 * replace the first matching key or append a new one, and Serialize emits CR LF text that Save
 * hands to WriteFileAtomic.
 */
#include "core/platform/IniFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/TextEncoding.h"

namespace velmora {

namespace {
// Every line is trimmed: a table answers without a branch.
struct ByteTables {
    // Indexed by the byte value: true for space, tab, CR, LF, VT and FF.
    bool blank[256];
};
constexpr ByteTables MakeByteTables() {
    ByteTables t{};
    for (unsigned c = 0; c < 256; ++c)
        t.blank[c] = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    return t;
}
constexpr ByteTables kBytes = MakeByteTables();

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return kBytes.blank[static_cast<unsigned char>(c)]; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Every name is hashed and compared on each lookup: eight bytes at a time.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;

// The ASCII capitals among eight bytes made small, every other byte kept.
std::uint64_t LowerWord(std::uint64_t w) {
    // Masking to seven bits keeps each byte's sum below 0x100, so no carry spills into the next
    // byte. Example 'A' (0x41): fromA = 0x41+0x3F = 0x80 (high bit set) and pastZ = 0x41+0x25 =
    // 0x66 (clear), so capital is 0x80 and 0x20 is ORed in, giving 'a'. For '[' (0x5B), pastZ
    // reaches 0x80 and the byte is kept. A byte with its own high bit set (UTF-8) is excluded by
    // ~w.
    const std::uint64_t low7 = w & (0x7F * kOnes);
    const std::uint64_t fromA = low7 + (0x80 - 'A') * kOnes;     // high bit: at least 'A'
    const std::uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * kOnes;  // high bit: past 'Z'
    const std::uint64_t capital = fromA & ~pastZ & ~w & (0x80 * kOnes);
    return w | (capital >> 2);  // 0x20 in each capital's byte
}

// The word at i, and the last bytes of s zero-filled.
std::uint64_t WordAt(std::string_view s, size_t i) {
    std::uint64_t w = 0;
    // Precondition: i < s.size(). A short tail is zero-filled, so "ab" and "ab\0" give equal
    // words; callers compare sizes or mix the size into the hash.
    std::memcpy(&w, s.data() + i, std::min<size_t>(8, s.size() - i));
    return w;
}

unsigned NoCaseHash(std::string_view s) {
    // The length in the seed separates names whose zero-filled last words match.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    for (size_t i = 0; i < s.size(); i += 8) {
        h = (h ^ LowerWord(WordAt(s, i))) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    // Folds the 64-bit state into the 32 bits that a slot stores.
    return static_cast<unsigned>(h ^ (h >> 32));
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i += 8) {
        const std::uint64_t x = WordAt(a, i);
        const std::uint64_t y = WordAt(b, i);
        // Equal raw words skip the lowering. Both sides have the same size, so their zero-filled
        // tails match.
        if (x != y && LowerWord(x) != LowerWord(y)) return false;
    }
    return true;
}

namespace {
// The line at pos, trimmed; pos moves past its end.
std::string_view NextLine(std::string_view text, size_t& pos) {
    // With no newline the line runs to the end, and pos then lands one past the size, which ends
    // the callers' loops. A CR before LF is removed by Trim.
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(pos, end - pos));
    pos = end + 1;
    return line;
}

// The lines from pos up to the next section header: room for a new section's lines,
// which then go in without regrowth. Each new section looks ahead once, so the text is
// read at most twice.
size_t LinesBeforeNextHeader(std::string_view text, size_t pos) {
    size_t lines = 0;
    // More lines than a text may have are never kept: no need to count them.
    while (pos < text.size() && lines <= IniFile::kMaxLines) {
        const std::string_view line = NextLine(text, pos);
        if (line.empty()) continue;
        if (line.front() == '[') break;
        ++lines;
    }
    return lines;
}
}  // namespace

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    // A project file has a dozen or so sections.
    ini.sections_.reserve(16);
    // A UTF-8 byte order mark is dropped so that it cannot cling to the first header or key.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Section* current = nullptr;
    const auto indexOf = [&ini](const Section* sec) { return static_cast<size_t>(sec - ini.sections_.data()); };
    size_t pos = 0;
    size_t lineNo = 0;
    while (pos < text.size()) {
        // Blank lines count too: millions of them cost time, if not memory.
        if (++lineNo > kMaxLines)
            throw FileError("", "в файле больше " + std::to_string(kMaxLines) +
                                    " строк — это больше, чем в любом проекте; файл не прочитан");
        // Checked before NextLine moves pos: true only for a line with no line end after it.
        const bool last = text.find('\n', pos) == std::string_view::npos;
        const std::string_view line = NextLine(text, pos);
        if (line.empty()) continue;
        // Cleared for each non-blank line, so only a final unterminated key line survives. A
        // trailing blank line continues before this point and leaves the value intact.
        ini.openLast_.clear();
        // A comment inside a section stays among its lines (its whole text in key); before any
        // section it goes to leading_.
        if (line.front() == ';') {
            if (current) ini.AddLine(indexOf(current), {true, false, std::string(line), {}});
            else ini.leading_.emplace_back(line);
            continue;
        }
        if (line.front() == '[') {
            const size_t close = line.find(']');
            // Without ']' the rest of the line is the name; anything after ']' is dropped, so
            // "[Net] x" names "Net".
            const std::string_view name = Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
            // A repeated header resumes the existing section, so its later lines join that section
            // at the section's first place.
            current = ini.FindSection(name);
            if (!current) {
                // The bound is checked before adding, so at most kMaxSections sections ever exist.
                if (ini.sections_.size() == kMaxSections)
                    throw FileError("", "в файле больше " + std::to_string(kMaxSections) +
                                            " разделов — это больше, чем в любом проекте; файл не прочитан");
                current = &ini.AddSection(name);
                current->lines.reserve(LinesBeforeNextHeader(text, pos));
            }
            continue;
        }
        // The split is at the first '=', so the value may itself contain '='. "=5" and a line
        // without '=' both have an empty key.
        const size_t eq = line.find('=');
        const std::string_view key = eq == std::string_view::npos ? std::string_view() : Trim(line.substr(0, eq));
        // A line without a key is nothing a reader could ask for: counted, not kept.
        if (!current || key.empty()) {
            // Only the first skipped line's number is kept; later ones only raise the count.
            if (ini.skipped_++ == 0) ini.firstSkipped_ = lineNo;
            continue;
        }
        ini.AddLine(indexOf(current), {false, false, std::string(key), std::string(Trim(line.substr(eq + 1)))});
        // line is already trimmed, so the saved text carries no surrounding blanks.
        if (last) ini.openLast_ = line.substr(0, 256);  // only ever quoted
    }
    return ini;
}

IniFile IniFile::Load(const std::string& path) {
    // The raw bytes are gone before parsing: the decoded text is the only copy.
    const std::string text = DecodeTextFile(ReadWholeFile(path));
    // Parse has no path, so its FileError is rethrown with the path and the same reason.
    try {
        return Parse(text);
    } catch (const FileError& e) {
        throw FileError(path, e.reason());
    }
}

template <class NameOf>
long NameTable::Find(std::string_view name, const NameOf& nameOf) const {
    if (slots_.empty()) return -1;
    const unsigned hash = NoCaseHash(name);
    const size_t mask = slots_.size() - 1;
    // The slot count is a power of two (32, then doubled), so the mask wraps the probe. Add keeps
    // the table at most half full, so a free slot always ends the loop.
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const auto [position, h] = slots_[i];
        // Positions are stored plus one so that 0 can mark a free slot.
        if (position == 0) return -1;
        // The stored hash is compared first, so most mismatches need no name lookup.
        if (h == hash && EqualsNoCase(nameOf(position - 1), name)) return static_cast<long>(position - 1);
    }
}

template <class NameOf>
void NameTable::Add(std::string_view name, size_t position, const NameOf& nameOf) {
    // Example: with 32 slots and 16 names, (16+1)*2 = 34 > 32, so the table grows to 64. An empty
    // table goes straight to 32.
    if ((count_ + 1) * 2 > slots_.size()) {
        // Kept at most half full: probes stay short.
        std::vector<std::pair<unsigned, unsigned>> old(std::max<size_t>(32, slots_.size() * 2));
        // After the swap, old holds the previous slots and slots_ holds the fresh zeroed ones.
        old.swap(slots_);
        const size_t mask = slots_.size() - 1;
        for (const auto& slot : old) {
            if (slot.first == 0) continue;
            // Slots are re-placed by their stored hash, so no name is looked up or rehashed.
            size_t i = slot.second & mask;
            while (slots_[i].first != 0) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }
    const unsigned hash = NoCaseHash(name);
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    for (; slots_[i].first != 0; i = (i + 1) & mask)
        if (slots_[i].second == hash && EqualsNoCase(nameOf(slots_[i].first - 1), name)) return;
    slots_[i] = {static_cast<unsigned>(position + 1), hash};
    ++count_;
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    const long s = index_.Find(name, [this](size_t i) -> std::string_view { return sections_[i].name; });
    return s < 0 ? nullptr : &sections_[static_cast<size_t>(s)];
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

IniFile::Section& IniFile::AddSection(std::string_view name) {
    sections_.push_back({std::string(name), {}, {}});
    // A position rather than a pointer is stored, so a later reallocation of sections_ leaves the
    // index valid.
    index_.Add(name, sections_.size() - 1, [this](size_t i) -> std::string_view { return sections_[i].name; });
    return sections_.back();
}

long IniFile::FindKey(size_t s, std::string_view key) const {
    const Section& sec = sections_[s];
    // lines counts comment lines too, and comments are never added to keys.
    if (sec.lines.size() > kKeysScanned)
        return sec.keys.Find(key, [&sec](size_t i) -> std::string_view { return sec.lines[i].key; });
    for (size_t i = 0; i < sec.lines.size(); ++i)
        if (!sec.lines[i].comment && EqualsNoCase(sec.lines[i].key, key)) return static_cast<long>(i);
    return -1;
}

void IniFile::AddLine(size_t s, Line line) {
    Section& sec = sections_[s];
    sec.lines.push_back(std::move(line));
    const size_t n = sec.lines.size();
    const auto keyOf = [&sec](size_t i) -> std::string_view { return sec.lines[i].key; };
    // On the 17th line the index is built from all lines so far; after that, each new non-comment
    // line is added as it comes. Add ignores repeats, so FindKey keeps giving the first line.
    if (n == kKeysScanned + 1) {
        // Long enough to index: every key so far, the first of repeated ones kept.
        for (size_t i = 0; i < n; ++i)
            if (!sec.lines[i].comment) sec.keys.Add(sec.lines[i].key, i, keyOf);
    } else if (n > kKeysScanned + 1 && !sec.lines.back().comment) {
        sec.keys.Add(sec.lines.back().key, n - 1, keyOf);
    }
}

void IniFile::RequireAnySection(const std::string& path, std::initializer_list<std::string_view> sections,
                                const std::string& kind) const {
    for (std::string_view s : sections)
        if (HasSection(s)) return;
    throw FileError(path, "не является файлом проекта",
                    "Файл \"" + path + "\" не является файлом проекта " + kind + ": в нём нет ни одного из его разделов.");
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

const std::string* IniFile::FindValue(std::string_view section, std::string_view key) const {
    const Section* s = FindSection(section);
    if (!s) return nullptr;
    // looked is set even when the key is absent, so the section is no longer reported whole.
    s->looked = true;
    const long l = FindKey(static_cast<size_t>(s - sections_.data()), key);
    if (l < 0) return nullptr;
    const Line& line = s->lines[static_cast<size_t>(l)];
    line.read = true;
    return &line.value;
}

void IniFile::MarkRead(std::string_view section) const {
    const Section* s = FindSection(section);
    if (!s) return;
    s->looked = true;
    for (const Line& l : s->lines) l.read = true;
}

std::vector<IniFile::Unread> IniFile::UnreadEntries(size_t max, size_t& total) const {
    std::vector<Unread> out;
    total = 0;
    const auto add = [&](const Section& s, const Line* l) {
        // total keeps counting past max, so the caller learns how many entries were left out.
        if (total++ >= max) return;
        Unread u{s.name, {}, {}, false};
        if (l) {
            u.key = l->key;
            u.value = l->value;
            const long first = FindKey(static_cast<size_t>(&s - sections_.data()), l->key);
            // first is never -1 here, because this line itself carries the key.
            u.repeated = first != static_cast<long>(l - s.lines.data()) && s.lines[static_cast<size_t>(first)].read;
        }
        out.push_back(std::move(u));
    };
    for (const Section& s : sections_) {
        // A section never looked into is reported once as a whole, and its lines are not listed.
        if (!s.looked) {
            add(s, nullptr);
            continue;
        }
        for (const Line& l : s.lines)
            if (!l.comment && !l.read) add(s, &l);
    }
    return out;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    if (const std::string* v = FindValue(section, key)) return *v;
    return std::nullopt;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, const std::string& def) const {
    const std::string* v = FindValue(section, key);
    return v ? *v : def;
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
    const std::string* v = FindValue(section, key);
    if (!v || v->empty()) return def;
    std::string_view s = *v;
    // from_chars rejects a leading '+', so it is stripped here. "+" alone then becomes empty and
    // gives def.
    if (s.front() == '+') s.remove_prefix(1);
    int result = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), result);
    // Trailing text ("12abc") or an int overflow also gives def.
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty()) return def;
    return result;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    // "2" reads as true and "yes" as def; def passes through as 1 or 0.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> out;
    for (const auto& s : sections_) out.push_back(s.name);
    return out;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> out;
    if (const Section* s = FindSection(section))
        for (const auto& l : s->lines)
            if (!l.comment) out.push_back(l.key);
    return out;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Section* s = FindSection(section);
    // A missing section is appended after all existing ones.
    if (!s) s = &AddSection(section);
    const size_t si = static_cast<size_t>(s - sections_.data());
    const long l = FindKey(si, key);
    if (l >= 0) {
        // Only the first of repeated keys is changed; later duplicates keep their values.
        s->lines[static_cast<size_t>(l)].value = std::string(value);
        return;
    }
    AddLine(si, {false, false, std::string(key), std::string(value)});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, long long value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

std::string IniFile::Serialize() const {
    std::string out;
    const auto put = [&out](std::string_view a) { out.append(a); };
    // Leading comments come first. Sections follow in vector order, which is the order of their
    // first header.
    for (const auto& c : leading_) put(c), put("\r\n");
    for (size_t i = 0; i < sections_.size(); ++i) {
        put("["), put(sections_[i].name), put("]\r\n");
        for (const auto& l : sections_[i].lines) {
            put(l.key);
            if (!l.comment) put("="), put(l.value);
            put("\r\n");
        }
        // Sections are separated by one empty line, with none after the last.
        if (i + 1 < sections_.size()) put("\r\n");
    }
    return out;
}

void IniFile::Save(const std::string& path) const { WriteFileAtomic(path, Serialize()); }

}  // namespace velmora
