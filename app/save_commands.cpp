/*
 * Inspects save records on disk and prints the result, either as one JSON document or as a line of
 * text per file with a summary. Both commands take the same path: the target is resolved, the
 * limits on upgrade counts are read from the game's data, the records are inspected against them,
 * and the reports are printed. The exit status comes from the same test of the reports in both, so
 * a script gets the same answer from either.
 */
#include "app/save_commands.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "economy/upgrade_type.h"
#include "foundation/saves/codec/record_json.h"
#include "foundation/saves/save_folder_report.h"
#include "foundation/saves/save_utility.h"
#include "platform/data_paths.h"
#include "platform/resources.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using Core::SaveFileReport;

// The record is dereferenced just for the statuses Ok and OutOfRange, which carry one. A damaged
// file gives its error instead, and a missing one its name and status alone.
nlohmann::ordered_json ReportJson(const SaveFileReport& report) {
    nlohmann::ordered_json entry;
    entry["file"] = report.path.filename().string();
    entry["status"] = Core::StatusName(report.status);
    if (report.status == SaveFileReport::Status::Ok) {
        entry["class"] = report.className;
        entry["extraId"] = report.extraId;
        entry["fields"] = Core::RecordToJson(*report.record);
    } else if (report.status == SaveFileReport::Status::Damaged) {
        entry["error"] = report.error;
    }
    if (report.status == SaveFileReport::Status::OutOfRange) {
        entry["class"] = report.className;
        entry["extraId"] = report.extraId;
        entry["fields"] = Core::RecordToJson(*report.record);
        entry["outOfRange"] = report.error;
    }
    return entry;
}

// The highest count of each upgrade, from the game's data; none when it cannot be read
// (then counts are not checked).
Core::SaveLimits GameLimits() {
    Core::SaveLimits limits;
    // A ResourceError ends the reading but not the command: limits entered before it stay, and the
    // inspection goes on with those.
    try {
        engine::Resources resources(engine::DefaultResourceRoot());
        engine::AssetReader upgrades = resources.Open("MorvaneData").Object("morvaneData");
        for (auto [key, type] : {std::pair{"speed", Morvane::UpgradeType::Speed},
                                 {"incomeUpgradeData", Morvane::UpgradeType::Income},
                                 {"addData", Morvane::UpgradeType::Quantity},
                                 {"mergeData", Morvane::UpgradeType::Merge}}) {
            limits.upgradeCountMax[Morvane::NameOf(type)] =
                upgrades.Object(key).Int("maxUpgradeCount");
        }
    } catch (const engine::ResourceError&) {
    }
    return limits;
}

std::vector<SaveFileReport> Inspect(const fs::path& target, bool isFolder) {
    Core::SaveLimits limits = GameLimits();
    if (isFolder) {
        return Core::InspectSaveFolder(target, limits);
    }
    // A single file is wrapped in a list of one, so callers treat both cases alike and Dump may
    // take the front without a check.
    std::vector<SaveFileReport> reports;
    reports.push_back(Core::InspectSaveFile(target, limits));
    return reports;
}

// Damaged or out of range.
bool AnyFault(const std::vector<SaveFileReport>& reports) {
    return std::any_of(reports.begin(), reports.end(), [](const SaveFileReport& report) {
        return report.status == SaveFileReport::Status::Damaged ||
               report.status == SaveFileReport::Status::OutOfRange;
    });
}

int Dump(const fs::path& target, bool isFolder, std::ostream& out) {
    std::vector<SaveFileReport> reports = Inspect(target, isFolder);
    nlohmann::ordered_json document;
    if (isFolder) {
        document["folder"] = target.string();
        document["records"] = nlohmann::ordered_json::array();
        for (const SaveFileReport& report : reports) {
            // Missing records are left out of a folder's list. A single file is printed whatever
            // its status, as the document itself with no list around it.
            if (report.status != SaveFileReport::Status::Missing) {
                document["records"].push_back(ReportJson(report));
            }
        }
    } else {
        document = ReportJson(reports.front());
    }
    // Names in a damaged-but-readable file need not be UTF-8; print them anyway.
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    // A missing record is no fault, so an empty save folder still gives 0.
    return AnyFault(reports) ? 1 : 0;
}

int Check(const fs::path& target, bool isFolder, std::ostream& out) {
    std::vector<SaveFileReport> reports = Inspect(target, isFolder);
    // Indexed by the status's numeric value, so the summary relies on the order ok, missing,
    // damaged, out of range. A status added to the enum needs a larger array here.
    int counts[4] = {0, 0, 0, 0};
    for (const SaveFileReport& report : reports) {
        ++counts[static_cast<int>(report.status)];
        std::string status = Core::StatusName(report.status);
        // Pads the status to nine columns: a two-letter status gets seven spaces, and one of nine
        // letters or more gets a single space to keep it off the file name.
        out << status << std::string(status.size() < 9 ? 9 - status.size() : 1, ' ')
            << report.path.filename().string();
        if (!report.error.empty()) {
            out << ": " << report.error;
        }
        out << "\n";
    }
    out << counts[0] << " ok, " << counts[1] << " missing, " << counts[2] << " damaged";
    if (counts[3] > 0) {
        out << ", " << counts[3] << " out of range";
    }
    out << " in " << target.string() << "\n";
    return AnyFault(reports) ? 1 : 0;
}

}  // namespace

// An action other than "dump" runs the check, so the caller must have validated the word.
int RunSaveCommand(const SaveCommand& command, const std::optional<fs::path>& dataDir,
                   std::ostream& out, std::ostream& err) {
    // The game's own folder may not exist yet: then it simply holds no records.
    fs::path target = command.target.value_or(engine::ResolvePersistentDataPath(dataDir) /
                                              Core::ApplicationDataPathProvider::FolderName);
    if (command.target && !fs::exists(target)) {
        err << "morvane: no save folder or file at " << target.string() << "\n";
        return 1;
    }
    // The default target counts as a folder without asking the disk, since is_directory is false
    // for one that doesn't exist yet.
    bool isFolder = !command.target || fs::is_directory(target);
    return command.action == "dump" ? Dump(target, isFolder, out) : Check(target, isFolder, out);
}

}  // namespace app
