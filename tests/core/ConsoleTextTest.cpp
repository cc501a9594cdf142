#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/platform/ConsoleText.h"

using namespace velmora;

namespace {

// Every piece the console would get, written through a stream in the given cuts.
std::vector<std::string> Pieces(const std::vector<std::string>& writes) {
    std::vector<std::string> pieces;
    Utf8CharacterBuffer buffer([&](std::string_view text) {
        pieces.emplace_back(text);
        return true;
    });
    std::ostream out(&buffer);
    for (const std::string& w : writes) out << w << std::flush;
    return pieces;
}

}  // namespace

// A character cut between two writes (2, 3 and 4 bytes long, cut after each of its
// bytes) reaches the console whole, with the second write.
TEST(ConsoleText, CharactersCutBetweenWritesArriveWhole) {
    const std::string letter = "Ж", euro = "€", clef = "\xF0\x9D\x84\x9E";
    for (const std::string& c : {letter, euro, clef}) {
        for (size_t cut = 1; cut < c.size(); ++cut) {
            const auto pieces = Pieces({"а" + c.substr(0, cut), c.substr(cut) + "б\n"});
            ASSERT_EQ(pieces.size(), 2u) << c << " cut at " << cut;
            EXPECT_EQ(pieces[0], "а");
            EXPECT_EQ(pieces[1], c + "б\n");
        }
    }
}

TEST(ConsoleText, WholeTextPassesUnchanged) {
    const auto pieces = Pieces({"Использование: velmora-calc\n", "ошибка: \"x\"\n"});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], "Использование: velmora-calc\n");
    EXPECT_EQ(pieces[1], "ошибка: \"x\"\n");
}

// Text longer than the buffer keeps, written in one go and byte by byte: nothing lost,
// nothing doubled, and no piece starts inside a character.
TEST(ConsoleText, LongTextInWholeCharacters) {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "ы7";
    for (bool byBytes : {false, true}) {
        std::vector<std::string> writes;
        if (byBytes)
            for (char c : text) writes.emplace_back(1, c);
        else
            writes.push_back(text);
        std::string joined;
        for (const std::string& p : Pieces(writes)) {
            ASSERT_FALSE(p.empty());
            EXPECT_NE(static_cast<unsigned char>(p[0]) & 0xC0, 0x80) << "piece starts inside a character";
            joined += p;
        }
        EXPECT_EQ(joined, text);
    }
}

TEST(ConsoleText, FailedWriteFailsTheStream) {
    Utf8CharacterBuffer buffer([](std::string_view) { return false; });
    std::ostream out(&buffer);
    out << "текст" << std::flush;
    EXPECT_TRUE(out.bad());
}
