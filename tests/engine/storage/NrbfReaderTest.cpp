/*
 * Builds streams field by field with PlayerFile, hands them to Read() and checks the record or the
 * reason that comes back. A well-formed stream must give an equal record whatever ids and array
 * order it uses, and a damaged one must give no record and a reason. A stream can be well formed
 * and still not hold the player record, so Matches() is tested as a second step, on records that
 * Read() accepted or that were made in memory.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PlayerRecordLayout.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace courier::test {
namespace {

using namespace engine::nrbf;

// A valid file that the damage tests change in one respect at a time. Its values matter to them:
// when playerMoney is declared an array, the reader meets the low byte of 362 (0x16A) where a
// record type belongs, and 0x6A is the 106 in the expected reason.
PlayerFile Delivered() {
    PlayerFile f;
    f.playerXp = 185.0f;
    f.playerMoney = 362;
    f.stars[0] = 3;
    f.xp[0] = 185.0f;
    f.levelNumber = 1;
    return f;
}

TEST(NrbfReader, AnotherWritersFileReadsAsStored) {
    PlayerFile f;
    f.library = "Other.Game.Data, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null";
    // Every id differs from the usual 1 to 4, and the arrays come in the opposite order, so the
    // reader has to find them by id and not by position. Each reference is changed together with
    // its target; changing one alone would make a damaged file.
    f.rootId = f.classId = 5;
    f.libraryId = f.classLibraryId = 7;
    f.starsRef = f.starsId = 9;
    f.xpRef = f.xpId = 12;
    f.xpArrayFirst = true;
    f.playerXp = 40.0f;
    f.playerMoney = 80;
    f.stars = {2, 0, 5};
    f.xp = {10.0f, 0.0f, 30.0f};
    f.levelNumber = 3;
    const ReadResult read = Read(f.Build());
    ASSERT_TRUE(read.record) << read.reason;
    ClassRecord expected = PlayerRecord(40.0f, 80, {2, 0, 5}, {10.0f, 0.0f, 30.0f}, 3);
    // PlayerRecord() fills in the usual library name, which has to be replaced before the records
    // can be equal.
    expected.libraryName = f.library;
    EXPECT_EQ(*read.record, expected);
    std::string reason;
    // The shape covers the class name and the members' names and types. Arrays of 3 elements
    // instead of 999 and a foreign library name still match.
    EXPECT_TRUE(Matches(*read.record, "PlayerData", kPlayerShape, &reason)) << reason;
}

TEST(NrbfReader, EveryShortenedFileIsRefused) {
    const std::string whole = Delivered().Build();
    // Runs from the empty file to the one that lacks just its last byte, the end record, so every
    // possible cut must be noticed.
    for (size_t n = 0; n < whole.size(); ++n) {
        const ReadResult read = Read(std::string_view(whole).substr(0, n));
        ASSERT_FALSE(read.record) << n;
        ASSERT_FALSE(read.reason.empty()) << n;
    }
}

// One change to a valid file and the text expected for it. The reason is searched for as a part of
// the message where Read() refuses, and compared whole where Matches() does.
struct Hostile {
    const char* what;
    std::function<void(PlayerFile&)> change;
    const char* reason;
};

TEST(NrbfReader, DamagedAndForeignFilesAreRefusedWithAReason) {
    // Lengths are stored 7 bits to a byte, low bits first. Four bytes of FF and then 07 give
    // 2147483647, the largest allowed; 0F as the last byte sets bit 31 as well. 81 00 says 1 in
    // two bytes where one is enough, and its string needs an explicit size because of the zero
    // byte. An array of 0x7fffffff Int32 values needs 2147483647 * 4 = 8589934588 bytes, more than
    // 32 bits can hold, so that product must be computed in a wider type.
    const Hostile cases[] = {
        {"another version", [](PlayerFile& f) { f.majorVersion = 2; }, "format version 2.0 is not 1.0"},
        {"root is not the class", [](PlayerFile& f) { f.rootId = 4; }, "the root is object 4 but the class is object 1"},
        {"zero ids", [](PlayerFile& f) { f.rootId = f.classId = 0; }, "root id 0 is not positive"},
        {"negative array id", [](PlayerFile& f) { f.starsRef = f.starsId = -3; }, "refers to id -3, not positive"},
        {"library id is the class id", [](PlayerFile& f) { f.libraryId = f.classLibraryId = 1; },
         "class id 1 is used twice"},
        {"class of another library", [](PlayerFile& f) { f.classLibraryId = 7; },
         "the class names library 7 but the library is 2"},
        {"huge library name", [](PlayerFile& f) { f.libraryRaw = "\xFF\xFF\xFF\xFF\x07"; },
         "the library name: length 2147483647 is larger than the"},
        {"length past 31 bits", [](PlayerFile& f) { f.libraryRaw = "\xFF\xFF\xFF\xFF\x0F"; },
         "the library name: length does not fit in 31 bits"},
        {"over-long length", [](PlayerFile& f) { f.libraryRaw = std::string("\x81\x00x", 3); },
         "the library name: length is not in its shortest form"},
        {"negative member count", [](PlayerFile& f) { f.memberCount = -1; }, "member count -1 is negative"},
        {"huge member count", [](PlayerFile& f) { f.memberCount = 0x7fffffff; },
         "member count 2147483647 is larger than the bytes left can hold"},
        {"string member", [](PlayerFile& f) { f.binaryTypes[4] = 1; },
         "member levelNumber has binary type 1, not a primitive or an array of primitives"},
        {"decimal member", [](PlayerFile& f) { f.primitiveTypes[0] = 5; },
         "member playerXp has primitive type 5, which is not read"},
        {"number where a reference belongs", [](PlayerFile& f) { f.binaryTypes[1] = 7; },
         "member playerMoney: expected a reference to its array, found record type 106"},
        {"reference to the class", [](PlayerFile& f) { f.starsRef = 1; }, "refers to id 1, which is not an array"},
        {"two references to one array", [](PlayerFile& f) { f.xpRef = 3; },
         "members levelStar and levelXp refer to the same array 3"},
        {"array nobody refers to", [](PlayerFile& f) { f.xpRef = 8; }, "array 4 is not referred to by any member"},
        {"referenced array missing", [](PlayerFile& f) { f.writeXpArray = false; },
         "member levelXp refers to array 4, which is not in the stream"},
        {"array id used twice", [](PlayerFile& f) { f.xpId = 3; }, "array id 3 is used twice"},
        {"array of the wrong type", [](PlayerFile& f) { f.xpType = 8; },
         "array 4 for member levelXp holds Int32, expected Single"},
        {"huge array length", [](PlayerFile& f) { f.starsLength = 0x7fffffff; },
         "array 3: 2147483647 elements need 8589934588 bytes"},
        {"negative array length", [](PlayerFile& f) { f.starsLength = -1; }, "array 3 has negative length -1"},
        {"unknown record", [](PlayerFile& f) { f.tail = "\x0a\x0b"; }, "record type 10 is not read here"},
        {"method call record", [](PlayerFile& f) { f.tail = "\x15\x0b"; }, "record type 21 is not read here"},
    };
    for (const Hostile& c : cases) {
        // Each row starts from a fresh valid file, so changes do not add up and the reason belongs
        // to this row alone.
        PlayerFile f = Delivered();
        c.change(f);
        const ReadResult read = Read(f.Build());
        EXPECT_FALSE(read.record) << c.what;
        EXPECT_NE(read.reason.find(c.reason), std::string::npos) << c.what << ": " << read.reason;
    }
    // A stream must begin with the header, record type 0; here the first byte is 5, which the
    // layout uses for the class.
    EXPECT_NE(Read("\x05\x01").reason.find("not a serialization stream: starts with record type 5"), std::string::npos);
}

// A reader stops at the end record, as other writers' readers do; padding or a second
// stream after it changes nothing.
TEST(NrbfReader, BytesAfterTheEndRecordAreIgnored) {
    const std::string whole = Delivered().Build();
    // The first tail needs its size given, since a zero byte would otherwise end the literal and
    // leave the tail empty.
    for (const std::string& tail : {std::string("\x00\x00", 2), std::string(4096, '\xff'), whole}) {
        const ReadResult read = Read(whole + tail);
        ASSERT_TRUE(read.record) << read.reason;
        EXPECT_EQ(*read.record, *Read(whole).record);
    }
}

TEST(NrbfReader, FilesOfAnotherShapeReadButDoNotMatchThePlayerRecord) {
    // These changes leave the stream readable. The Int32 and Single of the second row are both 4
    // bytes wide, so the fields after it stay in place, and the third row changes the declared
    // type and the array's own type together, because Read() refuses a file where they differ.
    // Positions in the reasons count from 1: names[2] is member 3.
    const Hostile cases[] = {
        {"renamed member", [](PlayerFile& f) { f.names[2] = "levelStars"; },
         "member 3 is levelStars, expected levelStar"},
        {"mistyped member", [](PlayerFile& f) { f.primitiveTypes[1] = 11; },
         "member playerMoney is Single, expected Int32"},
        {"array of another type", [](PlayerFile& f) { f.primitiveTypes[3] = f.xpType = 8; },
         "member levelXp is Int32[], expected Single[]"},
        {"another class", [](PlayerFile& f) { f.className = "PlayerSettings"; },
         "class is PlayerSettings, expected PlayerData"},
    };
    for (const Hostile& c : cases) {
        PlayerFile f = Delivered();
        c.change(f);
        const ReadResult read = Read(f.Build());
        ASSERT_TRUE(read.record) << c.what << ": " << read.reason;
        std::string reason;
        EXPECT_FALSE(Matches(*read.record, "PlayerData", kPlayerShape, &reason)) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }
}

TEST(NrbfReader, MatchesNamesAMissingOrExtraMember) {
    ClassRecord missing = PlayerRecord(0.0f, 0, {}, {}, 0);
    // Removes levelNumber, the last member, so the ones before it still match and the reason can
    // name what is missing.
    missing.members.pop_back();
    std::string reason;
    EXPECT_FALSE(Matches(missing, "PlayerData", kPlayerShape, &reason));
    EXPECT_EQ(reason, "member levelNumber is missing");
    ClassRecord extra = PlayerRecord(0.0f, 0, {}, {}, 0);
    extra.members.push_back({"levelTime", 1.0f});
    EXPECT_FALSE(Matches(extra, "PlayerData", kPlayerShape, &reason));
    EXPECT_EQ(reason, "unexpected member levelTime");
}

TEST(NrbfReader, BooleansOtherThanZeroOrOneAreRefused) {
    std::string bytes = Write({"Flags", "L", {{"on", true}, {"all", std::vector<bool>{true, false}}}});
    // A second copy, so that the single member and the array element are damaged separately and
    // each gives its own reason.
    std::string inArray = bytes;
    const size_t member = bytes.find(std::string("\x01\x09", 2));  // the member's value, then the reference
    ASSERT_NE(member, std::string::npos);
    bytes[member] = 2;
    EXPECT_NE(Read(bytes).reason.find("member on: Boolean value 2 is not 0 or 1"), std::string::npos);
    inArray[inArray.size() - 3] = 7;  // first element of the array, before 0x00 and the end record
    EXPECT_NE(Read(inArray).reason.find("member all: Boolean value 7 is not 0 or 1"), std::string::npos);
}

}  // namespace
}  // namespace courier::test
