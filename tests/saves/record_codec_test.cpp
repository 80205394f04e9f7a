// The save codec on its own: every record kind survives a write and a read, one small record
// has exactly the bytes worked out by hand from the format, and readers take any library name
// but only the fields a record declares.

#include <gtest/gtest.h>

#include "foundation/nrbf/byte_writer.h"
#include "foundation/nrbf/stream_writer.h"
#include "foundation/saves/codec/graph_builder.h"
#include "foundation/saves/codec/record_codec.h"
#include "foundation/saves/records/analytics_data.h"
#include "foundation/saves/records/coin_save_data.h"
#include "foundation/saves/records/progression_save_data.h"
#include "saves/record_cases.h"

namespace {

using Core::VN_Coinsystem_CoinSaveData;

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

std::string CoinFile(std::int32_t coins) {
    VN_Coinsystem_CoinSaveData record;
    record.coinAmount = coins;
    return Core::EncodeRecord(record);
}

TEST(RecordCodec, EveryRecordKindSurvivesWritingAndReading) {
    for (const auto& recordCase : saves_test::AllRecordCases()) {
        SCOPED_TRACE(recordCase.name);
        auto record = recordCase.make();
        std::string bytes = Core::EncodeRecord(*record);
        auto decoded = Core::DecodeAnyRecord(bytes);
        EXPECT_TRUE(saves_test::SameRecord(*record, *decoded));
        EXPECT_EQ(Hex(Core::EncodeRecord(*decoded)), Hex(bytes));
    }
}

TEST(RecordCodec, CoinRecordHasTheHandCheckedBytes) {
    using namespace std::string_literals;
    std::string expected =
        // header: root object 1, no header objects, format 1.0
        "\x00"s + "\x01\x00\x00\x00"s + "\xff\xff\xff\xff"s + "\x01\x00\x00\x00"s +
        "\x00\x00\x00\x00"s +
        // library 2, its 62-byte name
        "\x0c"s + "\x02\x00\x00\x00"s + "\x3e"s +
        "Morvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null" +
        // object 1: class with members and types, 31-byte class name, one member
        "\x05"s + "\x01\x00\x00\x00"s + "\x1f"s + "Core.VN_Coinsystem_CoinSaveData" +
        "\x01\x00\x00\x00"s + "\x0a"s + "coinAmount" +
        // member kind primitive, primitive Int32, library 2, then the value 1234
        "\x00\x08"s + "\x02\x00\x00\x00"s + "\xd2\x04\x00\x00"s +
        // message end
        "\x0b"s;
    EXPECT_EQ(Hex(CoinFile(1234)), Hex(expected));
}

TEST(RecordCodec, ReaderAcceptsAnyLibraryName) {
    std::string bytes = CoinFile(77);
    std::string ours(Core::kSaveLibraryName);
    std::string other = "Game.Scripts, Version=3.1.0.0, Culture=neutral, PublicKeyToken=null";
    std::size_t at = bytes.find(ours);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at - 1, ours.size() + 1, std::string(1, static_cast<char>(other.size())) + other);
    EXPECT_EQ(Core::DecodeRecord<VN_Coinsystem_CoinSaveData>(bytes).coinAmount, 77);
}

// A stream claiming to be a coin record but carrying a different member list.
template <class... Members>
std::string CoinClassWith(Members... members) {
    nrbf::WriteObject root;
    root.typeName = VN_Coinsystem_CoinSaveData::kFullTypeName;
    (root.members.push_back(std::move(members)), ...);
    return nrbf::WriteStream(root, Core::kSaveLibraryName);
}

nrbf::WriteMember Int32Member(std::string name, std::int32_t value) {
    return {std::move(name),
            nrbf::MemberType::Of(nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32),
            nrbf::WriteValue::Of(nrbf::PrimitiveValue::Int32(value))};
}

TEST(RecordCodec, ReaderRefusesStreamsThatDoNotMatchTheRecordClass) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    nrbf::WriteMember asBoolean{
        "coinAmount",
        nrbf::MemberType::Of(nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Boolean),
        nrbf::WriteValue::Of(nrbf::PrimitiveValue::Boolean(true))};
    const Case cases[] = {
        {"extra member", CoinClassWith(Int32Member("coinAmount", 1), Int32Member("bonus", 2)),
         "unexpected member 'bonus'"},
        {"missing member", CoinClassWith(), "has no member 'coinAmount'"},
        {"renamed member", CoinClassWith(Int32Member("coins", 1)), "has no member 'coinAmount'"},
        {"member of another type", CoinClassWith(std::move(asBoolean)), "is not Int32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Core::DecodeRecord<VN_Coinsystem_CoinSaveData>(c.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const nrbf::NrbfError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(RecordCodec, ReadingAsAnotherRecordClassFails) {
    EXPECT_THROW(
        Core::DecodeRecord<Core::VN_ProgressionSystem_MainProgressionSaveData>(CoinFile(3)),
        nrbf::NrbfError);
}

TEST(RecordCodec, RepeatedNestedClassesShareTheirMetadata) {
    BaseProject::SDK::VN_Analytics_AnalyticsData record;
    std::string bytes = Core::EncodeRecord(record);
    std::string name(BaseProject::SDK::VN_Analytics_MissionData::kFullTypeName);
    // Named in the root's member types (twice) and in the first mission's own record only;
    // the second mission refers back to that record's metadata.
    std::size_t count = 0;
    for (std::size_t at = bytes.find(name); at != std::string::npos;
         at = bytes.find(name, at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 3u);
    EXPECT_NE(bytes.find(std::string("\x01\x04\x00\x00\x00\x03\x00\x00\x00", 9)), std::string::npos)
        << "no ClassWithId for object 4 using the metadata of object 3";
}

}  // namespace
