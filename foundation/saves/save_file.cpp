/*
 * Moves single records between memory and disk and turns low-level failures into a status or an
 * exception. Reading goes through a size-capped file read and then the decoder, and a failure in
 * either sets the file aside; writing encodes first and then replaces the file atomically.
 */
#include "foundation/saves/save_file.h"

#include "foundation/saves/codec/record_codec.h"
#include "platform/file_io.h"
#include "platform/log.h"

namespace Core {

namespace {

// Takes the error-code form of rename so that a failed move is logged instead of thrown; the file
// then stays where it was and the next read meets it again.
void MoveAside(const std::filesystem::path& path, const std::string& reason) {
    std::filesystem::path aside = path;
    aside += ".corrupt";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    std::string outcome = error ? "could not be moved aside (" + error.message() + ")"
                                : "moved aside to " + aside.string();
    engine::log::Error("SAVES: [" + path.string() + "] cannot be decoded: " + reason + "; " +
                       outcome + "; reading defaults");
}

}  // namespace

SaveFileStatus ReadRecordFile(const std::filesystem::path& path, Serializable& record) {
    engine::FileRead read = engine::ReadRegularFile(path, kMaxRecordFileBytes);
    if (read.outcome == engine::FileRead::Outcome::Missing) {
        return SaveFileStatus::Missing;
    }
    if (read.outcome == engine::FileRead::Outcome::Refused) {
        MoveAside(path, read.reason);
        return SaveFileStatus::Damaged;
    }
    // A decode can fail after some fields were filled, which is why a Damaged record cannot be
    // used as it stands.
    try {
        DecodeRecordInto(read.bytes, record);
    } catch (const nrbf::NrbfError& failure) {
        MoveAside(path, failure.what());
        return SaveFileStatus::Damaged;
    }
    return SaveFileStatus::Loaded;
}

// There is no file to move aside here, so a decoding failure reaches the caller as an exception,
// not a status.
void DecodeRecordBytes(const std::string& bytes, Serializable& record) {
    DecodeRecordInto(bytes, record);
}

void WriteRecordFile(const std::filesystem::path& path, const Serializable& record) {
    std::string error = engine::TryWriteFileAtomically(path, EncodeRecord(record));
    if (!error.empty()) {
        throw SaveWriteError("SAVES: [" + path.string() + "] could not be written: " + error);
    }
}

}  // namespace Core
