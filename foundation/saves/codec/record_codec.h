#pragma once
// Save records to and from the bytes of their files: one object graph in the .NET remoting
// binary format, as the runtime's own serialiser writes a serialisable class of the same full
// name and fields. Decoding accepts only the classes of the save catalogue.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/nrbf/nrbf_error.h"
#include "foundation/saves/records/save_data.h"

namespace Core {

// The library our files name for the record classes. Readers accept any library name.
inline constexpr std::string_view kSaveLibraryName =
    "Morvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string EncodeRecord(const Serializable& record);

// Fills `record` from `bytes`; the stream's root must be of record's class. Throws
// nrbf::NrbfError when the bytes are not such a stream (record is then partly filled).
void DecodeRecordInto(std::string_view bytes, Serializable& record);

template <class T>
T DecodeRecord(std::string_view bytes) {
    T record;
    DecodeRecordInto(bytes, record);
    return record;
}

// Decodes a stream of any record class of the catalogue; throws nrbf::NrbfError.
std::unique_ptr<VN_SavingSystem_SaveData> DecodeAnyRecord(std::string_view bytes);

}  // namespace Core
