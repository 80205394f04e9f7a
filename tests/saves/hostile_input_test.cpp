// Damaged and hostile save files: each is refused with an error that says what is wrong, and
// lengths the file cannot back are refused before anything is allocated for them.

#include <gtest/gtest.h>

#include <functional>

#include "foundation/nrbf/byte_writer.h"
#include "foundation/saves/codec/record_codec.h"
#include "saves/allocation_probe.h"
#include "saves/record_cases.h"

namespace {

using nrbf::ByteWriter;
using nrbf::RecordType;

// Cases that use these two names are expected to fail on some other damage, so the reader has to
// recognise both classes. The "unknown class" case covers a name it does not accept.
constexpr std::string_view kTexture = "PhotoSystem.Scripts.Data.VN_Photo_TextureSaveData";
constexpr std::string_view kAnalytics = "BaseProject.SDK.VN_Analytics_AnalyticsData";

// Header, library 2, whatever `body` writes, and the end record.
std::string Stream(const std::function<void(ByteWriter&)>& body, std::int32_t major = 1,
                   std::int32_t libraryId = 2) {
    ByteWriter out;
    out.Record(RecordType::SerializedStreamHeader);
    // The root object id, so whichever object a body defines with id 1 becomes the root. The -1
    // after it means there are no header objects.
    out.Int32(1);
    out.Int32(-1);
    // Major version, then minor version 0. Passing 2 gives the "2.0" that the version case looks
    // for.
    out.Int32(major);
    out.Int32(0);
    out.Record(RecordType::BinaryLibrary);
    // Class records in these cases name library 2. Passing another id here leaves that reference
    // with no definition behind it.
    out.Int32(libraryId);
    out.String("Lib");
    body(out);
    out.Record(RecordType::MessageEnd);
    return out.Take();
}

// The texture record's class record up to its first member's value.
void TextureClassRecord(ByteWriter& out) {
    // The order is fixed by the format: object id, class name, member count, all names, one kind
    // byte per member, then the extra type details in the same member order, and last the library
    // id. The caller must go on with the value of rawTextureData.
    out.Record(RecordType::ClassWithMembersAndTypes);
    out.Int32(1);
    out.String(kTexture);
    out.Int32(3);
    out.String("rawTextureData");
    out.String("width");
    out.String("height");
    out.Byte(7);  // primitive array
    out.Byte(0);
    out.Byte(0);
    // Details for the three members in turn: the array's element type, then Int32 for width and
    // for height.
    out.Byte(2);  // of bytes
    out.Byte(8);
    out.Byte(8);
    out.Int32(2);
}

// The message is only a fragment to be found in the error text. Both pointers refer to string
// literals, so they stay valid when cases are copied into the vector.
struct HostileCase {
    const char* name;
    std::string bytes;
    const char* message;
};

std::vector<HostileCase> HostileCases() {
    std::vector<HostileCase> cases;
    cases.push_back({"empty file", "", "empty"});
    // The first byte is an opening brace, not the zero that marks a header record.
    cases.push_back({"not a stream", "{\"coinAmount\": 5}", "does not start with a header"});
    cases.push_back(
        {"other format version", Stream([](ByteWriter&) {}, 2), "unsupported format version 2.0"});
    cases.push_back({"string longer than the file", Stream([](ByteWriter& out) {
                         out.Record(RecordType::BinaryObjectString);
                         out.Int32(1);
                         // A string length is stored seven bits to a byte, lowest group first,
                         // with the top bit meaning that more follows. Four 0xff bytes give 28 set
                         // bits and 0x07 adds three, which makes 2147483647. Raw is used because
                         // String would write a truthful length.
                         out.Raw("\xff\xff\xff\xff\x07");
                     }),
                     "claims 2147483647 bytes"});
    cases.push_back({"string length over five bytes", Stream([](ByteWriter& out) {
                         out.Record(RecordType::BinaryObjectString);
                         out.Int32(1);
                         // The fifth byte still has its top bit set and so asks for a sixth, but a
                         // 32-bit length needs five at most.
                         out.Raw("\xff\xff\xff\xff\xff\x01");
                     }),
                     "runs over five bytes"});
    cases.push_back({"member count beyond the file", Stream([](ByteWriter& out) {
                         out.Record(RecordType::ClassWithMembersAndTypes);
                         out.Int32(1);
                         out.String(kTexture);
                         // Member names should come next, yet only the end record does. The count
                         // has to be refused before space is set aside for that many names.
                         out.Int32(0x7fffffff);
                     }),
                     "member count"});
    cases.push_back({"negative member count", Stream([](ByteWriter& out) {
                         out.Record(RecordType::ClassWithMembersAndTypes);
                         out.Int32(1);
                         out.String(kTexture);
                         // A separate case from the huge count: read as unsigned, -4 would turn
                         // into 4294967292.
                         out.Int32(-4);
                     }),
                     "is negative"});
    cases.push_back({"byte array beyond the file", Stream([](ByteWriter& out) {
                         TextureClassRecord(out);
                         // This array stands where the value of rawTextureData belongs, so the
                         // length check is exercised on a nested value as well as on a top-level
                         // one.
                         out.Record(RecordType::ArraySinglePrimitive);
                         out.Int32(3);
                         out.Int32(0x7fffffff);
                         out.Byte(2);
                     }),
                     "array length 2147483647"});
    cases.push_back({"int array beyond the file", Stream([](ByteWriter& out) {
                         out.Record(RecordType::ArraySinglePrimitive);
                         out.Int32(1);
                         // 536870912 elements of four bytes make 2147483648 bytes, one more than a
                         // signed 32-bit integer holds. A size worked out in 32 bits would wrap,
                         // while the 64 bytes that follow back just 16 elements.
                         out.Int32(0x20000000);
                         out.Byte(8);
                         out.Raw(std::string(64, '\0'));
                     }),
                     "does not fit"});
    cases.push_back({"object array beyond the file", Stream([](ByteWriter& out) {
                         out.Record(RecordType::BinaryArray);
                         out.Int32(1);
                         out.Byte(0);
                         out.Int32(1);
                         // Follows the array shape byte 0 (single) and a rank of 1. The element
                         // kind and class name come after the length, and no elements come after
                         // those.
                         out.Int32(0x7fffffff);
                         out.Byte(3);
                         out.String("System.Object");
                     }),
                     "does not fit"});
    cases.push_back({"string array beyond the file", Stream([](ByteWriter& out) {
                         out.Record(RecordType::ArraySingleString);
                         out.Int32(1);
                         out.Int32(0x7fffffff);
                     }),
                     "array length"});
    cases.push_back({"run of nulls beyond its array", Stream([](ByteWriter& out) {
                         out.Record(RecordType::ArraySingleObject);
                         out.Int32(1);
                         out.Int32(3);
                         out.Record(RecordType::ObjectNullMultiple);
                         // The array has three slots. A run of nulls takes five bytes whatever its
                         // count, so the file size cannot bound it; the slots still unfilled must.
                         out.Int32(0x7fffffff);
                     }),
                     "run of nulls"});
    cases.push_back({"many-dimensional array", Stream([](ByteWriter& out) {
                         out.Record(RecordType::BinaryArray);
                         out.Int32(1);
                         out.Byte(2);
                         // The stream stops at the rank, with no lengths for the three dimensions.
                         // The refusal must therefore come before those are read, or the error
                         // would be about missing data instead.
                         out.Int32(3);
                     }),
                     "single-dimension"});
    cases.push_back({"unknown class", Stream([](ByteWriter& out) {
                         out.Record(RecordType::SystemClassWithMembersAndTypes);
                         out.Int32(1);
                         out.String("System.Diagnostics.Process");
                         // With no members and no library id, which this record type does not
                         // carry, the class name is the only thing to object to.
                         out.Int32(0);
                     }),
                     "'System.Diagnostics.Process' is not one this reader accepts"});
    cases.push_back({"objects nested without end", Stream([](ByteWriter& out) {
                         // A record whose first member holds, inline, a record of the same
                         // metadata, whose first member holds another, and so on.
                         out.Record(RecordType::ClassWithMembersAndTypes);
                         out.Int32(1);
                         out.String(kAnalytics);
                         out.Int32(1);
                         out.String("regularMission");
                         out.Byte(4);
                         out.String(kAnalytics);
                         // This 2 completes the member's type, naming the library of its class.
                         // The next 2 is the library of the outer class itself.
                         out.Int32(2);
                         out.Int32(2);
                         // Ids 3 to 999 give 997 nested records of nine bytes each, so under 9 KB
                         // of input asks for nearly a thousand levels. Only a depth limit stops
                         // this, since each record is well formed by itself.
                         for (int id = 3; id < 1000; ++id) {
                             out.Record(RecordType::ClassWithId);
                             out.Int32(id);
                             out.Int32(1);
                         }
                     }),
                     "nest deeper than"});
    cases.push_back({"reference to nothing", Stream([](ByteWriter& out) {
                         TextureClassRecord(out);
                         out.Record(RecordType::MemberReference);
                         // References may point forward, so a missing object 99 can be known for
                         // certain only once the stream has been read. Width and height are
                         // therefore supplied to let the reader get that far.
                         out.Int32(99);
                         out.Int32(0);
                         out.Int32(0);
                     }),
                     "never defines"});
    cases.push_back({"one id for two objects", Stream([](ByteWriter& out) {
                         for (int i = 0; i < 2; ++i) {
                             out.Record(RecordType::BinaryObjectString);
                             // Both strings have the same text too, which shows that a repeated id
                             // is refused even when the two objects are equal.
                             out.Int32(1);
                             out.String("x");
                         }
                     }),
                     "defined twice"});
    cases.push_back({"metadata never seen", Stream([](ByteWriter& out) {
                         out.Record(RecordType::ClassWithId);
                         out.Int32(1);
                         // ClassWithId borrows the member list of an earlier object, here 7.
                         // Without that list the reader cannot tell what values follow.
                         out.Int32(7);
                     }),
                     "not seen before"});
    cases.push_back({"library never defined",
                     Stream([](ByteWriter& out) { TextureClassRecord(out); }, 1, 9),
                     "used before it is defined"});
    cases.push_back({"reference standing alone", Stream([](ByteWriter& out) {
                         out.Record(RecordType::MemberReference);
                         out.Int32(1);
                     }),
                     "cannot stand on its own"});
    cases.push_back({"root is a string", Stream([](ByteWriter& out) {
                         // The stream is well formed throughout; it fails because root id 1 turns
                         // out to be a string.
                         out.Record(RecordType::BinaryObjectString);
                         out.Int32(1);
                         out.String("coins");
                     }),
                     "not a class object"});
    cases.push_back({"bytes after the end",
                     Core::EncodeRecord(*saves_test::AllRecordCases()[1].make()) + "zz",
                     "2 bytes follow the end record"});
    return cases;
}

TEST(HostileSaveInput, IsRefusedWithAClearErrorAndNoLargeAllocation) {
    for (const HostileCase& c : HostileCases()) {
        SCOPED_TRACE(c.name);
        // Stays empty if decoding succeeds, so an accepted stream fails both message checks below.
        std::string message;
        std::size_t largest = saves_test::LargestAllocationDuring([&] {
            // The exception is caught inside the measured callback so that the probe returns
            // normally with its figure.
            try {
                Core::DecodeAnyRecord(c.bytes);
            } catch (const nrbf::NrbfError& error) {
                message = error.what();
            }
        });
        EXPECT_NE(message.find(c.message), std::string::npos) << "error: '" << message << "'";
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix check.
        EXPECT_EQ(message.rfind("NRBF: ", 0), 0u) << message;
        // The streams here are at most about 9 KB, while the lengths they claim run to 2147483647,
        // so a buffer sized from such a claim would go far over this limit.
        EXPECT_LT(largest, 64u * 1024) << "allocated " << largest << " bytes";
    }
}

TEST(HostileSaveInput, EveryTruncationOfEveryRecordIsRefused) {
    for (const auto& recordCase : saves_test::AllRecordCases()) {
        SCOPED_TRACE(recordCase.name);
        std::string bytes = Core::EncodeRecord(*recordCase.make());
        // Starts with the empty file and stops one byte short of the whole. The last cut loses
        // only the end record, so a reader that stopped as soon as it had the root's values would
        // fail here.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            EXPECT_THROW(Core::DecodeAnyRecord(std::string_view(bytes).substr(0, length)),
                         nrbf::NrbfError)
                << "cut at " << length << " of " << bytes.size();
        }
    }
}

}  // namespace
