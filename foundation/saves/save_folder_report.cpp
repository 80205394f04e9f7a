#include "foundation/saves/save_folder_report.h"

#include <algorithm>
#include <set>

#include "foundation/saves/codec/record_codec.h"
#include "foundation/saves/records/record_catalogue.h"
#include "platform/file_io.h"

namespace Core {

namespace {

constexpr std::string_view kExtension = ".save";

SaveFileReport Damaged(SaveFileReport report, std::string error) {
    report.status = SaveFileReport::Status::Damaged;
    report.error = std::move(error);
    report.record.reset();
    return report;
}

}  // namespace

const char* StatusName(SaveFileReport::Status status) {
    switch (status) {
        case SaveFileReport::Status::Ok:
            return "ok";
        case SaveFileReport::Status::Missing:
            return "missing";
        case SaveFileReport::Status::Damaged:
            return "damaged";
    }
    return "?";
}

SaveFileReport InspectSaveFile(const std::filesystem::path& file) {
    SaveFileReport report;
    report.path = file;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return report;
    }
    std::optional<std::string> bytes = engine::ReadWholeFile(file);
    if (!bytes) {
        return Damaged(std::move(report), "the file cannot be read");
    }
    try {
        report.record = DecodeAnyRecord(*bytes);
    } catch (const nrbf::NrbfError& error) {
        return Damaged(std::move(report), error.what());
    }
    report.className = std::string(report.record->FullTypeName());
    std::string name = file.filename().string();
    if (name.size() < kExtension.size() || !name.ends_with(kExtension) ||
        !name.starts_with(report.className)) {
        return Damaged(std::move(report),
                       "holds a '" + report.className + "', which its file name does not say");
    }
    report.extraId = name.substr(report.className.size(),
                                 name.size() - kExtension.size() - report.className.size());
    report.status = SaveFileReport::Status::Ok;
    return report;
}

std::vector<SaveFileReport> InspectSaveFolder(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const SaveRecordKind& kind : SaveRecordCatalogue()) {
        for (std::string_view extraId : kind.extraIds) {
            names.insert(std::string(kind.fullTypeName) + std::string(extraId) +
                         std::string(kExtension));
        }
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (name.ends_with(kExtension)) {
            names.insert(name);
        }
    }
    std::vector<SaveFileReport> reports;
    for (const std::string& name : names) {
        reports.push_back(InspectSaveFile(folder / name));
    }
    return reports;
}

}  // namespace Core
