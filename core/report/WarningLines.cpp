/*
 * Turns run warnings into the lines a person reads. Each warning is split into its place (a storey
 * or a network segment), the sentence around its value and the printed value. Warnings of one kind
 * with the same place type and the same sentence form one group, which gathers their numbers, its
 * lowest and highest value and its worst severity. Groups are then ordered by severity and each
 * prints as one line. A warning whose text lacks its expected place prefix is never merged and
 * prints its own text.
 */
#include "core/report/WarningLines.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace velmora {

namespace {

// None marks a text without the expected storey or segment prefix; such a warning is never merged.
enum class Place { None, Storey, Segment };

// How bad a warning is: a lower tier first, within a tier the larger excess.
struct Severity {
    int tier = 3;
    double excess = 0;  // how far past its limit, as a share of the limit
};

// Tier 0 is a fan or network warning of the whole run, 1 the same on one storey, 2 the smoke
// layer, 3 door pressure and duct speed, 4 the file. Only tier 3 has an excess: with a door
// maximum of 150, a value of 420 gives (420 − 150) / 150 = 1.8.
Severity SeverityOf(const RunWarning& w) {
    const PlausibilityLimits& l = kPlausibility;
    switch (w.kind) {
        // Without a sound fan point (or network) nothing else of the run holds.
        case WarningKind::NetworkNotSolved:
        case WarningKind::FanPressure:
        case WarningKind::NegativeFanPressure:
        case WarningKind::NegativeFanFlow:
        case WarningKind::ZeroFanFlow:
            return {w.storey == kNoStorey ? 0 : 1, 0};
        case WarningKind::SmokeLayer: return {2, 0};
        case WarningKind::DoorPressure:
            // Below the minimum, the shortfall is taken as a share of the minimum instead.
            return {3, w.value > l.doorPressureMax ? (w.value - l.doorPressureMax) / l.doorPressureMax
                                                   : (l.doorPressureMin - w.value) / l.doorPressureMin};
        case WarningKind::DuctSpeed: return {3, (w.value - l.ductSpeedMax) / l.ductSpeedMax};
        case WarningKind::File: return {4, 0};
    }
    return {4, 0};
}

std::string IntText(int n) {
    char digits[16];
    // Sixteen bytes hold any int with its sign, and the string ends where to_chars stopped, so no
    // terminator is needed.
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// "12", "-3,5", "151.20", "1,23457E6": a number as the warnings print it.
bool IsNumberWord(std::string_view s) {
    // An optional minus, digits, optionally a separator and more digits, optionally an exponent,
    // and nothing after: "12." and ".5" fail, and so does a value with a unit or comma stuck to
    // it, such as "150Па" or "150,".
    size_t i = 0;
    const auto digits = [&] {
        const size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i > from;
    };
    if (i < s.size() && s[i] == '-') ++i;
    if (!digits()) return false;
    if (i < s.size() && (s[i] == ',' || s[i] == '.')) {
        ++i;
        if (!digits()) return false;
    }
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == s.size();
}

// A warning taken apart: where it is, and its sentence around the value.
struct Parts {
    Place place = Place::None;
    int number = 0;      // the storey, or the segment counted from 1
    std::string before;  // the sentence up to the value
    std::string value;   // the value as printed ("" when the sentence has none)
    std::string after;   // the rest
};

Parts Split(const RunWarning& w) {
    Parts p;
    std::string_view text = w.text;
    std::string_view body;
    // A storey warning is only ever read as a storey, and a segment prefix is tried only for a
    // duct speed warning.
    if (w.storey != kNoStorey) {
        const std::string prefix = "Этаж " + IntText(w.storey) + ": ";
        if (text.starts_with(prefix)) {
            p.place = Place::Storey;
            p.number = w.storey;
            body = text.substr(prefix.size());
        }
    } else if (w.segment >= 0 && w.kind == WarningKind::DuctSpeed) {
        // "Участок 3: ..." or "Участок 3 (5 этаж): ...".
        const std::string prefix = "Участок " + IntText(w.segment + 1);
        // The next character must be ':' or ' ', so "Участок 3" does not match the text of segment
        // 31.
        if (text.starts_with(prefix) && text.size() > prefix.size() &&
            (text[prefix.size()] == ':' || text[prefix.size()] == ' ')) {
            const size_t colon = text.find(": ", prefix.size());
            if (colon != std::string_view::npos) {
                p.place = Place::Segment;
                p.number = w.segment + 1;
                body = text.substr(colon + 2);
            }
        }
    }
    if (p.place == Place::None) return p;
    size_t start = 0;
    // Words lie between single spaces, and the first number word is the value: "перепад 151,2 Па
    // больше 150 Па" gives before "перепад ", value "151,2" and after " Па больше 150 Па". The
    // empty word between two spaces is no number.
    while (start <= body.size()) {
        size_t end = body.find(' ', start);
        if (end == std::string_view::npos) end = body.size();
        if (IsNumberWord(body.substr(start, end - start))) {
            p.before = body.substr(0, start);
            p.value = body.substr(start, end - start);
            p.after = body.substr(end);
            return p;
        }
        start = end + 1;
    }
    // Without a number the whole body is the sentence, so only identical texts merge.
    p.before = body;
    return p;
}

// "2–5, 7, 9–12": runs of consecutive numbers; a run below ground as "-5…-1".
std::string Ranges(std::vector<int> numbers) {
    // Sorted and deduplicated first, so {9, 2, 3, 3, 4} prints "2–4, 9"; a run starting below zero
    // joins with "…", as "-5…-1".
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::string text;
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        if (!text.empty()) text += ", ";
        text += IntText(numbers[i]);
        if (j > i) {
            text += numbers[i] < 0 ? "…" : "–";
            text += IntText(numbers[j]);
        }
        i = j + 1;
    }
    return text;
}

struct Group {
    Place place = Place::None;
    WarningKind kind = WarningKind::File;
    std::string before, after;  // the sentence the members share
    std::string text;           // the first warning's own text
    std::vector<int> numbers;
    double low = 0, high = 0;
    std::string lowText, highText;
    Severity severity;
};

std::string GroupText(const Group& g) {
    // A lone warning keeps its own text. The plural noun is used only when the numbers differ, so
    // one storey met twice prints as "Этаж 5".
    if (g.place == Place::None || g.numbers.size() == 1) return g.text;
    std::string text;
    const bool several = std::any_of(g.numbers.begin(), g.numbers.end(), [&](int n) { return n != g.numbers[0]; });
    if (g.place == Place::Storey)
        text = several ? "Этажи " : "Этаж ";
    else
        text = several ? "Участки " : "Участок ";
    text += Ranges(g.numbers);
    text += ": ";
    text += g.before;
    // Compared as printed text: equal texts print once, without "от … до".
    if (g.lowText != g.highText) {
        text += "от ";
        text += g.lowText;
        text += " до ";
        text += g.highText;
    } else {
        text += g.lowText;
    }
    text += g.after;
    return text;
}

}  // namespace

std::vector<std::string> WarningLines(const std::vector<RunWarning>& warnings) {
    std::vector<Group> groups;
    for (const RunWarning& w : warnings) {
        Parts p = Split(w);
        const Severity s = SeverityOf(w);
        Group* group = nullptr;
        // Each warning scans every group made so far, so the cost grows with warnings times
        // groups.
        if (p.place != Place::None)
            for (Group& g : groups)
                if (g.place == p.place && g.kind == w.kind && g.before == p.before && g.after == p.after) {
                    group = &g;
                    break;
                }
        if (!group) {
            group = &groups.emplace_back();
            group->place = p.place;
            group->kind = w.kind;
            group->before = std::move(p.before);
            group->after = std::move(p.after);
            group->severity = s;
            group->text = w.text;
        }
        Group& g = *group;
        // A group without a place holds only its first warning's text and severity.
        if (p.place == Place::None) continue;
        g.numbers.push_back(p.number);
        if (s.tier < g.severity.tier || (s.tier == g.severity.tier && s.excess > g.severity.excess)) g.severity = s;
        const bool first = g.numbers.size() == 1;
        // The bounds follow the numeric value, and the text printed for that value is kept with
        // it.
        if (first || w.value < g.low) {
            g.low = w.value;
            g.lowText = p.value;
        }
        if (first || w.value > g.high) {
            g.high = w.value;
            g.highText = p.value;
        }
    }
    // Stable: groups of equal severity keep the run order of their first warnings.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        if (a.severity.tier != b.severity.tier) return a.severity.tier < b.severity.tier;
        return a.severity.excess > b.severity.excess;
    });
    std::vector<std::string> lines;
    lines.reserve(groups.size());
    for (const Group& g : groups) lines.push_back(GroupText(g));
    return lines;
}

}  // namespace velmora
