// libFuzzer target for the save reader. Any input may be refused, but only with NrbfError;
// whatever is accepted must write back to a stream that reads as the same record and writes
// the same bytes again.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/saves/codec/record_codec.h"
#include "foundation/saves/codec/record_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Core::VN_SavingSystem_SaveData> record;
    try {
        record = Core::DecodeAnyRecord(bytes);
    } catch (const nrbf::NrbfError&) {
        return 0;
    }
    std::string written = Core::EncodeRecord(*record);
    auto again = Core::DecodeAnyRecord(written);
    if (Core::RecordToJson(*again) != Core::RecordToJson(*record) ||
        Core::EncodeRecord(*again) != written) {
        __builtin_trap();
    }
    return 0;
}
