/*
 * Checks save files without changing them and gives one report per file. InspectSaveFolder gathers
 * the names to look at, from the catalogue and from the folder itself, and InspectSaveFile takes
 * each through reading, decoding, a file name check and a range check, stopping at the first of
 * the first three that fails. Unlike the game's own read, a damaged file is left in place.
 */
#include "foundation/saves/save_folder_report.h"

#include <algorithm>
#include <set>

#include "foundation/saves/codec/record_codec.h"
#include "foundation/saves/records/record_catalogue.h"
#include "foundation/saves/save_file.h"
#include "platform/file_io.h"

namespace Core {

namespace {

constexpr std::string_view kExtension = ".save";

// Takes the report by value and returns it, so a failing check can end in one return statement.
// Dropping the record means a damaged report never carries contents.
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
        case SaveFileReport::Status::OutOfRange:
            return "out of range";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

SaveFileReport InspectSaveFile(const std::filesystem::path& file, const SaveLimits& limits) {
    SaveFileReport report;
    report.path = file;
    engine::FileRead read = engine::ReadRegularFile(file, kMaxRecordFileBytes);
    if (read.outcome == engine::FileRead::Outcome::Missing) {
        return report;
    }
    if (read.outcome == engine::FileRead::Outcome::Refused) {
        return Damaged(std::move(report), read.reason);
    }
    try {
        // The class is not known beforehand: the decoder picks it from the bytes, and the file
        // name is checked against it afterwards.
        report.record = DecodeAnyRecord(read.bytes);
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
    // What lies between class name and extension is the extra id. For
    // "Game.Morvane.Upgrades.UpgradableSaveDataSpeed.save" that is 50 - 5 - 40 = 5 characters from
    // position 40, "Speed"; a file without an extra id gives an empty string.
    report.extraId = name.substr(report.className.size(),
                                 name.size() - kExtension.size() - report.className.size());
    report.status = SaveFileReport::Status::Ok;
    // Needs the extra id found above. A record outside the limits still decoded properly, so it
    // stays in the report, with the offending fields joined by "; ".
    std::vector<std::string> outside = OutOfRange(*report.record, report.extraId, limits);
    if (!outside.empty()) {
        report.status = SaveFileReport::Status::OutOfRange;
        for (const std::string& field : outside) {
            report.error += (report.error.empty() ? "" : "; ") + field;
        }
    }
    return report;
}

std::vector<SaveFileReport> InspectSaveFolder(const std::filesystem::path& folder,
                                              const SaveLimits& limits) {
    // The set merges a name found both in the catalogue and on disk into one report, and puts the
    // reports in name order.
    std::set<std::string> names;
    // Catalogued names go in whether or not their files exist, so an absent record still gets a
    // report.
    for (const SaveRecordKind& kind : SaveRecordCatalogue()) {
        for (std::string_view extraId : kind.extraIds) {
            names.insert(std::string(kind.fullTypeName) + std::string(extraId) +
                         std::string(kExtension));
        }
    }
    std::error_code error;
    // Finds files whose extra ids the catalogue cannot list, such as photos. A folder that cannot
    // be opened gives an empty range, leaving just the catalogued names.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        // Files set aside as ".save.corrupt" fail this test and are not reported.
        if (name.ends_with(kExtension)) {
            names.insert(name);
        }
    }
    std::vector<SaveFileReport> reports;
    for (const std::string& name : names) {
        reports.push_back(InspectSaveFile(folder / name, limits));
    }
    return reports;
}

}  // namespace Core
