#pragma once
// The player record's stream written out by hand, record by record and field by field,
// with every field open to change, so that tests can state the exact bytes a writer must
// make and build damaged or foreign files from the same layout.
#include <bit>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/NrbfRecord.h"

namespace courier::test {

// 70 bytes, which makes the all-zero 999-slot record 8,213 bytes long.
inline constexpr const char* kRecordLibrary = "Courier.Records, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr engine::nrbf::MemberShape kPlayerShape[] = {
    {"playerXp", engine::nrbf::PrimitiveType::Single},
    {"playerMoney", engine::nrbf::PrimitiveType::Int32},
    {"levelStar", engine::nrbf::PrimitiveType::Int32, true},
    {"levelXp", engine::nrbf::PrimitiveType::Single, true},
    {"levelNumber", engine::nrbf::PrimitiveType::Int32},
};

class Bytes {
public:
    Bytes& U8(uint8_t v) {
        s_.push_back(static_cast<char>(v));
        return *this;
    }
    Bytes& I32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        return U8(u & 0xff).U8((u >> 8) & 0xff).U8((u >> 16) & 0xff).U8(u >> 24);
    }
    Bytes& F32(float v) { return I32(std::bit_cast<int32_t>(v)); }
    // A length-prefixed string shorter than 128 bytes: a one-byte length, then the text.
    Bytes& Str(const std::string& t) {
        assert(t.size() < 128);
        U8(static_cast<uint8_t>(t.size()));
        return Raw(t);
    }
    Bytes& Raw(const std::string& raw) {
        s_ += raw;
        return *this;
    }
    const std::string& str() const { return s_; }

private:
    std::string s_;
};

struct PlayerFile {
    // header
    int32_t rootId = 1;
    int32_t headerId = -1;
    int32_t majorVersion = 1;
    int32_t minorVersion = 0;
    // library
    int32_t libraryId = 2;
    std::string library = kRecordLibrary;
    std::optional<std::string> libraryRaw;  // replaces the length-prefixed library name
    // class
    int32_t classId = 1;
    std::string className = "PlayerData";
    std::optional<int32_t> memberCount;
    std::vector<std::string> names{"playerXp", "playerMoney", "levelStar", "levelXp", "levelNumber"};
    std::vector<uint8_t> binaryTypes{0, 0, 7, 7, 0};      // primitive, primitive, array, array, primitive
    std::vector<uint8_t> primitiveTypes{11, 8, 8, 11, 8};  // Single, Int32, Int32, Single, Int32
    int32_t classLibraryId = 2;
    // member values
    float playerXp = 0.0f;
    int32_t playerMoney = 0;
    int32_t starsRef = 3;
    int32_t xpRef = 4;
    int32_t levelNumber = 0;
    // arrays
    int32_t starsId = 3;
    std::optional<int32_t> starsLength;
    uint8_t starsType = 8;
    std::vector<int32_t> stars = std::vector<int32_t>(999);
    int32_t xpId = 4;
    uint8_t xpType = 11;
    std::vector<float> xp = std::vector<float>(999);
    bool writeXpArray = true;
    bool xpArrayFirst = false;
    std::string tail = "\x0b";  // the end record, and whatever follows it

    std::string Build() const {
        Bytes b;
        b.U8(0).I32(rootId).I32(headerId).I32(majorVersion).I32(minorVersion);
        b.U8(12).I32(libraryId);
        if (libraryRaw) b.Raw(*libraryRaw);
        else b.Str(library);
        b.U8(5).I32(classId).Str(className).I32(memberCount.value_or(static_cast<int32_t>(names.size())));
        for (const auto& n : names) b.Str(n);
        for (uint8_t t : binaryTypes) b.U8(t);
        for (uint8_t t : primitiveTypes) b.U8(t);
        b.I32(classLibraryId);
        b.F32(playerXp).I32(playerMoney).U8(9).I32(starsRef).U8(9).I32(xpRef).I32(levelNumber);
        Bytes starsArray, xpArray;
        starsArray.U8(15).I32(starsId).I32(starsLength.value_or(static_cast<int32_t>(stars.size()))).U8(starsType);
        for (int32_t v : stars) starsArray.I32(v);
        xpArray.U8(15).I32(xpId).I32(static_cast<int32_t>(xp.size())).U8(xpType);
        for (float v : xp) xpArray.F32(v);
        if (!writeXpArray) xpArray = Bytes{};
        if (xpArrayFirst) b.Raw(xpArray.str()).Raw(starsArray.str());
        else b.Raw(starsArray.str()).Raw(xpArray.str());
        return b.Raw(tail).str();
    }
};

// The player record as the game hands it to the writer.
inline engine::nrbf::ClassRecord PlayerRecord(float totalXp, int32_t money, std::vector<int32_t> stars,
                                              std::vector<float> xp, int32_t level) {
    return {"PlayerData",
            kRecordLibrary,
            {{"playerXp", totalXp},
             {"playerMoney", money},
             {"levelStar", std::move(stars)},
             {"levelXp", std::move(xp)},
             {"levelNumber", level}}};
}

}  // namespace courier::test
