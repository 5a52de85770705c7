/*
 * Checks the writer in two ways: against the stream that PlayerFile lays out by hand, and by
 * reading its output back with Read(). The byte comparison is needed because a mistake shared by
 * writer and reader would survive a round trip. The round trips then cover value types, lengths
 * and extreme values that the player record does not have.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PlayerRecordLayout.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace courier::test {
namespace {

using namespace engine::nrbf;

TEST(NrbfWriter, AllZeroPlayerRecordIsTheLayoutByteForByte) {
    const std::string bytes = Write(PlayerRecord(0.0f, 0, std::vector<int32_t>(999), std::vector<float>(999), 0));
    // Each array takes 10 bytes of header and 999 * 4 of elements, 4006 in all; two of them make
    // 8012, and the remaining records add 201.
    EXPECT_EQ(bytes.size(), 8213u);
    EXPECT_EQ(bytes, PlayerFile{}.Build());
}

TEST(NrbfWriter, DeliveredPlayerRecordIsTheLayoutByteForByte) {
    std::vector<int32_t> stars(999);
    std::vector<float> xp(999);
    stars[0] = 3;
    xp[0] = 185.0f;
    PlayerFile expected;
    expected.playerXp = 185.0f;
    expected.playerMoney = 362;
    expected.stars = stars;
    expected.xp = xp;
    expected.levelNumber = 1;
    const std::string bytes = Write(PlayerRecord(185.0f, 362, stars, xp, 1));
    EXPECT_EQ(bytes, expected.Build());
    // The same size as the all-zero record, since every value has a fixed width.
    EXPECT_EQ(bytes.size(), 8213u);
}

TEST(NrbfWriter, PlayerRecordReadsBackAsWrittenAndMatchesItsShape) {
    std::vector<int32_t> stars(999);
    std::vector<float> xp(999);
    stars[0] = 3;
    xp[0] = 185.0f;
    // The last slots are filled too, so an array cut short or shifted by one would show.
    stars[998] = 5;
    xp[998] = 16777216.0f;
    const ClassRecord written = PlayerRecord(185.0f, 362, stars, xp, 1);
    const ReadResult read = Read(Write(written));
    ASSERT_TRUE(read.record) << read.reason;
    EXPECT_EQ(*read.record, written);
    std::string reason;
    EXPECT_TRUE(Matches(*read.record, "PlayerData", kPlayerShape, &reason)) << reason;
}

TEST(NrbfWriter, EveryValueTypeAndLongTextsRoundTrip) {
    // A 200-byte library name takes a two-byte length (0xC8 0x01); a 20000-byte member
    // name takes three.
    const ClassRecord written{"Some.Namespace.Cl\xC3\xA4ss",
                              std::string(200, 'L'),
                              {{"flag", true},
                               {"count", std::numeric_limits<int32_t>::min()},
                               {"big", int64_t{-1234567890123456789}},
                               {"ratio", -0.0f},
                               {"precise", 0.1},
                               {"flags", std::vector<bool>{true, false, true}},
                               {"ints", std::vector<int32_t>{}},
                               {"longs", std::vector<int64_t>{std::numeric_limits<int64_t>::max(), 0}},
                               {"floats", std::vector<float>{std::numeric_limits<float>::infinity(), 1e-45f}},
                               {"doubles", std::vector<double>{-2.5, std::numeric_limits<double>::denorm_min()}},
                               {std::string(20000, 'n'), 7}}};
    const std::string bytes = Write(written);
    // The length starts at offset 22, after the 17-byte header, the record type and the 4-byte
    // library id. 200 is 72 + 1 * 128, and 72 with the continuation bit set is 0xC8.
    EXPECT_EQ(bytes.substr(22, 2), "\xC8\x01");
    EXPECT_NE(bytes.find(std::string("\xA0\x9C\x01") + "nnn"), std::string::npos);
    const ReadResult read = Read(bytes);
    ASSERT_TRUE(read.record) << read.reason;
    EXPECT_EQ(*read.record, written);
    // -0.0f and 0.0f compare equal, so the record comparison above cannot notice a lost sign; the
    // sign bit is checked on its own.
    EXPECT_TRUE(std::signbit(std::get<float>(read.record->members[3].value)));
}

}  // namespace
}  // namespace courier::test
