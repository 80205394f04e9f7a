#include "app/save_commands.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/saves/codec/record_json.h"
#include "foundation/saves/save_folder_report.h"
#include "foundation/saves/save_utility.h"
#include "platform/data_paths.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using Core::SaveFileReport;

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
    return entry;
}

std::vector<SaveFileReport> Inspect(const fs::path& target, bool isFolder) {
    if (isFolder) {
        return Core::InspectSaveFolder(target);
    }
    std::vector<SaveFileReport> reports;
    reports.push_back(Core::InspectSaveFile(target));
    return reports;
}

bool AnyDamaged(const std::vector<SaveFileReport>& reports) {
    return std::any_of(reports.begin(), reports.end(), [](const SaveFileReport& report) {
        return report.status == SaveFileReport::Status::Damaged;
    });
}

int Dump(const fs::path& target, bool isFolder, std::ostream& out) {
    std::vector<SaveFileReport> reports = Inspect(target, isFolder);
    nlohmann::ordered_json document;
    if (isFolder) {
        document["folder"] = target.string();
        document["records"] = nlohmann::ordered_json::array();
        for (const SaveFileReport& report : reports) {
            if (report.status != SaveFileReport::Status::Missing) {
                document["records"].push_back(ReportJson(report));
            }
        }
    } else {
        document = ReportJson(reports.front());
    }
    // Names in a damaged-but-readable file need not be UTF-8; print them anyway.
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return AnyDamaged(reports) ? 1 : 0;
}

int Check(const fs::path& target, bool isFolder, std::ostream& out) {
    std::vector<SaveFileReport> reports = Inspect(target, isFolder);
    int counts[3] = {0, 0, 0};
    for (const SaveFileReport& report : reports) {
        ++counts[static_cast<int>(report.status)];
        std::string status = Core::StatusName(report.status);
        out << status << std::string(9 - status.size(), ' ') << report.path.filename().string();
        if (report.status == SaveFileReport::Status::Damaged) {
            out << ": " << report.error;
        }
        out << "\n";
    }
    out << counts[0] << " ok, " << counts[1] << " missing, " << counts[2] << " damaged in "
        << target.string() << "\n";
    return counts[2] > 0 ? 1 : 0;
}

}  // namespace

int RunSaveCommand(const SaveCommand& command, const std::optional<fs::path>& dataDir,
                   std::ostream& out, std::ostream& err) {
    // The game's own folder may not exist yet: then it simply holds no records.
    fs::path target = command.target.value_or(engine::ResolvePersistentDataPath(dataDir) /
                                              Core::ApplicationDataPathProvider::FolderName);
    if (command.target && !fs::exists(target)) {
        err << "morvane: no save folder or file at " << target.string() << "\n";
        return 1;
    }
    bool isFolder = !command.target || fs::is_directory(target);
    return command.action == "dump" ? Dump(target, isFolder, out) : Check(target, isFolder, out);
}

}  // namespace app
